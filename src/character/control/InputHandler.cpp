/*
 * Turns the controls into movement and actions for the player's body, and into values shared with
 * the camera and crosshair. Each physics step reads the sticks, if canInput allows, and writes the
 * movement. Each frame reads the buttons, sets the aim point, applies the action rules and then
 * ticks the body. The rules edit the input fields in place, so a later one sees what an earlier
 * one dropped. Both loops do nothing before InitInGame has finished or while the player is dead.
 */
#include "character/control/InputHandler.h"

#include "character/body/GroundStay.h"
#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/control/ControlNames.h"
#include "character/rope/Harpoon.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/input/Controls.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiGroup.h"
#include "population/partner/PartnerManager.h"

namespace Corvane {
namespace {

constexpr float kAimMetres = 30;
constexpr float kLetGoStepMetres = 0.5f;
constexpr float kStaminaPerSecond = 0.3f;
constexpr float kRaiseSeconds = 0.3f;
constexpr float kMinigunSpinUpSeconds = 0.6f;
constexpr float kLaserWarmUpSeconds = 0.2f;

constexpr float kSteadySpeedSquared = 0.5f;
constexpr Vec2 kMovingSpread{180, 180};
constexpr Vec2 kSpreadPerShot{40, 40};
constexpr float kSpreadPerCrosshairUnit = 0.01f;

}  // namespace

void InputHandler::InitInGame() {
    states->Init();
    camHandler->Init(*this);
    p_manager->Init(true, false);
    if (partner) partner->Init();
    // Last, because it lets the step and the frame through to the parts started above.
    isInit = true;
}

void InputHandler::ReInit() {
    SetCrouching(false);
    states->states.isAiming = false;
    p_references.isScope->value = false;
    shootInput = aimInput = sprintInput = false;
}

void InputHandler::OnStart() {
    // Static, so a false left by an earlier scene would outlive that scene's component.
    canInput = true;
    InitInGame();
}

void InputHandler::OnPhysicsStep() {
    if (!IsInPlay()) return;
    delta = Clock::kStepSeconds;
    if (canInput) {
        ReadAxes();
        WriteMovement();
    }
    states->FixedTick(delta);
    // Written anew each step, which keeps the crosshair wide while he moves, although Crosshair
    // shrinks the value every frame.
    if (SqrLength(states->rigid->Velocity()) > kSteadySpeedSquared)
        p_references.targetSpread->value = kMovingSpread;
}

void InputHandler::OnFrame() {
    if (!IsInPlay()) return;
    delta = Clock::Delta();
    if (mouse) {
        ReadMouseAndKeys();
    } else {
        ReadButtons();
    }
    // Set before the rules, because HandleFire may shoot within them and needs this frame's point.
    states->inp.aimPosition =
        camHandler->camObst->Position() + camHandler->camObst->Forward() * kAimMetres;
    ApplyActionRules();
    // Follows the rules, which have just written both copies and may have cleared them.
    if (alwaysAiming) states->states.isAiming = p_references.isAiming->value = true;
    states->Tick(delta);
}

bool InputHandler::IsInPlay() const {
    return isInit && !states->states.isDead;
}

void InputHandler::ReadButtons() {
    height = static_cast<float>(Controls::Held(control::kUp) - Controls::Held(control::kDown));
    aimInput = Controls::Held(control::kAim);
    shootInput = Controls::Held(control::kFire);
    crouchInput = Controls::Pressed(control::kCrouch);
    sprintInput = Controls::Held(control::kRun);
    reloadInput = Controls::Pressed(control::kReload);
    harpoonInput = Controls::Pressed(control::kRope);
    kickInput = Controls::Pressed(control::kKick);
}

void InputHandler::ReadMouseAndKeys() {
    aimInput = Input::Held(Key::MouseRight);
    shootInput = Input::Held(Key::MouseLeft);
    crouchInput = Input::Pressed(Key::LeftControl);
    sprintInput = Input::Held(Key::LeftShift);
    harpoonInput = Input::Held(Key::Q);
    switchInput = Input::Pressed(Key::Tab);
}

void InputHandler::ReadAxes() {
    // Keeps him from walking while he punches. shootInput is what the last frame's rules left, so
    // a trigger they dropped does not hold him still.
    const bool punching =
        shootInput && states->curWeapon->w_actual->weaponType == WeaponType::melee;
    const auto axis = mouse ? Input::Axis : Controls::Axis;
    horizontal = punching ? 0 : axis(control::kHorizontal);
    vertical = punching ? 0 : axis(control::kVertical);
}

void InputHandler::WriteMovement() {
    const Object& rig = camHandler->Owner();
    // With the jetpack the camera's own direction counts, tilt included, so looking up and pushing
    // forward climbs. On foot the rig only yaws, which keeps the direction level.
    const Vec3 ahead =
        states->curState == CharState::jetpack
            ? camHandler->mainCamera->Owner().Forward() * vertical + rig.Up() * height
            : rig.Forward() * vertical;
    StatesManager::InputVariables& inp = states->inp;
    inp.horizontal = horizontal;
    inp.vertical = vertical;
    inp.jetHeight = height;
    // Pushing 0.6 across and 0.7 ahead adds up to 1.3 and is held at 1.
    inp.moveAmount = Clamp01(std::abs(horizontal) + std::abs(vertical));
    inp.moveDirection = Normalize(ahead + rig.Right() * horizontal);
    inp.rotateDirection = rig.Forward();
}

// The order matters. Blocked inputs go first; HandleSprint can clear aimInput, so aiming is worked
// out after it; HandleFire can raise the weapon by itself, so the shared isAiming is copied after
// that.
void InputHandler::ApplyActionRules() {
    DropBlockedInputs();
    if (crouchInput) HandleCrouch();
    HandleSprint();
    if (reloadInput) states->Reload();
    if (kickInput) states->Kick();
    states->states.isAiming = (aimInput || idle) && states->curWeapon->IsLoaded();
    HandleFire();
    // Tests aimInput and not isAiming, so a shot from the hip does not open the scope.
    p_references.isScope->value = states->curWeapon->w_actual->scope && aimInput;
    p_references.isAiming->value = states->states.isAiming;
    if (harpoonInput) harpoon->Hooked();
    if (switchInput && !states->states.isInteracting) states->EquipNextRuntimeWeapon();
}

void InputHandler::DropBlockedInputs() {
    const StatesManager::ControllerStates& is = states->states;
    const bool handsFull = is.isSwiming || is.harpooned || is.isFlying || is.isClimbing;
    if (handsFull || is.isInteracting || GameManager::driving)
        shootInput = aimInput = sprintInput = kickInput = false;
    if (handsFull) reloadInput = false;
    // Climbing keeps the crouch button, since HandleCrouch uses it to let go.
    if (handsFull && !is.isClimbing) crouchInput = false;
}

void InputHandler::SetCrouching(bool crouching) {
    states->states.isCrouching = p_references.isCrouching->value = crouching;
}

void InputHandler::HandleCrouch() {
    if (states->states.isClimbing) {
        states->DisableClimb();
        states->Owner().Move(-states->Owner().Forward() * kLetGoStepMetres);
        return;
    }
    SetCrouching(!states->states.isCrouching);
    // Otherwise HandleSprint, next in the same frame, could stand him up again.
    sprintInput = false;
}

void InputHandler::HandleSprint() {
    const bool flies = states->curState == CharState::jetpack;
    Sprint& bar = flies ? p_manager->boostUI : p_manager->sprintUI;
    const bool moving = horizontal != 0 || vertical != 0;
    states->states.isRunning = sprintInput && moving && bar.canSp && !(flies && GroundStay::ground);
    if (!states->states.isRunning) return;
    Drain(bar);
    if (flies) return;
    aimInput = false;
    SetCrouching(false);
}

void InputHandler::Drain(Sprint& bar) const {
    bar.canvasSp->Owner().SetActive(true);
    bar.sliderSp->SetValue(bar.sliderSp->Value() - kStaminaPerSecond * delta);
}

void InputHandler::HandleFire() {
    StatesManager::ControllerStates& is = states->states;
    if ((!shootInput && !oneShot) || is.isInteracting) {
        states->anim->SetBool(states->hashAnim.punch, false);
        idle = false;
        t = r = 0;
        return;
    }
    oneShot = true;
    if (!is.isAiming) idle = true;
    is.isAiming = states->curWeapon->IsLoaded();
    if (idle && t <= kRaiseSeconds && is.isAiming &&
        states->curWeapon->w_actual->weaponType != WeaponType::melee) {
        t += delta;
        return;
    }
    oneShot = false;
    UseWeapon();
}

void InputHandler::UseWeapon() {
    switch (states->curWeapon->w_actual->weaponType) {
        case WeaponType::melee:
            if (!states->isFalling) states->Punch(Clock::RealNow());
            break;
        case WeaponType::minigun:
            if (SpinUp(kMinigunSpinUpSeconds)) ShootWithSpread();
            break;
        case WeaponType::eye:
            if (SpinUp(kLaserWarmUpSeconds)) states->ShootWeapon(Clock::RealNow());
            break;
        case WeaponType::flame: states->ShootWeapon(Clock::RealNow()); break;
        case WeaponType::pistol:
        case WeaponType::rifle:
        case WeaponType::rocket:
            if (ShootWithSpread() && p_references.isScope->value)
                CameraShake::Once(2, 3, 0.1f, 0.6f);
            break;
    }
}

// The count lasts until HandleFire clears r on release or an interaction. For 0.6 at 0.25 seconds
// a frame, r goes 0.25, 0.5, 0.75 and the fourth call returns true.
bool InputHandler::SpinUp(float seconds) {
    if (r > seconds) return true;
    r += delta;
    return false;
}

// The shot takes the spread from before its own kick: at 80 it goes out with 0.8, and only if it
// was fired does the value grow to 120.
bool InputHandler::ShootWithSpread() {
    states->inp.targetSpread = p_references.targetSpread->value.x * kSpreadPerCrosshairUnit;
    if (!states->ShootWeapon(Clock::RealNow())) return false;
    p_references.targetSpread->Apply(kSpreadPerShot);
    return true;
}

}  // namespace Corvane
