/*
 * Moves the character on the rope and on a wall, and brings him back to his feet. Flying and Climb
 * turn gravity off and set the velocity from the input; the methods that end those states turn it
 * on again and equip the weapon that was put away. Getting over a ledge takes two steps: ClimbUp
 * starts the animation, and DisableClimbUp later stands him where it ended.
 */
#include "character/body/GroundStay.h"
#include "character/body/StatesManager.h"
#include "character/control/InputHandler.h"
#include "game/profile/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"

namespace Corvane {

void StatesManager::Flying() {
    rigid->SetGravity(false);
    rigid->SetVelocity(inp.moveDirection * stats.flyingSpeed);
}

void StatesManager::DisableFlying() {
    // A call when he is not flying must change nothing, or it would reset his state and weapon in
    // the middle of something else.
    if (!states.isFlying) return;
    if (GroundStay::ground) ShowBlobShadow(true);
    rigid->SetGravity(true);
    // Let go in the air, he starts to fall, and his shadow is not brought back here.
    isFalling = !GroundStay::ground;
    InputHandler::canInput = true;
    states.isFlying = false;
    curState = CharState::normal;
    StandUp();
    LoadWeapon();
}

void StatesManager::Climb() {
    rigid->SetGravity(false);
    Vec3 direction;
    // Going up needs no flag, because GroundStay deals with overhangs and the wall's top itself.
    if (inp.vertical >= 0 || ground->canDown) direction += Owner().Up() * inp.vertical;
    if (inp.horizontal > 0 ? ground->canRight : ground->canLeft)
        direction += Owner().Right() * inp.horizontal;
    // Normalizing keeps a diagonal from being faster: at 2 m/s, equal pushes up and right give
    // about 1.4 m/s each.
    rigid->SetVelocity(Normalize(direction) * stats.climbSpeed);
}

void StatesManager::SmoothClimbLayerChange(const RayHit& hit) {
    constexpr float kWaistHeight = 0.9f;
    // Backs off by the capsule's radius and drops 0.9 m, so that the point struck lies at his
    // waist and the capsule just touches the face.
    Owner().SetPosition(hit.point - Owner().Forward() * cc->Radius() - Owner().Up() * kWaistHeight);
}

void StatesManager::DisableClimb() {
    if (!states.isClimbing) return;
    if (GroundStay::ground) ShowBlobShadow(true);
    SetUpright();
    rigid->SetGravity(true);
    isFalling = !GroundStay::ground;
    states.isClimbing = false;
    curState = CharState::normal;
    PlayerManager::inst->ImageForCrouch(true);
    LoadWeapon();
}

void StatesManager::ClimbUp() {
    PlayerManager::inst->ImageForCrouch(true);
    // Gravity is still off from Climb, so with no velocity he hangs in place until DisableClimbUp
    // turns it on.
    rigid->SetVelocity(Vec3{0});
    states.isClimbing = false;
    curState = CharState::climbUp;
    anim->SetBool(hashAnim.climbUp, true);
}

void StatesManager::DisableClimbUp() {
    constexpr float kStepInMetres = 0.3f;
    ShowBlobShadow(true);
    SetUpright();
    rigid->SetGravity(true);
    isFalling = false;
    InputHandler::canInput = true;
    // The clip carries the bones over the ledge, so the left foot shows where he should stand.
    // SetUpright has already levelled his facing, which keeps the step forward from going up or
    // down.
    Owner().SetPosition(anim->GetBone(Bone::LeftFoot)->Position() +
                        Owner().Forward() * kStepInMetres);
    ResumeWalking();
}

void StatesManager::ResumeWalking() {
    curState = CharState::normal;
    anim->SetBool(hashAnim.climbUp, false);
    // The parameters of the state that he leaves would send the animator straight back there.
    HandleAnimations();
    anim->CrossFade("Locomotion Normal", 0, 0);
    LoadWeapon();
}

}  // namespace Corvane
