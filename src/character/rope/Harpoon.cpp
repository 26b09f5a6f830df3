/*
 * Runs a grappling hook through a wind-up, a throw and then a pull, a catch or a miss. Hooked aims
 * and starts the sequence, and once Throw has shown the rope, OnFrame moves things on by two
 * flags: inWay while the hook travels out, then hitted while there is something to act on. With
 * both cleared the hook is reeled in. Scenery pulls the player, people and vehicles are yanked
 * towards him, and DisableHook ends each throw.
 */
#include "character/rope/Harpoon.h"

#include "character/body/GroundStay.h"
#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/control/InputHandler.h"
#include "character/weapons/Impacts.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/LineRenderer.h"

namespace Corvane {
namespace {

constexpr float kHookArrivedSquared = 0.01f;
constexpr float kPlayerArrivedSquared = 0.3f;
// Squared: at about 1.7 m/s or slower the player counts as held up.
constexpr float kStuckSpeedSquared = 3;
constexpr float kStuckProbeMetres = 5;
constexpr float kGrabHopMetres = 0.8f;
constexpr float kWallGapInRadii = 1.2f;
constexpr float kVehicleLiftMetres = 2;
// In flight he is a ball, which slips past ledges.
constexpr float kFlightHeight = 0.88f;
constexpr float kFlightRadius = 0.6f;
constexpr Vec3 kFlightCentre{0, 0.9f, 0};

// Accepts surfaces within about 6 degrees of the vertical.
bool IsWall(Vec3 normal) {
    return std::abs(normal.y) < 0.1f;
}

Harpoon::HookObject KindOf(const Object& caught) {
    switch (caught.Layer()) {
        case layers::kVehicles: return Harpoon::HookObject::Car;
        case layers::kHumans: return Harpoon::HookObject::Human;
        default: return Harpoon::HookObject::Default;
    }
}

CameraHandler& PlayerCamera() {
    return *GameManager::instance->playerCamera;
}

}  // namespace

void Harpoon::OnCreate() {
    source = Owner().Get<SoundSource>();
    state = Owner().GetInParents<StatesManager>();
}

void Harpoon::Hooked() {
    // Half way over a ledge he has no hand free, and no way back into the pull-up.
    if (state->states.harpooned || state->curState == CharState::climbUp) return;
    // Since harpooned is clear here, a set hitted means that he is being pulled. A new press then
    // breaks off that flight and throws again.
    const bool wasPulling = hitted;
    Aim();
    // He already hangs on a wall and aims at one within reach, so there is nothing to throw at.
    if (state->states.isClimbing && climbNearest) return;
    if (wasPulling) {
        state->DisableFlying();
        DisableHook();
    }
    state->DisableClimb();
    windUp = Start(IEHookedDefault());
}

void Harpoon::Aim() {
    const Object& view = *PlayerCamera().camObst;
    hit = Physics::Raycast(view.Position(), view.Forward(), range, mask);
    // A miss still gets a target at full range, so that the hook flies out and comes back.
    targetPos = hit ? hit->point : view.Position() + view.Forward() * range;
    hookObj = hit ? KindOf(*hit->object) : HookObject::Nope;
    climbNearest = hit && IsWall(hit->normal) &&
                   Length(hit->point - Owner().Position() + kUp) < raduisActiveClimb;
}

void Harpoon::DisableHook() {
    // A wind-up that is still waiting must not reach Throw once the hook is stowed.
    windUp.Stop();
    source->Stop();
    inWay = hitted = false;
    rope->SetEnabled(false);
    hook->SetParent(Owner());
    hook->SetActive(false);
    // The flag is still set only if no flight began, because BeginFlight clears it. The weapon
    // therefore comes back here after a miss or a catch, but not after a pull.
    if (std::exchange(state->states.harpooned, false)) state->LoadWeapon();
}

void Harpoon::Climb(Vec3 direction, Vec3 position) {
    state->SaveWeapon();
    state->states.isClimbing = true;
    state->curState = CharState::climb;
    PlayerManager::inst->ImageForCrouch(false);
    state->inp.rotateDirection = -direction;
    // Only the horizontal place comes from the hit, so he keeps his height. With a radius of 0.5
    // he ends up 0.6 from the wall.
    const Vec3 onWall{position.x, state->Owner().Position().y, position.z};
    state->Owner().SetWorldPose(
        {onWall + direction * state->cc->Radius() * kWallGapInRadii, LookRotation(-direction)});
}

Sequence Harpoon::IEHookedDefault() {
    // A wall within reach is grabbed by hand, without the hook. The hop comes before Climb, which
    // keeps whatever height he has by then.
    if (climbNearest && hookObj == HookObject::Default) {
        GroundStay::ground = false;
        state->Owner().Move(kUp * kGrabHopMetres);
        Climb(hit->normal, hit->point);
        state->anim->CrossFade("Climb", 0);
        co_return;
    }
    state->SaveWeapon();
    hitted = hit.has_value();
    // Set before the wait, so that another press during the wind-up is turned away in Hooked.
    state->states.harpooned = true;
    state->inp.rotateDirection = PlayerCamera().Owner().Forward();
    Object& body = state->Owner();
    body.LookAt(body.Position() + Level(state->inp.rotateDirection));
    co_await Seconds(waitAnimTime);
    Throw();
}

void Harpoon::Throw() {
    curPos = hand->Position();
    // Detached so that it does not move along with him; DisableHook attaches it again.
    hook->SetParent({});
    hook->SetWorldPose({curPos, LookRotation(targetPos - curPos)});
    hook->SetActive(true);
    rope->points = {curPos, curPos};
    rope->SetEnabled(true);
    source->PlayOnce(startHook);
    inWay = true;
}

void Harpoon::OnFrame() {
    // The rope is enabled from Throw to DisableHook, and so tells whether the hook is out.
    if (!rope->IsEnabled()) return;
    rope->points[0] = hand->Position();
    if (inWay) {
        MoveHookTowards(targetPos, hookSpeed);
        // The hook has arrived within 0.1 metres of the target.
        inWay = SqrDistance(curPos, targetPos) >= kHookArrivedSquared;
    } else if (hitted) {
        ActOnCatch();
    } else {
        ReelIn();
    }
}

void Harpoon::MoveHookTowards(Vec3 goal, float speed) {
    curPos = MoveTowards(curPos, goal, speed * Clock::Delta());
    hook->SetPosition(curPos);
    rope->points[1] = curPos;
}

void Harpoon::ActOnCatch() {
    // Checked again on each frame, because the target may have vanished since the aim was taken.
    const bool isThere = hit->collider && hit->object->IsActive();
    // Once he flies he keeps flying; before that, a target that has gone is a miss.
    if (hookObj == HookObject::Default && (isThere || state->states.isFlying)) {
        PullPlayer();
        return;
    }
    // People and vehicles are acted on once; from the next frame the hook is reeled in.
    hitted = false;
    if (!isThere) return;
    if (hookObj == HookObject::Human) {
        const Ref<StatesManager> victim = hit->object->GetInParents<StatesManager>();
        victim->ExplosionHit(impacts::kLethalDamage, Fraction::Friend,
                             StatesManager::ExplosFrom::Ground, false);
        // Not normalised, so a victim further away is pulled harder.
        victim->ForceRagdool((hand->Position() - victim->Owner().Position()) * humanForce);
    } else if (const Ref<Body> vehicle = hit->object->GetInParents<Body>()) {
        // Aiming above the hand adds lift to the pull.
        const Vec3 above = hand->Position() + kUp * kVehicleLiftMetres;
        impacts::ShoveVehicle(*vehicle, above - hit->collider->WorldBounds().Centre(), carForce);
    }
}

void Harpoon::PullPlayer() {
    state->inp.moveDirection = Normalize(targetPos - hand->Position());
    // BeginFlight clears harpooned, so it runs only on the first frame of the pull.
    if (state->states.harpooned) BeginFlight();
    if (SqrDistance(hand->Position(), curPos) < kPlayerArrivedSquared) {
        // Short of the target and barely moving, he may be caught on something. A surface within 5
        // metres towards the target then ends the flight as if he had arrived there; with none,
        // the pull goes on.
        EndFlight(hit->normal, targetPos);
    } else if (SqrLength(state->rigid->Velocity()) <= kStuckSpeedSquared) {
        // From his middle: from the feet, the roof that he stands on would stop every pull
        // downwards.
        const Vec3 from = state->Owner().Position() + kFlightCentre;
        if (const auto inTheWay =
                Physics::Raycast(from, targetPos - from, kStuckProbeMetres, mask)) {
            EndFlight(inTheWay->normal, inTheWay->point);
        }
    }
}

void Harpoon::BeginFlight() {
    source->Play();
    InputHandler::canInput = false;
    state->ColliderValue(kFlightHeight, kFlightRadius, kFlightCentre);
    state->anim->SetTrigger(state->hashAnim.flyTrig);
    state->states.harpooned = false;
    state->states.isFlying = true;
    state->curState = CharState::flying;
    GroundStay::ground = false;
    PlayerCamera().CameraOnForward();
}

void Harpoon::EndFlight(Vec3 normal, Vec3 point) {
    DisableHook();
    state->DisableFlying();
    // He clings on only to a wall; at a floor or a slope the flight simply ends.
    if (IsWall(normal)) Climb(normal, point);
}

void Harpoon::ReelIn() {
    // The slower or faster return depends on what was aimed at, not on what was caught: scenery
    // that vanished still uses speedBackWithObj.
    MoveHookTowards(hand->Position(), hookObj == HookObject::Nope ? speedBack : speedBackWithObj);
    // The hook keeps facing its target, so it travels back tail first.
    hook->LookAt(targetPos);
    if (SqrDistance(curPos, hand->Position()) < kHookArrivedSquared) DisableHook();
}

}  // namespace Corvane
