/*
 * Plays the streets from the hero's side: he steals a car, draws a four-star police response and
 * loses it, then watches ordinary traffic and walkers for minutes on end. Each test sets its
 * stored values before EnterCity, then finds people and vehicles through the street helpers, acts
 * with player and hands, and lets game time run until the world answers. Those helpers look at the
 * city afresh on each call, so their lists are asked for again whenever time has passed. The star
 * count held by PoliceManager ties the tests together, as crimes raise it, police arrive by it and
 * hiding brings it down.
 */
#include <map>
#include <set>

#include "character/control/CameraHandler.h"
#include "content/city/plan/Plan.h"
#include "game/map/Minimap.h"
#include "platform/input/InputFeed.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "playthroughs/Street.h"
#include "population/police/PoliceManager.h"
#include "population/spawning/DestroyGameObject.h"
#include "support/AnalyticsWatch.h"
#include "vehicles/cars/CarController.h"

namespace {

using namespace Corvane;
using namespace content::places;
using testing::Contains;

void KeepTheStreetsBusy() {
    save::kTrafficPeople.Reset();
    save::kTrafficVehicles.Reset();
}

int Stars() {
    return PoliceManager::inst->stars;
}

float Speed(const AIVehicle& vehicle) {
    return Length(vehicle.rb->Velocity());
}

/// A car that is under way along a street, with nothing ahead of it for a long stretch.
Ref<AIVehicle> CarOnAnOpenRoad() {
    for (const Ref<AIVehicle>& car : street::Traffic()) {
        const Object& body = car->Owner();
        // True within one degree of a multiple of 90. A yaw of 359.5 gives 404.5, which wraps to
        // 44.5 and ends as -0.5, so it passes; a yaw of 44 ends as 44 and does not.
        const bool straight = std::abs(Repeat(body.EulerAngles().y + 45, 90) - 45) < 1;
        if (car->carCon && straight && Speed(*car) > 5 &&
            !Physics::SphereCast(body.Position() + kUp * 1.5f + body.Forward() * 6.0f, 1,
                                 body.Forward(), 120, MaskOf(layers::kDefault, layers::kVehicles)))
            return car;
    }
    // An empty result only means that no car fits in this frame; Carjack asks again until one
    // does.
    return {};
}

TEST_F(Playthrough, Carjack) {
    save::kTrafficPeople.Set(10);
    save::kTrafficVehicles.Set(2);
    EnterCity();
    const AnalyticsWatch analytics;
    GameManager& hub = *GameManager::instance;

    // He steps into the road, and the driver stops for him.
    Ref<AIVehicle> taken;
    // The assignment inside the test keeps the very car that ended the wait.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(taken = CarOnAnOpenRoad()); }, 60));
    Object& car = taken->Owner();
    // The test's driving heeds no traffic.
    hub.maxVehicles = 1;
    // The limit is lowered first, so that the cars sent back to their pool here are not made up
    // for by new ones.
    for (const Ref<AIVehicle>& other : street::Traffic()) {
        if (other != taken) other->Owner().Get<DestroyGameObject>()->Pooling();
    }
    // Both are taken while the driver is still at the wheel: the direction serves again for the
    // drive after the theft, and the driver is no longer an occupant by then.
    const Vec3 ahead = Normalize(Level(car.Forward()));
    const Ref<AIManager> driver = taken->Occupants().at(0)->Get<AIManager>();
    player.PlaceAt({car.Position() + ahead * 16.0f, car.EulerAngles().y + 180});
    ASSERT_TRUE(RunUntil([&] { return Speed(*taken) < 0.1f; }, 6));
    EXPECT_EQ(Hero().curHealth, Hero().maxHealth);

    player.PlaceAt(Beside(car, -2.5f));
    ASSERT_NO_FATAL_FAILURE(player.ReachFor(car));
    ASSERT_TRUE(RunUntil([&] { return driver->carStat == AICarStatus::Pulled; }, 4));
    EXPECT_EQ(Hero().curState, CharState::car);
    EXPECT_EQ(taken->vehicleStatus, VehicleStatus::EmptyOn);
    EXPECT_EQ(car.Get<DestroyGameObject>()->dis, 22500);
    RunSeconds(0.6f);
    Photograph("carjack");

    ASSERT_TRUE(RunUntil([&] { return hub.Car_UI->IsActive() && driver->fear; }, 8));
    EXPECT_EQ(taken->vehicleStatus, VehicleStatus::Player);
    EXPECT_FALSE(hub.TPS_UI->IsActive());
    EXPECT_TRUE(Minimap::isQuarn);
    EXPECT_FALSE(driver->Owner().Parent());
    // What a robbed driver does depends on his temper: a shooter turns on the thief, anybody else
    // runs.
    EXPECT_EQ(driver->aiState,
              driver->aiAgressive == AIAgressive::shooter ? AIStates::shoot : AIStates::run);
    EXPECT_EQ(Stars(), 0) << "Nobody minds the theft";

    // The target lies 60 metres on, yet the stored figure is expected to read 50, so it is not the
    // exact length of the drive.
    ASSERT_NO_FATAL_FAILURE(player.DriveTo(car.Position() + ahead * 60.0f));
    EXPECT_EQ(save::kMetresDriven.Get(), 50);

    // Somebody crosses right in front of him.
    const Ref<AIManager> victim = street::Walkers().at(0);
    // Compared as a difference, since other deaths may have been counted since the watch began.
    const int deathsBefore = analytics.Count("people_death");
    victim->navAgent->Warp(car.Position() + car.Forward() * 7.0f);
    player.Hold({Key::W}, 0.9f);
    ASSERT_TRUE(victim->dead);
    EXPECT_EQ(analytics.Count("people_death"), deathsBefore + 1);
    EXPECT_EQ(Stars(), 1);

    player.Stop();
    ASSERT_TRUE(RunUntil([] { return !street::Officers().empty(); }, 8));
    const Ref<AIManager> officer = street::Officers().front();
    EXPECT_FALSE(officer->dgo->myBody->IsVisible());
    RunFrames(2);
    EXPECT_THAT(Minimap::Inst()->police, Contains(Ref<Object>{officer->Owner()}));

    ASSERT_NO_FATAL_FAILURE(player.GetOut());
    EXPECT_EQ(taken->vehicleStatus, VehicleStatus::EmptyOn);
    EXPECT_TRUE(hub.TPS_UI->IsActive());
    EXPECT_FALSE(Minimap::isQuarn);

    // The star stays for as long as he is seen, and for fifteen seconds more.
    ASSERT_TRUE(RunUntil([] { return !street::Officers().empty(); }, 8));
    // Asked for again, because the nearest officer may be another one by now.
    const Ref<AIManager> witness = street::Officers().front();
    player.PlaceAt(street::Behind(*witness));
    ASSERT_TRUE(RunUntil([&] { return witness->vision; }, 12));
    player.PlaceAt(kHotelRoof);
    // The two waits stand on either side of the fifteen seconds: at 14 the star must still be
    // there, at 15.5 it must be gone.
    RunSeconds(14);
    EXPECT_EQ(Stars(), 1);
    RunSeconds(1.5f);
    EXPECT_EQ(Stars(), 0);
    EXPECT_THAT(Minimap::Inst()->police, testing::IsEmpty());
}

TEST_F(Playthrough, FourStars) {
    constexpr int kHealth = 50000;
    constexpr content::Place kCrossroads = OnLand(-182, 10, 90);
    KeepTheStreetsBusy();
    Own(weapon_id::kM16, 900);
    save::HealthMax().Set(kHealth);
    save::Health().Set(kHealth);
    EnterCity();
    const GameManager& hub = *GameManager::instance;
    hands.Press(Key::Tab);
    for (const char* name : {"Light", "Carbine"}) {
        RunSeconds(0.4f);
        hands.Tap(*FindOnScreen(name));
    }

    // The force and the weapon of everyone who has fired at him.
    std::set<std::pair<int, int>> shooters;
    // Notes each shooter as a pair of force and weapon id. The set is never emptied during the
    // test.
    Hero().targetEvent.Add(Hero(), [&](StatesManager& other, bool fromPlayer) {
        if (!fromPlayer)
            shooters.emplace(other.aiManager->hashPolice, other.curWeapon->w_actual->id);
    });
    // Fires at the victims until the star count is exactly the one asked for, in up to 30 rounds
    // of 3 seconds. The victims come as a function, called every frame, because the dead drop out
    // of the list. Whatever the outcome, he ends at the crossroads, so the next stage starts from
    // the same place.
    const auto killUntil = [&](int stars, auto victims) {
        hands.Hold(Key::MouseRight);
        for (int round = 0; round < 30; ++round) {
            if (RunUntil([&] { return street::FireAt(victims()), Stars() == stars; }, 3)) break;
            // He goes after whoever stays out of sight.
            const auto left = victims();
            // Somebody who belongs to a vehicle is not followed.
            if (!left.empty() && !left.front()->m_AIVehicle)
                player.PlaceAt(street::Behind(*left.front()));
        }
        // FireAt may return with the trigger still down, so it is let go here.
        hands.Lift(Key::MouseLeft);
        hands.Lift(Key::MouseRight);
        player.PlaceAt(kCrossroads);
        return Stars() == stars;
    };
    const auto crewGetsOut = [&](int force) {
        // A police vehicle of this force that has stopped and is empty shows that its crew is on
        // foot.
        const auto parked = [force](const AIVehicle& vehicle) {
            return vehicle.policeAI && vehicle.hashPolVehicle == force && vehicle.stop &&
                   vehicle.Occupants().empty();
        };
        return RunUntil([&] { return !street::All<AIVehicle>(parked).empty(); }, 90);
    };
    // The pair may have been noted before the call, but the loss of health has to come after it.
    const auto isShotAtBy = [&](int force, int weapon) {
        const int health = Hero().curHealth;
        return RunUntil(
            [&] {
                return shooters.contains({force, weapon}) && Hero().curHealth < health;
            },
            60);
    };

    ASSERT_TRUE(killUntil(1, street::Walkers));
    EXPECT_TRUE(isShotAtBy(1, weapon_id::kPistol));

    ASSERT_TRUE(killUntil(2, street::Officers));
    EXPECT_TRUE(crewGetsOut(2));
    EXPECT_TRUE(isShotAtBy(2, weapon_id::kPistol));

    ASSERT_TRUE(killUntil(3, street::Officers));
    ASSERT_TRUE(killUntil(4, street::Officers));
    EXPECT_EQ(save::kKills.Get(), 0) << "Counted without game services";
    // At four stars the limits for ordinary people and vehicles are zero; they return once the
    // stars are gone.
    EXPECT_EQ(hub.maxHumans, 0);
    EXPECT_EQ(hub.maxVehicles, 0);

    // The army comes once he has left the others behind.
    player.PlaceAt(OnLand(-278, 10, 270));
    EXPECT_TRUE(crewGetsOut(3));
    EXPECT_TRUE(isShotAtBy(3, weapon_id::kM16));
    Photograph("four-stars");

    player.PlaceAt(kHotelRoof);
    RunSeconds(9);
    // Each count is checked before its wait. From his arrival on the roof that means four stars at
    // 9 seconds, three at 19, two at 29, one at 44 and none at 47.
    for (const auto [stars, seconds] : {std::pair{4, 10.f}, {3, 10.f}, {2, 15.f}, {1, 3.f}}) {
        EXPECT_EQ(Stars(), stars);
        RunSeconds(seconds);
    }
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(hub.maxHumans, save::kTrafficPeople.fallback);
    EXPECT_EQ(hub.maxVehicles, save::kTrafficVehicles.fallback);

    player.PlaceAt(kBeach);
    RunSeconds(5);
    EXPECT_EQ(PoliceManager::inst->curPolice, 0);
    EXPECT_EQ(PoliceManager::inst->curPoliceCars, 0);
}

TEST_F(Playthrough, Traffic) {
    constexpr int kSeconds = 600;
    constexpr int kLongestWaitSeconds = 45;
    KeepTheStreetsBusy();
    EnterCity();
    const GameManager& hub = *GameManager::instance;
    const content::city::Plan& plan = content::city::CityPlan();

    // Consecutive seconds at a standstill, by object id. One sample in motion sets the count back
    // to zero, and a count of 45 fails the test.
    std::map<int, int> secondsStanding;
    float vehicles = 0, moving = 0, offRoad = 0, vehiclesNear = 0, walkersNear = 0;
    float walkers = 0, strolling = 0, jaywalking = 0;
    for (int second = 0; second < kSeconds; ++second) {
        RunSeconds(1);
        for (const Ref<AIVehicle>& vehicle : street::Traffic()) {
            const Object& body = vehicle->Owner();
            const Vec3 at = body.Position();
            SCOPED_TRACE(fmt::format("{} at {}, {} after {} s", body.Name(), at.x, at.z, second));
            int& standing = secondsStanding[body.Id()];
            standing = Speed(*vehicle) < 0.5f ? standing + 1 : 0;
            ASSERT_LT(standing, kLongestWaitSeconds);
            ASSERT_LT(Angle(body.Up(), kUp), 45);
            ASSERT_EQ(vehicle->Occupants().size(), 1u);
            ++vehicles;
            moving += standing == 0;
            offRoad += !plan.IsOnRoad({at.x, at.z}, 1);
            vehiclesNear += street::MetresFromPlayer(*vehicle) < 100;
        }
        for (const Ref<AIManager>& walker : street::Walkers()) {
            const Vec3 at = walker->Owner().Position();
            ++walkers;
            strolling += Length(walker->states->rigid->Velocity()) > 0.5f;
            jaywalking += plan.IsOnRoad({at.x, at.z});
            walkersNear += street::MetresFromPlayer(*walker) < 60;
        }
        // The hub's own count must agree with the vehicles found, police cars left out.
        ASSERT_EQ(hub.currentVehicles, std::ssize(street::Traffic()));
    }
    // Shares are per sighting, while the near counts are averages per second. With no sightings at
    // all a share is 0/0, which fails either comparison.
    EXPECT_GT(moving / vehicles, 0.8f);
    EXPECT_LT(offRoad / vehicles, 0.01f);
    EXPECT_GT(vehiclesNear / kSeconds, 2);
    EXPECT_GT(walkersNear / kSeconds, 2.5f);
    EXPECT_GT(strolling / walkers, 0.9f);
    EXPECT_LT(jaywalking / walkers, 0.25f);
    EXPECT_EQ(Stars(), 0);
}

TEST_F(Playthrough, SomebodyIsAheadOfWhoeverKeepsWalking) {
    constexpr int kGlances = 60;
    KeepTheStreetsBusy();
    EnterCity();
    player.PlaceAt(OnLand(-183, -250, 0));
    int withCompany = 0;
    for (int glance = 0; glance < kGlances; ++glance) {
        player.HeadFor({-183, 0, 280}, 2);
        // A glance counts once however many walkers are visible, so more than 30 of the 60 need
        // somebody in view.
        withCompany += std::ranges::any_of(street::Walkers(), [](const Ref<AIManager>& walker) {
            return walker->dgo->myBody->IsVisible();
        });
    }
    // He set out from -250, so this proves that he really covered the street and did not get
    // stuck.
    ASSERT_GT(player.Position().z, 0);
    EXPECT_GT(withCompany, kGlances / 2);
}

}  // namespace
