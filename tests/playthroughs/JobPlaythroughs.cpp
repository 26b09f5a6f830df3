/*
 * Plays the taxi and cargo jobs from the offer to the pay, and the ways in which they end early:
 * leaving the cab, smashing the load and losing the passenger. A test boards the vehicle, accepts
 * with E, follows the ribbon to the stop zone and sounds the horn there, once to pick up and once
 * to deliver. The job state is read through Jobs(), so a vehicle must be boarded and a job
 * accepted before its passenger or cargo is looked at.
 */
#include "game/hub/GameManager.h"
#include "missions/jobs/Box.h"
#include "missions/jobs/MissionCargo.h"
#include "missions/jobs/MissionController.h"
#include "missions/jobs/MissionTaxi.h"
#include "missions/route/CarLine.h"
#include "platform/navigation/NavMesh.h"
#include "playthroughs/Jobs.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "population/brain/AIManager.h"
#include "vehicles/parts/CarComponents.h"

namespace {

using namespace Corvane;
using namespace jobs;
namespace places = content::places;

// Called ahead of EnterCity in each of the tests, so that the city is entered with both numbers at
// zero.
void LeaveOnlyTheRoute() {
    // So that the route is all that there is to mind.
    save::kTrafficVehicles.Set(0);
    save::kTrafficPeople.Set(0);
}

}  // namespace

TEST_F(Playthrough, TaxiJob) {
    LeaveOnlyTheRoute();
    EnterCity();
    Object& cab = VehicleAt(places::kParkedTaxi);
    player.PlaceAt(Beside(cab, -2.4f));
    ASSERT_NO_FATAL_FAILURE(player.Board(cab));
    ASSERT_TRUE(RunUntil([] { return Shown(Jobs().btnStartMission); }, 3)) << "No job offered";
    Photograph("taxi-offer");
    // The two frames let the game act on the key before the next line reads the result.
    const auto pressE = [&] {
        hands.Press(Key::E);
        RunFrames(2);
    };
    // An assertion that fails in here returns from the lambda alone, which is why the calls are
    // wrapped in ASSERT_NO_FATAL_FAILURE: that ends the test too.
    const auto soundHorn = [&] {
        ASSERT_TRUE(RunUntil([] { return Shown(Jobs().btnAction); }, 4))
            << "No horn in the stop zone at " << testing::PrintToString(player.Position());
        pressE();
    };

    const int before = Money();
    pressE();
    EXPECT_EQ(MessageOnScreen(), "Take the passenger");
    EXPECT_FALSE(Shown(Jobs().btnStartMission));
    const MissionTaxi& taxi = *Jobs().missionTaxi->Get<MissionTaxi>();
    ASSERT_TRUE(taxi.passenger);
    AIManager& passenger = *taxi.passenger->Get<AIManager>();
    EXPECT_LT(Distance(passenger.Owner().Position(), StopZone()), 6) << "He waits by the kerb";
    RunSeconds(1);
    Photograph("taxi-ribbon");

    ASSERT_NO_FATAL_FAILURE(DriveOntoRoad(player));
    ASSERT_NO_FATAL_FAILURE(FollowRibbon(player));
    Photograph("taxi-pick-up");
    ASSERT_NO_FATAL_FAILURE(soundHorn());
    const Object& seat = *cab.Get<CarComponents>()->sitPoint[2];
    ASSERT_TRUE(RunUntil([&] { return passenger.taxiStat == AITaxi::Sit; }, 20))
        << "The passenger never gets in";
    EXPECT_TRUE(passenger.Owner().IsWithin(seat));
    Photograph("taxi-passenger-aboard");

    ASSERT_NO_FATAL_FAILURE(FollowRibbon(player));
    ASSERT_NO_FATAL_FAILURE(soundHorn());
    // Four dollars a metre with the fraction cut off: 103.6 m would give 414.4 and so pay 414.
    const int fare = static_cast<int>(taxi.distance * 4);
    EXPECT_GT(fare, 400) << "A drop-off lies over 100 m from the pick-up";
    EXPECT_EQ(Money(), before + fare);
    EXPECT_EQ(MessageOnScreen(), fmt::format("Mission complete, {}$", fare));
    ASSERT_TRUE(RunUntil([&] { return !passenger.Owner().IsWithin(cab); }, 10))
        << "The passenger stays in the cab";
    Photograph("taxi-paid");

    // The next fare waits a quarter of a minute, and the label says so.
    ASSERT_TRUE(RunUntil([] { return Shown(Jobs().timerObj); }, 2));
    EXPECT_FALSE(Shown(Jobs().btnStartMission));
    // Seventeen seconds cover the wait of fifteen with a little to spare.
    ASSERT_TRUE(RunUntil([] { return Shown(Jobs().btnStartMission); }, 17));

    // Leaving the cab in the middle of a ride ends it.
    pressE();
    // A new ride has to be running, or getting out would have nothing to cancel.
    ASSERT_TRUE(Jobs().missionInProgress);
    player.GetOut();
    EXPECT_FALSE(Jobs().missionInProgress);
    EXPECT_EQ(MessageOnScreen(), "Mission canceled");
    EXPECT_FALSE(Jobs().stopPlace->IsActive());
    EXPECT_TRUE(Jobs().carLine->Band().vertices.empty()) << "The ribbon is taken away";
}

TEST_F(Playthrough, CargoJob) {
    LeaveOnlyTheRoute();
    EnterCity();
    Object& truck = VehicleAt(places::kParkedCargoTruck);
    player.PlaceAt(Beside(truck, -2.4f));
    ASSERT_NO_FATAL_FAILURE(player.Board(truck));
    ASSERT_TRUE(RunUntil([] { return Shown(Jobs().btnStartMission); }, 3)) << "No job offered";
    const auto pressE = [&] {
        hands.Press(Key::E);
        RunFrames(2);
    };
    const auto soundHorn = [&] {
        ASSERT_TRUE(RunUntil([] { return Shown(Jobs().btnAction); }, 4))
            << "No horn in the stop zone at " << testing::PrintToString(player.Position());
        pressE();
    };
    const MissionCargo& job = *Jobs().missionCargo->Get<MissionCargo>();

    const int before = Money();
    pressE();
    EXPECT_EQ(MessageOnScreen(), "Take the cargo");
    ASSERT_TRUE(job.cargo);
    // A handle of the test's own, which goes on naming this load whatever the job puts into its
    // cargo member later.
    const Ref<Object> load = job.cargo;
    EXPECT_LT(Distance(load->Position(), StopZone()), 6) << "It waits beside the bay";
    RunSeconds(1);
    Photograph("cargo-ribbon");

    ASSERT_NO_FATAL_FAILURE(DriveOntoRoad(player));
    // The two halves of FollowRibbon are called one by one here, to take a picture between them.
    ASSERT_NO_FATAL_FAILURE(DriveAlongRibbon(player));
    Photograph("cargo-near-bay");
    ASSERT_NO_FATAL_FAILURE(ParkInBay(player));
    Photograph("cargo-pick-up");
    ASSERT_NO_FATAL_FAILURE(soundHorn());
    EXPECT_FALSE(load->IsActive()) << "It is loaded";

    ASSERT_NO_FATAL_FAILURE(FollowRibbon(player));
    ASSERT_NO_FATAL_FAILURE(soundHorn());
    const int pay = static_cast<int>(job.distance * 4);
    EXPECT_GT(pay, 400);
    EXPECT_EQ(Money(), before + pay);
    EXPECT_EQ(MessageOnScreen(), fmt::format("Mission complete, {}$", pay));
    const std::vector<Ref<Box>> delivered = FindAllByType<Box>();
    ASSERT_EQ(delivered.size(), 1u) << "The load is set down, and the loaded one gone";
    EXPECT_LT(Distance(delivered[0]->Owner().Position(), StopZone()), 6);
    Photograph("cargo-delivered");

    // The next load: he runs into it, which smashes it, and the next job waits half a minute.
    ASSERT_TRUE(RunUntil([] { return Shown(Jobs().btnStartMission); }, 17));
    pressE();
    ASSERT_TRUE(job.cargo);
    const Ref<Object> next = job.cargo;
    ASSERT_NO_FATAL_FAILURE(DriveAlongRibbon(player));
    // A point three metres beyond the load, on the level line from the driver through it, so that
    // he runs into it instead of stopping at it. With the load 10 metres ahead he steers for a
    // point 13 metres ahead.
    const Vec3 through =
        next->Position() + Normalize(Level(next->Position() - player.Position())) * 3.0f;
    player.DriveTo(through, 5, 1.5f);
    Photograph("cargo-smash");
    ASSERT_TRUE(RunUntil([&] { return !next; }, 2)) << "The load is not smashed";
    EXPECT_FALSE(Jobs().missionInProgress);
    // Still the sum from the first delivery: a smashed load brings neither pay nor a fine.
    EXPECT_EQ(Money(), before + pay);
    player.Stop();
    ASSERT_TRUE(RunUntil([] { return Shown(Jobs().timerObj); }, 1));
    // Matches 0:20 to 0:29, which tells this longer wait from the quarter of a minute that follows
    // a finished job.
    EXPECT_THAT(VisibleTexts(), testing::Contains(testing::StartsWith("0:2")));
    Photograph("cargo-smashed");
}

TEST_F(Playthrough, TaxiPassengerLostOnTheWayToTheCab) {
    LeaveOnlyTheRoute();
    EnterCity();
    Object& cab = VehicleAt(places::kParkedTaxi);
    player.PlaceAt(Beside(cab, -2.4f));
    ASSERT_NO_FATAL_FAILURE(player.Board(cab));
    ASSERT_TRUE(RunUntil([] { return Shown(Jobs().btnStartMission); }, 3));
    hands.Press(Key::E);
    RunFrames(2);
    const MissionTaxi& taxi = *Jobs().missionTaxi->Get<MissionTaxi>();
    ASSERT_TRUE(taxi.passenger);
    AIManager& passenger = *taxi.passenger->Get<AIManager>();
    ASSERT_NO_FATAL_FAILURE(DriveOntoRoad(player));
    ASSERT_NO_FATAL_FAILURE(FollowRibbon(player));
    ASSERT_TRUE(RunUntil([] { return Shown(Jobs().btnAction); }, 4));
    hands.Press(Key::E);
    RunFrames(2);
    // The case under test needs him walking: once he sat in the cab, the blast would meet another
    // state.
    ASSERT_EQ(passenger.taxiStat, AITaxi::ToCar) << "He is on his way to the door";

    // A blast in the street kills him before he is in: the cab, held for him, is free again.
    passenger.states->ExplosionHit(1000, Fraction::Enemy, StatesManager::ExplosFrom::Ground, true);
    // Gives the job time to notice the death before it is asked.
    RunFrames(2);
    EXPECT_FALSE(Jobs().missionInProgress);
    // Hardly any time has passed since the failure, so a value above 29 means that a wait of half
    // a minute has just begun.
    EXPECT_GT(Jobs().Cooldown(), 29);
    // While the hero sits in the cab he is part of its tree, so the root above him is the car.
    const Object& car = player.Hero().Owner().Root();
    // Twenty-five metres straight ahead show that the cab answers to the driver again.
    ASSERT_NO_FATAL_FAILURE(player.DriveTo(car.Position() + Level(car.Forward()) * 25.0f, 6, 4));
}
