/*
 * Plays three stretches of city life through key presses, walking and driving: a fight with a
 * street gang, hiring a partner who then follows, rides and shoots, and selling a police car.
 * Weapons, armour and money that a test needs are set before EnterCity, and input then alternates
 * with stretches of running time. The order inside a test matters, because later checks build on
 * the money, the position and the drawn weapon that earlier steps have left.
 */
#include "game/map/Minimap.h"
#include "game/pickups/Item.h"
#include "platform/physics/Physics.h"
#include "playthroughs/Bystander.h"
#include "playthroughs/Gangland.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceManager.h"
#include "population/police/PoliceStationManager.h"
#include "support/AnalyticsWatch.h"
#include "vehicles/parts/CarComponents.h"

namespace {

using namespace Corvane;
namespace places = content::places;

// The caller passes in its own way of waiting, since this free function has no fixture to run the
// game with. The waits are needed because each name is looked up and dereferenced at once, so it
// has to be on the screen by then.
void DrawCarbine(Hands& hands, const std::function<void(float)>& wait) {
    hands.Press(Key::Tab);
    wait(0.2f);
    for (const char* name : {"Light", "Carbine"}) {
        hands.Click(*FindOnScreen(name));
        wait(0.4f);
    }
}

Vec3 ChestOf(const Component& person) {
    return person.Owner().Position() + kUp;
}

TEST_F(Playthrough, Gang) {
    const content::Place& park = places::kGangSpots[3];
    Own(weapon_id::kM16, 200);
    save::Armor().Set(50);
    EnterCity();
    DrawCarbine(hands, [&](float seconds) { RunSeconds(seconds); });
    EXPECT_THAT(Gangsters(), testing::IsEmpty());

    // From afar they show on the map, and stay at their posts.
    player.PlaceAt(InFrontOf(park, 26));
    // Three seconds at 26 metres show that they really hold their posts; it is the approach to 16
    // metres further down that sets them off.
    RunSeconds(3);
    const auto gang = Gangsters();
    ASSERT_EQ(gang.size(), 3u);
    for (const Ref<AIManager>& member : gang) {
        EXPECT_EQ(member->aiState, AIStates::stay);
        EXPECT_TRUE(Minimap::Inst()->IconOf(member->Owner()));
    }

    // The lookout sees him, and all of them open fire.
    player.HeadFor(InFrontOf(park, 16).position, 6);
    RunSeconds(0.6f);
    for (const Ref<AIManager>& member : gang) EXPECT_EQ(member->aiState, AIStates::shoot);
    // His armour was set to 50, so anything lower means that a shot has reached him.
    EXPECT_TRUE(RunUntil([&] { return Hero().curArmor < 50; }, 8));
    Photograph("gang-fight");

    hands.Hold(Key::MouseRight);
    // At most 40 bursts of a quarter of a second, ten seconds of fire, so a gang that cannot be
    // beaten fails the assertion below instead of holding up the run.
    for (int burst = 0; burst < 40 && !Gangsters().empty(); ++burst) {
        // The list is made anew for each burst, so the aim passes to the next living member as
        // soon as the front one is dead.
        player.AimAt(ChestOf(*Gangsters().front()));
        player.Hold({Key::MouseLeft}, 0.25f);
    }
    hands.Lift(Key::MouseRight);
    ASSERT_THAT(Gangsters(), testing::IsEmpty());
    ASSERT_FALSE(Hero().states.isDead);
    EXPECT_FALSE(PoliceManager::IsWanted());
    // The list from before the fight still holds the dead, whom Gangsters() no longer returns, so
    // the missing icon can be checked on one of them.
    EXPECT_FALSE(Minimap::Inst()->IconOf(gang.front()->Owner()));

    for (const Ref<Item>& loot : FindAllByType<Item>()) {
        // The list was made before the walking began, so a Ref may have gone empty by the time its
        // turn comes.
        if (loot && loot->destroy && loot->item == Items::money)
            player.HeadFor(loot->Owner().Position(), 10, 0.3f);
    }
    EXPECT_EQ(Money(), 150);

    // Once he has been away there is a new gang.
    player.PlaceAt(places::kHome);
    RunSeconds(2);
    player.PlaceAt(InFrontOf(park, 26));
    EXPECT_EQ(Gangsters().size(), 3u);
}

TEST_F(Playthrough, Partner) {
    Own(weapon_id::kM16, 60);
    // Enough for both prices on the panel: E takes 900 and leaves 500, Enter takes 400 and leaves
    // 100. The try at Level up falls in between, while 500 is too little for it.
    save::kMoney.Set(1400);
    EnterCity();
    DrawCarbine(hands, [&](float seconds) { RunSeconds(seconds); });
    const PartnerManager& manager = *PartnerManager::inst;
    StatesManager& partner = *manager.partner;
    const auto gap = [&] { return Distance(partner.Owner().Position(), player.Position()); };
    EXPECT_TRUE(Minimap::Inst()->IconOf(partner.Owner()));

    player.WalkTo(InFrontOf(places::kPartner, 4));
    player.HeadFor(manager.buyArea->Position(), 2);
    ASSERT_TRUE(FindOnScreen("Partner panel"));
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"400 $", "900 $"}));
    hands.Press(Key::E);
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(partner.curWeapon->w_actual->id, weapon_id::kScorp);
    hands.TapText("Level up");
    RunSeconds(0.5f);
    EXPECT_EQ(MessageOnScreen(), "No money");
    EXPECT_EQ(save::kPartnerLevel.Get(), 1);
    Photograph("partner-panel");
    hands.Press(Key::Enter);
    EXPECT_EQ(Money(), 100);
    EXPECT_FALSE(FindOnScreen("Partner panel"));
    EXPECT_FALSE(manager.cam->IsActive());

    // He follows, and sits beside the driver.
    Object& car = VehicleAt(places::kHomeCar);
    player.WalkTo(Beside(car, -3));
    EXPECT_TRUE(RunUntil([&] { return gap() < 3.2f; }, 3)) << gap();
    Photograph("partner-follows");
    player.Board(car);
    EXPECT_EQ(partner.Owner().Parent(), car.Get<CarComponents>()->sitPoint[1]);
    player.DriveTo({-150, 0, 2}, 6);
    player.DriveTo({-120, 0, -3});
    player.Stop();
    Photograph("partner-rides");
    player.GetOut();
    // While he rides he is a child of the seat, so an empty parent is the sign that he has got
    // out.
    ASSERT_TRUE(RunUntil([&] { return !partner.Owner().Parent(); }, 3));
    // Measured in the car's own space, so it tells on which side he stands whichever way the car
    // has come to rest.
    EXPECT_GT(car.ToLocalPoint(partner.Owner().Position()).x, 1);
    EXPECT_TRUE(Minimap::Inst()->IconOf(partner.Owner()));

    // One hit of the player's sets him on somebody, whom he finishes off.
    player.WalkTo(places::OnRoad(-132, 0, 270));
    RunSeconds(2);
    const StatesManager& victim = Bystander::StandAt({-142, 0, 0});
    hands.Hold(Key::MouseRight);
    RunSeconds(0.6f);
    player.AimAt(ChestOf(victim));
    hands.Press(Key::MouseLeft);
    hands.Lift(Key::MouseRight);
    // Hurt but far from dead: the single shot has landed, and as the player fires no more, the
    // death awaited below has to be the partner's work.
    ASSERT_THAT(victim.curHealth, testing::AllOf(testing::Gt(50), testing::Lt(100)));
    RunSeconds(1);
    Photograph("partner-shoots");
    EXPECT_TRUE(RunUntil([&] { return victim.states.isDead; }, 10)) << victim.curHealth;
}

TEST_F(Playthrough, PoliceCarSale) {
    EnterCity();
    // Has to exist before the sale for the event to be counted at the end.
    const AnalyticsWatch analytics;
    const PoliceStationManager& station = *PoliceStationManager::instante;
    // Casts a line from two metres behind the gate to two metres in front, moved by one along x
    // and one up; no hit on the default layer means that the way is open. Each call asks the world
    // anew, so the gate needs time to move before a check.
    const auto gateway = [] {
        return !Physics::Linecast(InFrontOf(places::kPoliceGate, -2).position + Vec3{1, 1, 0},
                                  InFrontOf(places::kPoliceGate, 2).position + Vec3{1, 1, 0},
                                  MaskOf(layers::kDefault));
    };

    // The gate does not open for someone on foot.
    player.PlaceAt(InFrontOf(places::kPoliceGate, -10));
    // Not arriving is the wanted result here.
    EXPECT_FALSE(player.HeadFor(places::kPoliceSaleSpot.position, 4));
    EXPECT_FALSE(gateway());

    // Held as a Ref because the sold car is taken away later, and the test waits for this handle
    // to go empty.
    const Ref<Object> car = VehicleAt(places::kPoliceSaleCars[0]);
    player.PlaceAt(Beside(*car, -3));
    EXPECT_FALSE(station.sellTarget->IsActive());
    player.Board(*car);
    EXPECT_TRUE(station.sellTarget->IsActive());
    EXPECT_TRUE(Minimap::Inst()->IconOf(station.sellTarget));

    // The way round to the gate, corner by corner. A leg that fails ends the test, as the next one
    // would set out from the wrong place.
    for (const Vec3 corner : {Vec3{231, 0, 102}, {284, 0, 94}, {288, 0, 6}, {262, 0, -1}})
        ASSERT_NO_FATAL_FAILURE(player.DriveTo(corner, 8));
    player.DriveTo(places::kPoliceGate.position, 5, 3);
    Photograph("sale-gate");
    // Halts five metres behind the sale spot, so that the open gate and the empty purse can be
    // checked before W carries the car on into the sale.
    player.DriveTo(InFrontOf(places::kPoliceSaleSpot, -5).position, 9, 2);
    EXPECT_TRUE(gateway());
    EXPECT_EQ(Money(), 0);
    hands.Hold(Key::W);
    ASSERT_TRUE(RunUntil([] { return Money() > 0; }, 4));
    hands.Lift(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Hero().curState == CharState::normal; }, 4));
    RunSeconds(1);
    Photograph("sale-done");
    EXPECT_EQ(Money(), 1200);
    EXPECT_EQ(analytics.Count("Sell_police_car"), 1);
    EXPECT_TRUE(car->Get<CarComponents>()->block);
    EXPECT_FALSE(station.sellTarget->IsActive());

    // The gate shuts behind him, and the yard is cleared for the next car.
    EXPECT_TRUE(gateway());
    player.WalkTo(InFrontOf(places::kPoliceGate, -11));
    RunSeconds(1);
    EXPECT_FALSE(gateway());
    player.PlaceAt(places::OnRoad(200, 0, 270));
    EXPECT_TRUE(RunUntil([&] { return !car; }, 2));

    Relaunch();
    EnterCity();
    // One fewer than the table lists: the sold car stays away after a relaunch, and the money has
    // been kept.
    EXPECT_EQ(FindAllByType<PoliceCarForSale>().size(), std::size(places::kPoliceSaleCars) - 1);
    EXPECT_EQ(Money(), 1200);
}

}  // namespace
