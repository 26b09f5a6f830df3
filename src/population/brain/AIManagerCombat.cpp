// Shooting, punching, and what the police see.

#include "character/body/AnimatorHook.h"
#include "character/body/StatesManager.h"
#include "character/weapons/Ballistics.h"
#include "character/weapons/Impacts.h"
#include "game/map/Minimap.h"
#include "platform/animation/Animator.h"
#include "population/brain/AIManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/tank/Tank.h"

namespace Corvane {
namespace {

constexpr float kSightRayMetres = 50;
constexpr LayerMask kLineOfFireMask =
    ~MaskOf(layers::kLooseBodies, layers::kZones, layers::kProjectiles);
// The inverted mask lets every layer block the line except loose bodies, zones and projectiles,
// whose bits here are 12, 15 and 17. Renumbering a layer stops the build at this assertion.
static_assert(kLineOfFireMask == 0xFFFD6FFF);
// 20 metres, compared with the squared distance in `mag` so that no root is needed.
constexpr float kSightSquared = 400;

// Once he fires, he goes on for this many metres beyond the distance at which he began.
constexpr float kPoliceExtraMetres = 4;
constexpr float kExtraMetres = 3;
// Multiples of the weapon's time between shots.
constexpr float kFriendCadence = 2;
constexpr float kEnemyCadence = 3;
// Shares of the weapon's spread.
constexpr float kTrainedSpread = 0.1f;
constexpr float kUntrainedSpread = 0.2f;
constexpr int kShotsPerCrouch = 10;

// Also squared: about 1.6 metres.
constexpr float kPunchReachSquared = 2.6f;
constexpr int kPunchCount = 5;

/// The player himself, or what he rides in.
bool IsPlayers(const Object& root) {
    if (root.HasTag(tags::kPlayer)) return true;
    if (const auto vehicle = root.Get<AIVehicle>())
        return vehicle->vehicleStatus == VehicleStatus::Player;
    // Reached only when the root has no AIVehicle. A tank counts as the player's as soon as its
    // seat has a child.
    const Ref<Tank> tank = root.Get<Tank>();
    return tank && tank->sitPoint && tank->sitPoint->ChildCount() > 0;
}

}  // namespace

// A null list calls the search off: his radius leaves the map and, unless he sits in a vehicle, he
// walks away. Otherwise he appends his own `vision`, whether true or false, so the caller gets one
// entry for each call.
void AIManager::InSight(std::vector<bool>* vis) {
    if (!vis) {
        DropRadiusIcon();
        if (aiState != AIStates::inCar) ChangeAIState(AIStates::walkAway);
        return;
    }
    vis->push_back(vision);
    // The exchange sets the flag and returns its old value, so repeated polls put him on the map
    // once, until `DropRadiusIcon` clears it.
    if (std::exchange(polFlash, true)) return;
    if (const auto minimap = Minimap::Inst()) minimap->AddPolice(Owner());
}

void AIManager::TargetInOutCar(bool inCar) {
    if (aiAgressive == AIAgressive::shooter) waitSit = inCar;
}

void AIManager::AIShoot() {
    if (IsFriend()) {
        ShootAsPartner();
        return;
    }
    // The tests short-circuit: while the player is boarding or in the water no ray is cast and
    // `obst` is false. It is kept in a field because `Vision` reads it too.
    obst = !waitSit && !pl->states.inWater && IsLineOfFireBlocked();
    if (obst) {
        LowerWeapon();
        return;
    }
    if (!target) {
        ShootTriggerOut();
        return;
    }
    const bool near = mag < shootDis * shootDis;
    const bool swims = states->curState == CharState::water;
    // Two swimmers close together: he stops and leaves the trigger alone. The early return keeps
    // the last line from setting his pace again.
    if (swims && target->states.inWater && near) {
        states->inp.moveAmount = 0;
        return;
    }
    // A swimmer always ends in `ShootTriggerOut`. Anyone else fires when near, or at any distance
    // when both he and the target are in water.
    if (!swims && (near || (states->states.inWater && target->states.inWater))) {
        ShootTriggerIn();
    } else {
        ShootTriggerOut();
    }
    states->inp.moveAmount = m_moveAmount;
}

// The first thing on the ray decides. Another pedestrian or a wall blocks it, the player or his
// vehicle does not, and a ray that meets nothing counts as clear.
bool AIManager::IsLineOfFireBlocked() const {
    const auto hit =
        Physics::Raycast(Owner().Position() + heightHead, dir, kSightRayMetres, kLineOfFireMask);
    return hit && !IsPlayers(hit->object->Root());
}

void AIManager::ShootTriggerIn() {
    // Widening the range here keeps him from wavering at its edge. With a base of 10 he begins
    // below 10 metres; an officer then goes on up to 14 and the others up to 13, until
    // `ShootTriggerOut` restores the 10.
    shootDis = BaseShootDistance() + (policeAI ? kPoliceExtraMetres : kExtraMetres);
    states->states.isAiming = true;
    RuntimeWeapon& weapon = *states->curWeapon;
    // An empty weapon costs him this turn: he asks for a reload, still aiming, and fires on a
    // later call.
    if (weapon.curAmmo <= 0) {
        states->Reload();
        return;
    }
    // With a fire rate of 0.2 the partner shoots every 0.4 seconds at the soonest, and the others
    // every 0.6.
    const float interval =
        weapon.w_actual->fireRate * (IsFriend() ? kFriendCadence : kEnemyCadence);
    if (Clock::RealNow() - weapon.lastFired <= interval || states->states.isInteracting) return;
    // Real time goes on in a paused game.
    if (delta == 0) return;

    weapon.lastFired = Clock::RealNow();
    weapon.ShootWeapon();
    states->a_hook->RecoilAnim();
    AIHandleShootingLogic(weapon);
    // Now and then a shot makes him change between standing and crouching. `LowerWeapon` stands
    // him up again.
    if (Random().Int(0, kShotsPerCrouch) == kShotsPerCrouch - 1)
        states->states.isCrouching = !states->states.isCrouching;
}

void AIManager::ShootTriggerOut() {
    shootDis = BaseShootDistance();
    LowerWeapon();
}

// Leaves `shootDis` as it is, so a line of fire that is blocked for a moment does not cost him the
// wider range.
void AIManager::LowerWeapon() {
    states->states.isAiming = states->states.isCrouching = false;
}

float AIManager::BaseShootDistance() const {
    return policeAI ? policeShootDis : shootDistanceNormal;
}

void AIManager::AIHandleShootingLogic(const RuntimeWeapon& c) {
    const Weapon& kind = *c.w_actual;
    const float spread = kind.spread * (policeAI || IsFriend() ? kTrainedSpread : kUntrainedSpread);
    const auto stray = [spread] { return Random().Float(-spread, spread); };
    const LayerMask mask = IsFriend() ? states->ignorePlayerLayers : states->ignoreEnemiesLayers;
    // A pellet that kills the player takes the target away.
    for (int pellet = 0; pellet < kind.bulletAmount && target; ++pellet) {
        // One metre from his head towards the target, since `dir` is a unit vector.
        const Vec3 origin = Owner().Position() + heightHead + dir;
        const Vec3 flight = target->Owner().Position() + heightHead - origin;
        // The offset grows with the distance, so the angle of a miss does not depend on it. With a
        // spread of 5, a range of 100 and a target 20 metres off, an untrained man strays by up to
        // 5 * 0.2 * 0.2 = 0.2 metres on each axis, and a trained one by half of that.
        const Vec3 offset = Vec3{stray(), stray(), stray()} * (Length(flight) / kind.range);
        bool struck = false;
        const RayHit hit =
            Ballistics::RaycastShoot(origin, flight + offset, kind.range, struck, mask);
        // Raised for each pellet, and before it is known here whether it did any harm, so a miss
        // is announced as well.
        if (!IsFriend()) pl->targetEvent.Raise(*states, false);
        if (struck) LandShot(hit, c);
    }
}

// The person is looked up on the object struck and the vehicle on its root, so one pellet can hurt
// both somebody in a seat and the vehicle around him.
void AIManager::LandShot(const RayHit& hit, const RuntimeWeapon& c) {
    using DeathKind = StatesManager::DeathKind;
    const Ref<StatesManager> victim = hit.object->Get<StatesManager>();
    if (victim && victim != states)
        victim->GetHit(c, states->fraction, policeAI ? DeathKind::Police : DeathKind::People, {});
    if (const auto vehicle = hit.object->Root().Get<VehicleHit>()) {
        vehicle->HitVehicle(c.w_actual->damage, nullptr, Fraction::Enemy, false);
        impacts::PlayEffect(impacts::kHit, hit.point, LookRotation(hit.normal));
    }
}

// `p` grows only while the target is within reach and keeps its value when he steps away, so a
// target who comes back may be struck at once. The first blow falls after about a second, the
// later ones after 2.5 to 3.5. The call after a blow finds `p` at zero and clears the punch flag.
void AIManager::AIPunch(float delta) {
    const bool inReach = target && mag < kPunchReachSquared;
    const bool swings = inReach && p > rr;
    states->states.isAiming = inReach;
    states->anim->SetBool(states->hashAnim.punch, swings);
    if (swings) {
        states->anim->SetFloat(states->hashAnim.punchRandom,
                               static_cast<float>(Random().Int(0, kPunchCount)));
        rr = Random().Float(2.5f, 3.5f);
        p = 0;
    } else if (inReach) {
        p += delta;
    }
}

void AIManager::Vision() {
    vision = mag < kSightSquared && !obst;
}

/// From a seat he sees the player when there is scenery in that direction, even behind the player.
void AIManager::CarVision() {
    vision = mag < kSightSquared && Physics::Raycast(Owner().Position() + heightHead, dir,
                                                     kSightRayMetres, MaskOf(layers::kDefault));
}

void AIManager::DropRadiusIcon() {
    if (!std::exchange(polFlash, false)) return;
    if (const auto minimap = Minimap::Inst()) minimap->RemovePolice(Owner());
}

}  // namespace Corvane
