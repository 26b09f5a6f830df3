/*
 * Moves the character on foot, in water and on the rope, as a state machine over curState. Tick
 * does the animation, water checks, capsule size and interaction timer, while FixedTick sets
 * velocity and rotation; each stores its time step in delta for the methods it calls. CheckWater
 * and LeaveWater switch between walking and swimming. Normal walking and swimming move along the
 * body's own forward, so RotationNormal is what steers them.
 */
#include "character/body/AnimatorHook.h"
#include "character/body/GroundStay.h"
#include "character/body/StatesManager.h"
#include "character/rope/Harpoon.h"
#include "game/hub/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"

namespace Corvane {
namespace {

/// Up to this much movement input counts as none.
constexpr float kIdleMoveAmount = 0.05f;
constexpr float kFallingSpeed = 4;
constexpr float kCrouchingHeight = 1.2f;
constexpr float kSwimmingHeight = 0.95f;
constexpr Vec3 kSwimmingCentre{0, 0.5f, 0};
constexpr float kStrafeDampSeconds = 0.2f;
constexpr float kWalkDampSeconds = 0.15f;

// Where in the step cycle the feet land and the arms pull.
constexpr float kFirstFootfall = 0.1f;
constexpr float kSecondFootfall = 0.6f;
constexpr float kStroke = 0.4f;
constexpr float kStrokePitch = 1.4f;

}  // namespace

void StatesManager::Tick(float d) {
    delta = d;
    // The hook works only on foot. With the jetpack its setting is left alone.
    if (curState != CharState::jetpack) a_hook->SetEnabled(curState == CharState::normal);
    switch (curState) {
        case CharState::normal:
            HandleAnimations();
            a_hook->Tick();
            CheckWater();
            SyncPosture();
            TickInteraction();
            break;
        case CharState::flying:
        case CharState::climb:
            // The rope may have pulled him out of the sea.
            if (waterSplash) waterSplash->SetActive(false);
            HandleAnimations();
            break;
        case CharState::water: TickInWater(); break;
        case CharState::climbUp:
            if (anim->IsIn("ClimbUp") && anim->Progress() >= 1) DisableClimbUp();
            break;
        case CharState::jetpack: TickJetpack(); break;
        case CharState::car: break;
    }
}

void StatesManager::FixedTick(float d) {
    delta = d;
    switch (curState) {
        case CharState::normal: Walk(); break;
        case CharState::flying:
            ShowBlobShadow(false);
            Flying();
            RotationNormal();
            if (GroundStay::ground) {
                DisableFlying();
                harpoon->DisableHook();
            }
            break;
        case CharState::car:
            // Walk switches the obstacle on again once he is back on foot.
            if (!isAI) obst->SetEnabled(false);
            break;
        case CharState::water:
            Swimming();
            RotationNormal();
            break;
        case CharState::climb:
            ShowBlobShadow(false);
            Climb();
            if (GroundStay::ground) DisableClimb();
            break;
        case CharState::jetpack:
            MoveWithJetpack();
            TurnWithJetpack();
            break;
        case CharState::climbUp: break;
    }
}

// An AI gets both halves in one call with the same time step, so delta means the same in each.
void StatesManager::AITick(float d) {
    Tick(d);
    FixedTick(d);
}

void StatesManager::ColliderValue(float height, float radius, Vec3 center) {
    cc->SetHeight(height);
    cc->SetRadius(radius);
    cc->SetCentre(center);
}

void StatesManager::HandleAnimations() {
    anim->SetBool(hashAnim.sprint, states.isRunning);
    anim->SetBool(hashAnim.aiming, states.isAiming);
    anim->SetBool(hashAnim.crouch, states.isCrouching);
    anim->SetBool(hashAnim.falling, isFalling);
    anim->SetBool(hashAnim.swim, states.isSwiming);
    anim->SetBool("ropeHook", states.harpooned);
    anim->SetBool(hashAnim.flying, states.isFlying);
    anim->SetBool(hashAnim.climb, states.isClimbing);
    anim->SetBool(hashAnim.JetPack, states.isJet);
    anim->SetBool(hashAnim.JetUp, !GroundStay::ground);
    // A character who aims or hangs on the rope can move sideways without turning, so the animator
    // needs both axes. Otherwise the body turns to face its movement and the amount alone will do.
    if (states.isAiming || states.harpooned || states.isClimbing) {
        anim->SetFloat(hashAnim.horizontal, inp.horizontal, kStrafeDampSeconds, delta);
        anim->SetFloat(hashAnim.vertical, inp.vertical, kStrafeDampSeconds, delta);
    } else {
        anim->SetFloat(hashAnim.vertical, inp.moveAmount, kWalkDampSeconds, delta);
        anim->SetBool(hashAnim.punch, false);
    }
}

// crouch holds the opposite of the posture in place, so equality means that a change is due. While
// he stands it is true; when isCrouching becomes true the two match, the capsule shrinks, and
// crouch flips to false until he rises.
void StatesManager::SyncPosture() {
    if (crouch != states.isCrouching) return;
    if (states.isCrouching) {
        // Centring at half the height, 0.6 of 1.2, keeps the lower end of the capsule at the feet.
        ColliderValue(kCrouchingHeight, m_radius, kUp * (kCrouchingHeight / 2));
    } else {
        StandUp();
    }
    crouch = !crouch;
}

// rT is not reset here, so a call during a running interaction changes its length but not the time
// already counted.
void StatesManager::BeginInteraction(float seconds) {
    states.isInteracting = true;
    timeInteraction = seconds;
}

void StatesManager::TickInteraction() {
    if (!states.isInteracting) return;
    rT += delta;
    if (rT <= timeInteraction) return;
    kickStop = false;
    states.isInteracting = false;
    rT = 0;
}

void StatesManager::Walk() {
    if (!isAI) {
        obst->SetEnabled(true);
        CheckGround();
    }
    if (kickStop) {
        // He stands for a kick, but one in mid-air must not hold him up there.
        SetLevelVelocity(Vec3{0});
    } else if (states.isAiming || states.harpooned) {
        MovementAiming();
    } else {
        MovementNormal();
    }
    RotationNormal();
}

void StatesManager::ApplyDrag() {
    const bool moving = inp.moveAmount > kIdleMoveAmount;
    rigid->SetDrag(moving ? 0 : 1);
    if (moving && !isAI) Footstep();
}

// Keeps the vertical speed, so gravity goes on working while walking sets the rest.
void StatesManager::SetLevelVelocity(Vec3 velocity) {
    rigid->SetVelocity({velocity.x, rigid->Velocity().y, velocity.z});
}

void StatesManager::MovementNormal() {
    rigid->SetGravity(true);
    ApplyDrag();
    float speed = states.isRunning ? stats.sprintSpeed : stats.moveSpeed;
    if (states.isCrouching) speed = stats.crounhSpeed;
    SetLevelVelocity(Owner().Forward() * speed * inp.moveAmount);
}

// Moves along the input direction rather than the body's forward, since the body may face
// elsewhere while he aims.
void StatesManager::MovementAiming() {
    ApplyDrag();
    SetLevelVelocity(inp.moveDirection * stats.aimSpeed);
}

void StatesManager::RotationNormal() {
    if (!states.isAiming) inp.rotateDirection = inp.moveDirection;
    Vec3 wanted = Normalize(Level(inp.rotateDirection));
    // Without input there is no direction to turn to, so he keeps the one he has.
    if (wanted == Vec3{0}) wanted = Owner().Forward();
    Owner().SetRotation(
        YawOnly(Slerp(Owner().Rotation(), LookRotation(wanted), stats.rotateSpeed * delta)));
}

void StatesManager::CheckGround() {
    if (states.isFlying) return;
    // A fall starts only off the ground and faster than 4 downwards, so a small drop does not
    // trigger it; once begun, it lasts until he touches the ground.
    if (!isFalling && !GroundStay::ground && rigid->Velocity().y < -kFallingSpeed) {
        isFalling = true;
        anim->SetTrigger(hashAnim.fallTrig);
        ShowBlobShadow(false);
    } else if (isFalling && GroundStay::ground) {
        isFalling = false;
        rigid->SetVelocity(Level(rigid->Velocity()));
        ShowBlobShadow(true);
    }
}

void StatesManager::CheckWater() {
    if (navAgent && navAgent->IsEnabled()) {
        navAgent->heightOffset = states.inWater ? AIWaterNavMeshOffset : AINavMeshOffset;
    }
    if (!states.inWater) {
        if (curState == CharState::water || states.isSwiming) LeaveWater();
        return;
    }
    const float waterLevel = GameManager::instance->waterLevel;
    const Vec3 position = Owner().Position();
    // Being in the water volume is not enough: he swims only while below waterLevel plus
    // waterLevelDelta, and from there up he wades on foot.
    if (position.y >= waterLevel + waterLevelDelta) {
        LeaveWater();
        return;
    }
    // Pins the swimmer at a fixed depth, so he follows the surface rather than the sea bed.
    Owner().SetPosition({position.x, waterLevel - waterLevelDeltaPos, position.z});
    states.isSwiming = true;
    curState = CharState::water;
    if (waterSplash) waterSplash->SetActive(true);
}

void StatesManager::LeaveWater() {
    curState = CharState::normal;
    states.isSwiming = false;
    if (waterSplash) waterSplash->SetActive(false);
    cc->SetCentre(m_center);
    cc->SetHeight(m_height);
}

void StatesManager::TickInWater() {
    if (waterSplash) waterSplash->SetActive(true);
    HandleAnimations();
    CheckWater();
    // Whoever has just waded out keeps the standing capsule that he was given back.
    if (curState == CharState::water) ColliderValue(kSwimmingHeight, m_radius, kSwimmingCentre);
}

void StatesManager::Swimming() {
    isFalling = false;
    rigid->SetDrag(0);
    rigid->SetGravity(false);
    if (inp.moveAmount > kIdleMoveAmount) Swimstep();
    const float speed = states.isRunning ? stats.sprintSpeed : stats.moveSpeed;
    // Upward speed is kept and downward speed cut to zero, so that he does not sink.
    rigid->SetVelocity(Level(Owner().Forward() * speed * inp.moveAmount) +
                       kUp * std::max(rigid->Velocity().y, 0.0f));
}

float StatesManager::StepCycle() const {
    // Progress counts whole loops too, so 3.25 becomes 0.25.
    return Repeat(anim->Progress(), 1);
}

void StatesManager::Footstep() {
    const float cycle = StepCycle();
    if (cycle <= kFirstFootfall) return;
    const int foot = cycle > kSecondFootfall ? 1 : 0;
    // Sounds only when the foot changes: cycles 0.2, 0.4 and 0.7 give feet 0, 0 and 1, so 0.4 is
    // silent.
    if (std::exchange(lastFoot, foot) != foot) PlayAudioShot(footstepAudio);
}

// Plays once per cycle: crossing 0.4 gives the sound, and coming back to the first half only
// resets lastFoot for the next stroke.
void StatesManager::Swimstep() {
    const float cycle = StepCycle();
    if (cycle <= kFirstFootfall) return;
    const int half = cycle > kStroke ? 1 : 0;
    if (std::exchange(lastFoot, half) == half || half == 0) return;
    source->pitch = kStrokePitch;
    source->PlayOnce(swimmAudio);
}

}  // namespace Corvane
