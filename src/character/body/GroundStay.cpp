/*
 * Casts a sphere down for the ground on every physics step and, while the player climbs, rays at
 * the wall in the directions he pushes. Most answers are left as flags, and StatesManager::Climb
 * reads those for left, right and down. The probe above the head acts on the player directly
 * instead, by moving him onto an overhang or starting the pull over a ledge.
 */
#include "character/body/GroundStay.h"

#include "character/body/StatesManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"

namespace Corvane {
namespace {

constexpr float kProbeRadius = 0.2f;
constexpr float kDeadZone = 0.01f;
constexpr float kHeadHeight = 1.8f;
constexpr float kReachInRadii = 1.3f;

}  // namespace

void GroundStay::OnCreate() {
    col = Owner().Get<CapsuleCollider>();
    player = Owner().Get<StatesManager>();
    // The flag is static and outlives the component, so a new one must not start with the old
    // answer.
    ground = false;
}

void GroundStay::OnPhysicsStep() {
    ProbeGround();
    if (player->states.isClimbing) ProbeWall();
}

void GroundStay::ProbeGround() {
    const bool flies = player->curState == CharState::jetpack;
    // The sphere sets out from the capsule's centre and travels half its height. For a standing
    // capsule of 1.8 m that is 0.9 m, which puts its lowest point 0.2 m below the feet.
    const auto hit = Physics::SphereCast(Owner().Position() + col->Centre(), kProbeRadius, -kUp,
                                         col->Height() / 2, flies ? maskJet : mask,
                                         flies ? Triggers::Include : Triggers::Ignore);
    water = flies && hit && hit->object->Layer() == layers::kWater;
    ground = hit && !water;
}

void GroundStay::ProbeWall() {
    const StatesManager::InputVariables& input = player->inp;
    const Vec3 aside = Owner().Right() * (2 * col->Radius());
    // Only the side he pushes towards is probed; the other flags keep their last answer until he
    // pushes that way.
    if (input.horizontal > kDeadZone) canRight = IsWallAhead(aside);
    if (input.horizontal < -kDeadZone) canLeft = IsWallAhead(-aside);
    if (input.vertical > kDeadZone) ProbeAboveHead();
    if (input.vertical < -kDeadZone) canDown = IsWallAhead(Vec3{0});
}

/// Under an overhang he moves out onto its face; where the wall ends he pulls himself up.
void GroundStay::ProbeAboveHead() {
    const Vec3 up = Owner().Up();
    const Vec3 forward = Owner().Forward();
    const Vec3 head = Owner().Position() + up * kHeadHeight;
    const Vec3 crown = head + forward * 0.05f;
    if (Physics::Linecast(crown, crown + up * 0.02f, mask)) {
        // Starts 3 cm above the head and 29 cm behind it, so that the ray forward can meet the
        // front of the overhang.
        const Vec3 outside = head + up * 0.03f - forward * 0.29f;
        if (const auto face = Physics::Raycast(outside, forward, Reach(), mask))
            player->SmoothClimbLayerChange(*face);
    } else if (!IsWallAhead(up * kHeadHeight)) {
        player->ClimbUp();
    }
}

float GroundStay::Reach() const {
    // A capsule of 0.3 m, for instance, reaches 0.39 m from his axis, a little past its own
    // surface.
    return kReachInRadii * col->Radius();
}

bool GroundStay::IsWallAhead(Vec3 offset) const {
    return Physics::Raycast(Owner().Position() + offset, Owner().Forward(), Reach(), mask)
        .has_value();
}

}  // namespace Corvane
