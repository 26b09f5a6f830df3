// From the first dent to the wreck.

#include "character/body/StatesManager.h"
#include "character/weapons/Impacts.h"
#include "game/Show.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "missions/garage/GarageManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceStationManager.h"
#include "population/pools/PolicePools.h"
#include "population/spawning/Headcount.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/Views.h"
#include "vehicles/damage/Wrecking.h"
#include "vehicles/parts/BikeComponents.h"
#include "vehicles/parts/CarComponents.h"

using namespace Corvane;

namespace {

constexpr float kCrashSpeedSquared = 100;
constexpr float kCrashDamage = 5;
constexpr float kBlastDamage = 60;
constexpr float kImpulsePerMetre = 30;

}  // namespace

// Smoke and destruction each have a latch that `std::exchange` sets, so each starts once however
// many hits follow. One hit can pass both limits: 90 of 90 health less 100 leaves -10, which shows
// the smoke and destroys the vehicle in the same call.
void AIVehicle::HitVehicle(float damage, Ref<StatesManager> shooter, Fraction fr) {
    mHealth -= damage;
    // `std::ssize` is signed, so a vehicle without mission points compares 0 with -1 and never
    // counts as being at the last point. For a getaway car that is heading for it, clearing
    // `nextNode` ends the route early: the driver brakes and `MissionControl` starts the countdown
    // to the crew's release.
    const bool atLastPoint = currentPoint == std::ssize(missionPoints) - 1;
    if (missionMove && agression && atLastPoint && Owner().Get<CarComponents>()) nextNode = nullptr;
    if (shooter && vehicleStatus == VehicleStatus::AI && !react) AlarmOccupants(*shooter);
    // The limit is strict: with a health of 90 the smoke starts below 30, not at 30. The latch is
    // touched only once the limit is passed, because `&&` stops at the first false.
    if (mHealth < health / 3 && !std::exchange(smoke, true)) Show(smokeParticle);
    if (mHealth <= 0 && !std::exchange(dead, true)) DestroyVehicle(fr);
}

void AIVehicle::AlarmOccupants(StatesManager& shooter) {
    // Set before the brains are told, so that a further hit during these calls cannot start a
    // second alarm.
    react = true;
    for (const Ref<Object>& occupant : Occupants()) {
        if (const auto brain = occupant->Get<AIManager>()) brain->Reaction(shooter, {}, true, true);
    }
}

void AIVehicle::Heal() {
    // Clearing the latch with the effect lets the smoke come up again at the next fall below a
    // third.
    smoke = false;
    mHealth = health;
    Hide(smokeParticle);
}

void AIVehicle::OnContactEnter(const Contact& contact) {
    if (contact.otherObject->Layer() == layers::kLooseBodies) return;
    // A wall that it meets head on has stopped it by the time that the contact is told.
    const Vec3 before = rb->Velocity() - contact.impulse / rb->Mass();
    // Both speeds must be low for the contact to be ignored. A car stopped dead by a wall was fast
    // before, and a parked car that is knocked away is fast after, so both go on to the next test.
    if (SqrLength(rb->Velocity()) < 1 && SqrLength(before) < 1) return;
    // Squares are compared to save a root: a relative speed of 10 does no damage, anything above
    // it does.
    if (SqrLength(contact.relativeVelocity) <= kCrashSpeedSquared) return;
    const Ref<AIVehicle> other = contact.otherObject->Get<AIVehicle>();
    const bool byPlayer = other && other->vehicleStatus == VehicleStatus::Player;
    // Without a shooter the occupants are not alarmed. The fraction matters only if this very
    // crash destroys the vehicle, as it is then passed on to its victims.
    HitVehicle(kCrashDamage, nullptr, byPlayer ? Fraction::Friend : Fraction::Enemy);
}

// `LeaveTraffic` has to stay last, because it destroys the object or gives it back to its pool,
// while the steps before it still need its position, its occupants and its wreck parts.
void AIVehicle::DestroyVehicle(Fraction fract) {
    if (const auto minimap = Minimap::Inst()) minimap->RemoveObject(Owner());
    const Ref<PoliceStationManager> station = PoliceStationManager::instante;
    if (const auto forSale = Owner().Get<PoliceCarForSale>()) {
        if (station) station->DestroyCar(forSale);
    } else if (const Ref<GarageManager> garage = GarageManager::instante) {
        garage->DestroyCar(Owner());
    }
    wrecking::ShakeIfNear(Owner().Position());
    Blast(fract);
    impacts::PlayEffect(impacts::kBigExplosion, Owner().Position() + kUp);
    // The wreck is made first, as the argument of the call, so that a bike's riders have something
    // to be attached to.
    KillOccupants(fract, LeaveWreck());
    Hide(GameManager::instance->getInVehicle);
    LeaveTraffic();
}

void AIVehicle::Blast(Fraction fract) const {
    const Vec3 centre = Owner().Position();
    const float reach = explsRadius * explsRadius;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(centre, explsRadius, MaskOf(layers::kHumans, layers::kPlayer))) {
        const Ref<StatesManager> character = collider->Owner().Get<StatesManager>();
        const float distance = SqrDistance(collider->Owner().Position(), centre);
        // The sphere finds colliders that merely touch it, so an object's own position can lie
        // outside. Dropping those keeps the damage factor below between 0.5 and 1.
        if (!character || distance > reach) continue;
        // The damage falls with the squared distance, from 60 at the centre to 30 at the edge.
        // With a radius of 15, someone 7.5 m away takes 60 * (1 - 56.25 / 450) = 52.5.
        character->ExplosionHit(kBlastDamage * (1 - distance / (2 * reach)), fract,
                                StatesManager::ExplosFrom::Vehicle, true);
    }
    impacts::ScatterLooseBodies(centre, explsRadius, kImpulsePerMetre);
}

Object& AIVehicle::LeaveWreck() const {
    // The vehicle keeps its own smoke for its next life.
    Object& fumes = wrecking::ShowCopy(*smokeParticle, smokeParticle->WorldPose());
    Object& wreck = wrecking::LeaveWreck(*destrBody, destrBody->WorldPose(), fumes);
    wrecking::Toss(wreck);
    return wreck;
}

void AIVehicle::KillOccupants(Fraction fract, Object& wreck) const {
    const bool isBike = static_cast<bool>(Owner().Get<BikeComponents>());
    for (const Ref<Object>& occupant : Occupants()) {
        // Everyone must come off the vehicle before it is pooled or destroyed, or they would go
        // with it. Riders stay with the wreck of their bike, while people in a car are left
        // without a parent.
        occupant->SetParent(isBike ? &wreck : nullptr);
        const bool isPlayer = occupant->HasTag(tags::kPlayer);
        // The player's death is put down to the enemy, whoever destroyed the vehicle.
        occupant->Get<StatesManager>()->DeathInVehicle(isPlayer ? Fraction::Enemy : fract);
        if (isPlayer) views::OnFoot();
    }
}

void AIVehicle::LeaveTraffic() {
    Headcount::Leave(Owner());
    // This wins over pooling, for police vehicles too.
    if (destroyAfterCrash) {
        wrecking::Remove(Owner());
    } else if (const auto pool =
                   policeAI ? PoliceVehiclePool(hashPolVehicle) : PoolObjs::vehicles) {
        PoolerForAI::instance->ReturnInPool(*pool, Owner());
    }
}
