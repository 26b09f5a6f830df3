// The rules are called directly, in the real city.

#include "game/profile/PlayerManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playthroughs/Bystander.h"
#include "playthroughs/Gangland.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "population/gangs/BandManager.h"
#include "population/gangs/BandObject.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceStationManager.h"
#include "population/police/PoliceTargetCollider.h"
#include "population/spawning/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "support/AnalyticsWatch.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/parts/CarEnable.h"

namespace {

using namespace Corvane;
namespace places = content::places;

// Far more damage than a person has health, and charged to the enemy side so that the death does
// not count as the player's deed.
void Kill(StatesManager& person) {
    person.ExplosionHit(10000, Fraction::Enemy, StatesManager::ExplosFrom::Ground, true);
}

// Sends the player towards a gang's spot and away again, which is what brings its members out and
// puts them back. One index names a gang everywhere: in the list of spots, among the manager's
// bands and in the saved flags.
class Gangs : public Playthrough {
protected:
    static constexpr int kDocks = 0;
    static constexpr int kPark = 3;

    void Approach(int spot) { player.PlaceAt(InFrontOf(places::kGangSpots[spot], 40)); }
    // Home is far enough for the encounter to end, and the wait gives the gang time to be cleared
    // away before the next approach.
    void Leave() {
        player.PlaceAt(places::kHome);
        RunSeconds(1.5f);
    }
    // Works on a copy of the list, so deaths cannot disturb the loop. The count must not exceed
    // the members present, because a longer list would be filled up with empty references.
    static void KillMembers(std::size_t count) {
        auto members = Gangsters();
        members.resize(count);
        for (const Ref<AIManager>& member : members) Kill(*member->states);
    }
};

// Kills do not add up over encounters. Three of five die first, and after a retreat all five are
// back. Then four deaths are not enough, and the fifth in the same encounter sets the saved flag.
TEST_F(Gangs, AreGoneForGoodOnlyWhenWipedOutInOneEncounter) {
    EnterCity();
    const AnalyticsWatch analytics;
    Approach(kDocks);
    ASSERT_EQ(Gangsters().size(), 5u);
    KillMembers(3);
    EXPECT_EQ(analytics.Count("bandits_death"), 3);
    Leave();
    EXPECT_THAT(Gangsters(), testing::IsEmpty());

    Approach(kDocks);
    ASSERT_EQ(Gangsters().size(), 5u);
    KillMembers(4);
    EXPECT_FALSE(save::GangCleared(kDocks).Get());
    KillMembers(1);
    EXPECT_TRUE(save::GangCleared(kDocks).Get());

    Leave();
    // Enabling the manager anew must respect the saved flag and not bring the gang back.
    BandManager::Instance()->Enable();
    Approach(kDocks);
    EXPECT_THAT(Gangsters(), testing::IsEmpty());
}

TEST_F(Gangs, RollTheirChanceOncePerApproachAndStayAwayWhileDisabled) {
    EnterCity();
    BandManager& gangs = *BandManager::Instance();
    // With a chance of 0 the roll on this approach must fail. Raising it to 100 while the player
    // is still near must change nothing, since the next roll comes only after he has left.
    gangs.bands[kPark]->spawnChance = 0;
    Approach(kPark);
    gangs.bands[kPark]->spawnChance = 100;
    RunSeconds(1);
    EXPECT_THAT(Gangsters(), testing::IsEmpty());
    Leave();
    Approach(kPark);
    EXPECT_EQ(Gangsters().size(), 3u);

    gangs.Disable();
    RunSeconds(1);
    EXPECT_THAT(Gangsters(), testing::IsEmpty());
    // The player has not moved, so the gang returns without a new approach.
    gangs.Enable();
    RunFrames();
    EXPECT_EQ(Gangsters().size(), 3u);
}

TEST_F(Gangs, ForgetABodyThatHasGoneBackToThePool) {
    EnterCity();
    BandObject& park = *BandManager::Instance()->bands[kPark];
    BandObject& docks = *BandManager::Instance()->bands[kDocks];
    Approach(kPark);
    // The bodies go back to the pool behind the gang's back, while the park still has its members
    // on record.
    for (const Ref<AIManager>& member : Gangsters()) member->dgo->Pooling();
    // Five out of six bodies: some of them were the park's.
    BandManager::Instance()->SetEnabled(false);
    // With the manager off, the distance check is called by hand. The docks' own position stands
    // for a player right at the spot, so this gang comes out and takes bodies from the pool.
    docks.CheckDistance(docks.Owner().Position());

    // The park is alerted and updated. If it still held its old references, it would set the
    // docks' men fighting, and they would no longer be in the stay state.
    park.OnSee.Raise();
    park.DistanceBand();
    ASSERT_EQ(Gangsters().size(), 5u);
    for (const Ref<AIManager>& member : Gangsters()) EXPECT_EQ(member->aiState, AIStates::stay);
}

TEST_F(Gangs, WatchByTheirChanceButAllTurnOnTheOneWhoIsHit) {
    constexpr int kMidtown = 2;
    EnterCity();
    BandObject& park = *BandManager::Instance()->bands[kPark];
    // With no chance of aggression, the sight of the player must leave them standing.
    park.agressChance = 0;
    // Where the lookout would see him at once.
    player.PlaceAt(InFrontOf(places::kGangSpots[kPark], 16));
    RunSeconds(3);
    const auto gang = Gangsters();
    ASSERT_EQ(gang.size(), 3u);
    for (const Ref<AIManager>& member : gang) EXPECT_EQ(member->aiState, AIStates::stay);
    // Only one member is hit, yet the loop below expects the whole gang to shoot.
    gang.back()->states->hitEvent.Raise(weapon_id::kPistol);
    RunFrames();
    for (const Ref<AIManager>& member : gang) EXPECT_EQ(member->aiState, AIStates::shoot);

    BandManager::Instance()->bands[kMidtown]->attackImmediately = true;
    Approach(kMidtown);
    auto mob = Gangsters();
    // The park's members may still be about, so those already known are taken out and only the new
    // gang is judged.
    std::erase_if(mob, [&](const auto& member) { return std::ranges::count(gang, member) > 0; });
    ASSERT_EQ(mob.size(), 3u);
    for (const Ref<AIManager>& member : mob) EXPECT_EQ(member->aiState, AIStates::shoot);
}

// Buys the partner and looks at him through the manager. His brain and weapon are fetched afresh
// on each call, because a new partner may replace the one who died.
class HiredPartner : public Playthrough {
protected:
    static PartnerManager& Manager() { return *PartnerManager::inst; }
    static AIManager& Brain() { return *Manager().partner->Owner().Get<AIManager>(); }
    static int WeaponInHand() { return Manager().partner->curWeapon->w_actual->id; }
    // Inactive ones are included, so a spare partner who is merely hidden is counted too. The dead
    // are left out.
    static long CountPartners() {
        return std::ranges::count_if(FindAllByType<AIManager>(Inactive::Include), [](auto brain) {
            return brain->states->fraction == Fraction::Friend && !brain->dead;
        });
    }
    // The money is saved before the city is entered, so that it is there for the purchase. The
    // three seconds let the partner come up to the player on the road.
    void Hire() {
        save::kMoney.Set(400);
        EnterCity();
        Manager().BuyPartner();
        player.PlaceAt(places::OnRoad(-146, -3, 90));
        RunSeconds(3);
    }
};

// A saved level of 7 has no entry, so he starts from the lowest one with a pistol. Three presses
// make only two steps, for 900 and 2000, which leaves 7100 of the 10000; the third press costs
// nothing.
TEST_F(HiredPartner, LevelsFromAnUnusableSaveUpToTheTopAndNoFurther) {
    save::kPartnerLevel.Set(7);
    save::kMoney.Set(10000);
    EnterCity();
    EXPECT_EQ(WeaponInHand(), weapon_id::kPistol);
    for (int press = 0; press < 3; ++press) Manager().LevelUp();
    EXPECT_EQ(Money(), 10000 - 900 - 2000);
    EXPECT_EQ(save::kPartnerLevel.Get(), 2);
    EXPECT_EQ(WeaponInHand(), weapon_id::kAk47);
    EXPECT_EQ(Manager().costLevelUpText->GetText(), "Maximum");
    EXPECT_FALSE(Manager().levelBtn->IsInteractable());

    // A level that has no weapon gives the next one none.
    Manager().partnerLevel = 3;
    Manager().AddPartner();
    // Takes the expected message out of the log and checks that it came exactly once.
    EXPECT_EQ(log.Take("Don't have this level"), 1);
    EXPECT_EQ(CountPartners(), 1);
    EXPECT_EQ(Manager().partner->curWeapon->w_actual->id, weapon_id::kFists);
}

TEST_F(HiredPartner, OnlyOneEverWaitsAtTheSpot) {
    save::kPartnerLevel.Set(1);
    Hire();
    Kill(*Manager().partner);
    // Nobody may stand there after 29 seconds, and somebody must after 30.1, which pins the delay
    // to about half a minute.
    RunSeconds(29);
    EXPECT_EQ(CountPartners(), 0);
    RunSeconds(1.1f);
    EXPECT_EQ(CountPartners(), 1);
    // The newcomer has to be bought again, but he keeps the saved level, as his weapon shows.
    EXPECT_FALSE(Manager().purchased);
    EXPECT_EQ(WeaponInHand(), weapon_id::kScorp);

    // One is already waiting, so this call must not leave a second behind. The count at the end
    // would show it.
    Manager().AddPartner();
    Manager().RemovePartner(false);
    EXPECT_FALSE(Manager().buyArea->IsActive());
    Manager().AddPartner();
    EXPECT_EQ(CountPartners(), 1);
    EXPECT_TRUE(Manager().buyArea->IsActive());
}

// The flag tells a hit from a mere aim. The first hit sets the target, then four hits on the
// second man, each after an aim that must not count, leave it as it is. The fifth hit changes it.
TEST_F(HiredPartner, ChangesHisTargetOnEveryFifthHitOfThePlayer) {
    Hire();
    StatesManager& first = Bystander::StandAt({-120, 0, 0});
    StatesManager& second = Bystander::StandAt({-120, 0, 3});
    Hero().targetEvent.Raise(first, true);
    for (int hit = 0; hit < 4; ++hit) {
        Hero().targetEvent.Raise(second, false);
        Hero().targetEvent.Raise(second, true);
    }
    EXPECT_EQ(Brain().target, Ref<StatesManager>{first});
    Hero().targetEvent.Raise(second, true);
    EXPECT_EQ(Brain().target, Ref<StatesManager>{second});
}

TEST_F(HiredPartner, FightsOnWithinTenMetresAndThenDropsTheFightToCatchUp) {
    Hire();
    const Object& partner = Manager().partner->Owner();
    const Vec3 start = partner.Position();
    const auto movesOn = [&] { return Manager().partner->inp.moveAmount > 0; };
    StatesManager& enemy = Bystander::StandAt({-120, 0, 0});
    // Enough health to outlast the test, so the target is lost through distance and not through
    // the enemy's death.
    enemy.curHealth = 100000;
    Hero().targetEvent.Raise(enemy, true);

    // Seven metres from the partner: he stands his ground, and the enemy's falling health shows
    // that he goes on shooting.
    player.PlaceAt(places::OnRoad(start.x + 7, start.z, 90));
    RunSeconds(1);
    EXPECT_EQ(Brain().target, Ref<StatesManager>{enemy});
    EXPECT_FALSE(movesOn());
    EXPECT_LT(enemy.curHealth, 100000);

    // Twelve metres is beyond his limit of ten, and he must let the target go within two frames.
    player.PlaceAt(places::OnRoad(start.x + 12, start.z, 90));
    RunFrames(2);
    EXPECT_FALSE(Brain().target);
    EXPECT_TRUE(movesOn());
    // Without a fight he keeps within three metres.
    EXPECT_TRUE(RunUntil([&] { return !movesOn(); }, 5));
    EXPECT_LT(Distance(partner.Position(), player.Position()), 3.2f);
}

TEST_F(HiredPartner, ComesBackBesideThePlayerWhoDiedAtTheWheel) {
    Hire();
    Object& car = VehicleAt(places::kParkedCars[2]);
    player.PlaceAt(Beside(car, -3));
    player.Board(car);
    const Ref<StatesManager> partner = Manager().partner;
    // Makes sure that he rode along, as the death at the wheel would otherwise prove nothing about
    // a passenger.
    ASSERT_TRUE(partner->Owner().IsWithin(car));

    PlayerManager::inst->Death(false);
    RunSeconds(7);
    // The same partner must come back. A fresh one would mean that the purchase was lost with the
    // player's life.
    ASSERT_EQ(Manager().partner, partner);
    EXPECT_EQ(Brain().aiState, AIStates::follow);
    EXPECT_LT(Distance(partner->Owner().Position(), places::kHome.position), 3);
}

TEST_F(HiredPartner, IsAwayWhileThePlayerIsInATank) {
    save::kTank.Set(true);
    Hire();
    const Object& partner = Manager().partner->Owner();
    Object& tank = VehicleAt(places::kHomeTank);
    player.PlaceAt(Beside(tank, -4));
    player.Board(tank, tags::kTankHandle);
    // The tank has no place for him, so he is hidden until the player gets out and then appears
    // beside him.
    EXPECT_FALSE(partner.IsActive());

    player.GetOut();
    RunSeconds(1);
    EXPECT_TRUE(partner.IsActive());
    EXPECT_LT(Distance(partner.Position(), player.Position()), 3);
    // He listens to the player again.
    Hero().targetEvent.Raise(Bystander::StandAt({-120, 0, 0}), true);
    // The hit reaches him only if his link to the player's target event survived his absence.
    EXPECT_TRUE(Brain().target);
}

using PoliceSale = Playthrough;

TEST_F(PoliceSale, PaysOnceForACarAndNeverForAWreck) {
    EnterCity();
    const PoliceStationManager& station = *PoliceStationManager::instante;
    // A car has several colliders and each may enter the zone, but the payment of 1200 must come
    // only once.
    for (const Ref<Collider>& part : station.policeCars[1]->Owner().GetAllInChildren<Collider>())
        FindByType<PoliceTargetCollider>()->OnTriggerEnter(*part);
    EXPECT_EQ(Money(), 1200);

    Object& wrecked = station.policeCars[2]->Owner();
    // The car's parts are switched on and given a frame before the damage, so that it is a live
    // car that gets wrecked.
    wrecked.Get<CarEnable>()->Enable();
    RunFrames();
    wrecked.Get<AIVehicle>()->HitVehicle(100000, nullptr, Fraction::Enemy);
    EXPECT_EQ(Money(), 1200);
    // The sold car in slot 1 and the wreck in slot 2 are both recorded as gone, though only the
    // first brought money. The other two slots stay untouched.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(save::PoliceCarGone(slot).Get(), slot == 1 || slot == 2) << slot;
}

TEST_F(PoliceSale, WaitsForTheCarToSlowDownAndIgnoresAnotherMeanwhile) {
    EnterCity();
    const PoliceStationManager& station = *PoliceStationManager::instante;
    PoliceTargetCollider& spot = *FindByType<PoliceTargetCollider>();
    Object& fast = station.policeCars[1]->Owner();
    Object& other = station.policeCars[2]->Owner();
    for (Object* car : {&fast, &other}) car->Get<CarEnable>()->Enable();
    RunFrames();
    fast.Get<Body>()->SetVelocity(fast.Forward() * 15.0f);
    RunFrames();
    // Checks the set-up: at 10 or less the sale would go through at once and the wait would not be
    // tested.
    ASSERT_GT(fast.Get<CarController>()->Speed(), 10);

    spot.OnTriggerEnter(*fast.GetInChildren<Collider>());
    // The spot is still waiting for the first car, so this one must be neither paid for nor
    // remembered.
    spot.OnTriggerEnter(*other.GetInChildren<Collider>());
    RunFrames();
    EXPECT_EQ(Money(), 0);
    ASSERT_TRUE(RunUntil([] { return Money() > 0; }, 5));
    EXPECT_LE(fast.Get<CarController>()->Speed(), 10);
    EXPECT_EQ(Money(), 1200);
    EXPECT_FALSE(save::PoliceCarGone(2).Get());

    // With the first sale done the spot is free again, and the same car now brings the second
    // 1200.
    spot.OnTriggerEnter(*other.GetInChildren<Collider>());
    EXPECT_EQ(Money(), 2400);
}

}  // namespace
