// Being run over, dying, and what the dead leave behind.

#include "character/body/StatesManager.h"
#include "game/map/Minimap.h"
#include "game/pickups/Item.h"
#include "game/profile/SaveKeys.h"
#include "missions/actors/MissionEnemy.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "population/brain/AIManager.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceManager.h"
#include "population/spawning/CreateAI.h"
#include "population/spawning/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/social/GameServiceIds.h"
#include "services/social/SocialInstance.h"

namespace Corvane {
namespace {

// 5 metres a second, or 18 km/h. At exactly this speed he is still unhurt.
constexpr float kHarmlessSpeedSquared = 25;
constexpr float kRunOverDamage = 200;
/// Money falls up to this many metres from the ammunition.
constexpr float kLootScatter = 2;
constexpr int kDriverSeat = 0;

}  // namespace

void AIManager::OnContactEnter(const Contact& contact) {
    const Object& other = contact.other->Owner();
    // `collTimer` is running just after he has left a car, which could otherwise run him over as
    // it rolls on.
    if (collTimer > 0 || !other.HasTag(tags::kVehicle) || !contact.otherBody) return;
    if (SqrLength(contact.otherBody->Velocity()) <= kHarmlessSpeedSquared) return;
    // The collider may belong to a part of the vehicle, so its parents are searched. A vehicle
    // without an AIVehicle counts as the enemy's, and such a death does not alert the police.
    const Ref<AIVehicle> vehicle = other.GetInParents<AIVehicle>();
    const bool byPlayer = vehicle && vehicle->vehicleStatus == VehicleStatus::Player;
    states->ExplosionHit(kRunOverDamage, byPlayer ? Fraction::Friend : Fraction::Enemy,
                         StatesManager::ExplosFrom::Vehicle, true);
}

// The seat is dealt with before the loot, so that what he drops lands where the body was put and
// not in the car. `dead` then makes `Reaction` deaf to further alarms.
void AIManager::AIDeath(Fraction fract) {
    ReportDeath();
    if (const auto minimap = Minimap::Inst()) minimap->RemoveObject(Owner());
    if (IsFriend() && PartnerManager::inst) PartnerManager::inst->Death();
    if (pl) StopListening();
    if (fract == Fraction::Friend && policeReaction) AlertPolice();
    if (m_AIVehicle) FallOutOfSeat();
    // `ComponentsStatus` switched this off when he took a seat, so it has to be switched on again
    // for the body.
    dgo->SetEnabled(true);
    navAgent->SetEnabled(false);
    if (!notDrop) DropItem();
    dead = true;
}

void AIManager::ReportDeath() {
    // The tally is read, raised and saved only while the social instance exists: a stored 41 is
    // reported and stored as 42. The analytics event below is sent either way.
    if (const Ref<SocialInstance> social = SocialInstance::Instance) {
        const int kills = save::kKills.Get() + 1;
        social->ReportScore(GameServiceIds::leaderboard_ruthless, std::int64_t{kills});
        save::kKills.Set(kills);
        if (policeAI) social->UnlockAchievement(GameServiceIds::achievement_no_police);
    }
    // A gang's members are bandits as much as a mission's enemies are.
    const bool bandit = mission || Owner().Get<MissionEnemy>();
    if (policeAI) {
        AnalyticsEvent::Send(AnalyticsEvent::POLICE_DEATH);
    } else {
        AnalyticsEvent::Send(bandit ? AnalyticsEvent::BANDITS_DEATH : AnalyticsEvent::PEOPLE_DEATH);
    }
}

void AIManager::AlertPolice() {
    if (const auto spawner = CreateAI::inst) spawner->createPolice = true;
    // An officer's death always counts. Anybody else's counts only while the player is not wanted
    // yet. The police manager must exist by now; only the spawner is optional.
    if (policeAI || !PoliceManager::IsWanted()) PoliceManager::inst->Killing(1);
    // The arguments have the order of `Reaction`: the player as the fighter, the body as the
    // place, a shot, and no hit on the listener.
    if (!IsFriend()) pl->shootEvent.Raise(*pl, Owner(), true, false);
}

void AIManager::FallOutOfSeat() {
    m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    // Only a driver's death leaves nobody at the wheel, and then it rolls on by itself. A bike's
    // one seat is its driver's.
    if (gettingOnBike || sitNumber == kDriverSeat) m_AIVehicle->AIActive = false;
    if (gettingOnCar) Owner().Move(-Owner().Right());
    dgo->RestartWait();
    // After a passenger's death the car may drive on. Without a parent the body does not ride
    // along.
    Owner().SetParent({});
}

void AIManager::DropItem() {
    // Rolled once for each death, not for each entry in the list.
    const bool dropsAmmo = aiAgressive == AIAgressive::shooter && Random().Int(0, 2) == 0;
    const bool dropsMoney = !policeAI && money != 0;
    // The list is walked to its end, so several matching entries would each drop their pickup.
    for (const Loot& loot : states->r_manager->all_items) {
        Vec3 place = Owner().Position();
        if (dropsAmmo && loot.item == Items::ammo && loot.weaponId == hashWeapon) {
            Object::Spawn(loot.recipe, place);
        } else if (dropsMoney && loot.item == Items::money) {
            if (dropsAmmo) {
                const Vec3 scatter = Random().InUnitSphere() * kLootScatter;
                // The y of the sphere is used as z, which spreads the money over the ground and
                // keeps its height.
                place += Vec3{scatter.x, 0, scatter.y};
            }
            const Object& pickup = Object::Spawn(loot.recipe, place);
            // 50 makes the pickup worth 50, while -1 leaves the value of its recipe. 0 never gets
            // here, as it drops no money at all.
            if (money != -1) pickup.Get<Item>()->valueEffect = money;
        }
    }
}

}  // namespace Corvane
