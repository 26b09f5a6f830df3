/*
 * Switches the character into and out of the jetpack state and flies him while it lasts.
 * TickJetpack handles lean, animation and particle scale, while MoveWithJetpack and
 * TurnWithJetpack set velocity and heading in the physics step. Lean, thrust, movement and turning
 * each have a separate case for standing on the ground.
 */
#include "character/body/GroundStay.h"
#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/jetpack/JetPackPlayer.h"
#include "game/hub/GameManager.h"
#include "platform/physics/Body.h"
#include "platform/render/Camera.h"

namespace Corvane {
namespace {

constexpr float kCeilingMetres = 120;
constexpr float kBoostFactor = 2;
constexpr float kLiftOffRate = 5;

constexpr float kLeanDegrees = 20;
constexpr float kBoostLeanDegrees = 40;
constexpr float kBackLeanDegrees = 10;
constexpr float kSideLeanDegrees = 10;
constexpr float kLeanRate = 10;

constexpr float kIdlePower = -3;
constexpr float kBoostPower = 2;

}  // namespace

void StatesManager::JetSet(int id) {
    // A refused jetpack leaves state, weapon and gravity as they were.
    if (!jetpack->TakeJetPack(id)) return;
    SaveWeapon();
    curState = CharState::jetpack;
    states.isJet = true;
    rigid->SetGravity(false);
}

// Gravity is not restored here but by MovementNormal, once he walks again.
void StatesManager::JetOut() {
    root->SetLocalRotation(kNoRotation);
    curState = CharState::normal;
    states.isJet = false;
    LoadWeapon();
}

void StatesManager::TickJetpack() {
    LeanWithJetpack();
    HandleAnimations();
    // Putting the weapon away is an interaction, and there is no boost until that ends.
    TickInteraction();
    // Hovering without input gives 0 - 1 = -1, full lift gives 0, and running adds 2 to either.
    // Sideways input counts plus for one side and minus for the other, so with horizontal at 1 and
    // no lift they get 0 and -2.
    const auto power = [this](float side) {
        if (GroundStay::ground) return kIdlePower;
        const float thrust = Clamp(inp.jetHeight + std::abs(inp.vertical) * 0.5f + side, -1, 1);
        return thrust - 1 + (states.isRunning ? kBoostPower : 0);
    };
    jetpack->ParticleScale(power(inp.horizontal), power(-inp.horizontal));
}

void StatesManager::LeanWithJetpack() {
    if (GroundStay::ground) {
        root->SetLocalRotation(kNoRotation);
        return;
    }
    const float limit = states.isRunning ? kBoostLeanDegrees : kLeanDegrees;
    const Vec3 now = root->LocalEuler();
    const auto towards = [this](float angle, float target) {
        return Lerp(CameraHandler::CheckAngle(angle), target, delta * kLeanRate);
    };
    // Leaning back stops at 10 degrees: full backward input asks for -20 and is clamped to -10,
    // while forward may reach the whole limit.
    root->SetLocalEuler({towards(now.x, Clamp(limit * inp.vertical, -kBackLeanDegrees, limit)), 0,
                         towards(now.z, -kSideLeanDegrees * inp.horizontal)});
}

void StatesManager::MoveWithJetpack() {
    ShowBlobShadow(GroundStay::ground);
    if (GroundStay::ground) {
        ApplyDrag();
        const Vec3 wanted = Level(Owner().Forward() * stats.moveSpeed * inp.moveAmount) +
                            kUp * inp.moveDirection.y * stats.jetSpeed;
        rigid->SetVelocity(Lerp(rigid->Velocity(), wanted, delta * kLiftOffRate));
        return;
    }
    Vec3 velocity = inp.moveDirection * stats.jetSpeed * (states.isRunning ? kBoostFactor : 1);
    // Only the vertical part is stopped, by water on the way down or by the ceiling on the way up,
    // so he can still fly level.
    const bool blocked = velocity.y < 0 ? ground->water : Owner().Position().y > kCeilingMetres;
    if (blocked) velocity.y = 0;
    rigid->SetVelocity(velocity);
}

void StatesManager::TurnWithJetpack() {
    if (GroundStay::ground) {
        RotationNormal();
        return;
    }
    const Quat view = GameManager::instance->playerCamera->mainCamera->Owner().Rotation();
    rigid->MoveRotation(Slerp(Owner().Rotation(), view, stats.jetRotateSpeed * delta));
}

}  // namespace Corvane
