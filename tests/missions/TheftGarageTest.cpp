/*
 * Checks a garage that buys stolen vehicles, the volumes that open doors for cars and the triggers
 * of a theft mission. A sale clears the stars at once, then pays, removes the vehicle, moves the
 * hero out and shuts the gate about a second later. The door tests call the enter, stay and exit
 * callbacks themselves with single parts of one car, because a car made of several colliders
 * enters and leaves piece by piece. In each of them the status of the vehicle decides whether it
 * counts.
 */
#include "game/HubTest.h"
#include "missions/garage/GarageDoor.h"
#include "missions/garage/MisTheftGateTrig.h"
#include "missions/garage/MisTheftSellTrig.h"
#include "missions/garage/TheftTimer.h"
#include "missions/garage/TriggerTheftCar.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/online/LocalGameServices.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "population/traffic/AIVehicle.h"
#include "services/social/GameServiceIds.h"
#include "services/social/SocialInstance.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Corvane;

/// A garage with its door, gate, sign and exit, beside the city's managers.
class TheftGarageTest : public HubTest {
protected:
    TheftGarageTest() {
        Build([this](Object& root) {
            Object& site = root.AddChild("Garage");
            garage = site.Add<TheftTimer>();
            // The tests read only the "up" parameter, so a controller with one state and no clip
            // will do.
            garage->door = site.AddChild("Door").Add<Animator>(
                MakeController({.parameters = {"up"}, .layers = {{.states = {{"Still"}}}}}));
            garage->boxGate = site.AddChild("Box gate");
            garage->triggerGate = site.AddChild("Gate");
            garage->canvas = site.AddChild("Sign");
            garage->textTimer = garage->canvas->AddChild("Time").Add<Text>();
            garage->canvas->SetActive(false);
            // A sale puts the hero at this spot, which the first test compares with his position.
            garage->playerPos = site.AddChild("Exit", Vec3{20, 0, 4});
        });
        profile->Init(true, false);
        RunFrames(2);
    }

    // A bare object without a vehicle component, which is all that SellCar needs in these tests.
    Object& Vehicle(std::string name) {
        return Build([](Object&) {}).AddChild(std::move(name));
    }

    /// A car of two solid parts and a door handle, driven by the player.
    struct Car {
        Ref<AIVehicle> vehicle;
        Ref<BoxCollider> front, back, handle;
    };
    static Car PlayerCar() {
        Object& root = Object::Create("Car");
        root.SetTag(tags::kVehicle);
        Car car{.vehicle = root.Add<AIVehicle>()};
        car.vehicle->vehicleStatus = VehicleStatus::Player;
        // With the component off, the status changes only when a test sets it.
        car.vehicle->SetEnabled(false);
        root.Add<Body>().SetGravity(false);
        car.front = root.AddChild("Bonnet").Add<BoxCollider>();
        car.back = root.AddChild("Boot").Add<BoxCollider>();
        car.handle = root.AddChild("Handle").Add<BoxCollider>();
        // A trigger collider, unlike the two solid parts, so that a test can show that it does not
        // open the gate.
        car.handle->SetTrigger(true);
        return car;
    }

    Ref<TheftTimer> garage;
};

TEST_F(TheftGarageTest, PaysOnceClearsTheStarsAndShutsForTheCooldown) {
    police->PlusStar(2);
    ASSERT_EQ(police->stars, 2);
    const Ref<Object> first = Vehicle("Stolen car");
    const Ref<Object> second = Vehicle("Second car");

    garage->SellCar(1, first);
    // The first sale is still under way, so this one is dropped: the second car survives and 1500
    // is paid, not 3000.
    garage->SellCar(1, second);
    EXPECT_EQ(police->stars, 0);
    EXPECT_TRUE(garage->sell);
    EXPECT_EQ(profile->money, 0);

    // The payment and everything after it wait about a second, which is why the money is still 0
    // just above.
    RunSeconds(1.1f);
    EXPECT_EQ(profile->money, 1500);
    // A Ref turns false once its object is destroyed, so these two lines tell which car was taken.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_NEAR(Distance(hero->Owner().Position(), Vec3{20, 0, 4}), 0, 0.01f);
    EXPECT_FALSE(garage->triggerGate->IsActive());
    EXPECT_TRUE(garage->boxGate->IsActive());
    EXPECT_FALSE(garage->door->GetBool("up"));
    EXPECT_EQ(save::kMoney.Get(), 1500);

    // After 1.3 seconds in all the sale is over and sell is clear again, so the garage accepts the
    // next vehicle.
    RunSeconds(0.2f);
    EXPECT_FALSE(garage->sell);
    garage->SellCar(0, second);
    RunSeconds(1.3f);
    EXPECT_EQ(profile->money, 3000) << "a later vehicle is bought";
}

TEST_F(TheftGarageTest, CountsASaleForGameServicesOnlyWhileTheyAreThere) {
    const TemporaryFolder folder;
    const auto client = std::make_shared<LocalGameServices>(folder.Path());
    GameServices::SetClient(client);
    garage->SellCar(1, Vehicle("Before the services"));
    // A client is set but nobody has signed in yet. The garage pays all the same and only the
    // count is left out.
    RunSeconds(1.5f);
    EXPECT_EQ(profile->money, 1500);
    EXPECT_EQ(save::kVehiclesSold.Get(), 0) << "Counted without game services";

    // Starting from 4 makes the next sale the fifth, so a count that began again at 1 would be
    // noticed.
    save::kVehiclesSold.Set(4);
    Object::Create("Services").Add<SocialInstance>().Init();
    // The sale has to wait until signing in is complete, or it would go uncounted like the first
    // one.
    RunSeconds(LocalGameServices::kSignInSeconds + 0.1f);
    ASSERT_TRUE(client->IsSignedIn());
    garage->SellCar(1, Vehicle("With the services"));
    // No time passes after SellCar, so the count, the leaderboard and the achievement are updated
    // inside the call, before the payment.
    EXPECT_EQ(save::kVehiclesSold.Get(), 5);
    EXPECT_EQ(client->BestScore(GameServiceIds::leaderboard_auto_theft_account), 5);
    EXPECT_EQ(client->Progress(GameServiceIds::achievement_auto_theft), 100);
}

TEST_F(TheftGarageTest, CountdownReadsMinutesAndSecondsThenReopens) {
    // Runs the countdown alone, without a sale. It starts at three minutes, and one frame later
    // the rest is cut down to 2:59.
    garage->Start(garage->Timer());
    RunFrames(1);
    EXPECT_TRUE(garage->canvas->IsActive());
    EXPECT_EQ(garage->textTimer->GetText(), "2:59");
    // The coming frame takes one step off, which leaves 59.5 and reads 0:59.
    garage->timer = 59.5f + Clock::kStepSeconds;
    RunFrames(1);
    EXPECT_EQ(garage->textTimer->GetText(), "0:59");

    // No sale has shut the gate here, so the test does it to see it come back. After 59.4 seconds
    // 0.1 is left; 0.3 more ends the countdown.
    garage->triggerGate->SetActive(false);
    RunSeconds(59.4f);
    EXPECT_FALSE(garage->triggerGate->IsActive());
    RunSeconds(0.3f);
    EXPECT_TRUE(garage->triggerGate->IsActive());
    EXPECT_FALSE(garage->canvas->IsActive());
    EXPECT_EQ(garage->timer, 0);
}

TEST_F(TheftGarageTest, GateFollowsThePartOfTheCarThatCameInLast) {
    auto& gate = garage->triggerGate->Add<TriggerTheftCar>();
    gate.tt = garage;
    const Car car = PlayerCar();
    const auto up = [&] { return garage->door->GetBool("up"); };

    gate.OnTriggerEnter(*car.handle);
    EXPECT_FALSE(up()) << "a door handle opened the gate";
    gate.OnTriggerEnter(*car.front);
    // The boot came in last, so it is the part that the gate now follows. The bonnet's exit is
    // ignored and the boot's exit shuts the door.
    gate.OnTriggerEnter(*car.back);
    EXPECT_TRUE(up());
    EXPECT_FALSE(garage->boxGate->IsActive());
    gate.OnTriggerExit(*car.front);
    EXPECT_TRUE(up()) << "the door shut on the part still in the gateway";
    gate.OnTriggerExit(*car.back);
    EXPECT_FALSE(up());
    EXPECT_TRUE(garage->boxGate->IsActive());

    // The player gets out while the car stands in the gateway.
    gate.OnTriggerEnter(*car.front);
    car.vehicle->vehicleStatus = VehicleStatus::EmptyOn;
    // No exit comes while the car stands still, so the stay callback has to notice that the player
    // is gone, shut the door and forget the vehicle.
    gate.OnTriggerStay(*car.front);
    EXPECT_FALSE(up());
    EXPECT_FALSE(gate.veh);

    // Nor does it open while a repeat mission runs.
    car.vehicle->vehicleStatus = VehicleStatus::Player;
    // The manager has to be in the scene before the next line can use inst.
    Build([](Object& root) { root.AddChild("Missions").Add<RepeatMissionManager>(); });
    RepeatMissionManager::inst->missionOn = true;
    gate.OnTriggerEnter(*car.front);
    EXPECT_FALSE(up());
}

TEST_F(TheftGarageTest, LockUpDoorOpensForThePlayersVehicleAloneAndShutsOnceItHasLeft) {
    Ref<GarageDoor> lockUp;
    Build([&](Object& root) {
        Object& volume = root.AddChild("Lock-up");
        // The source needs a clip to be playing at all, and a silent one is enough for the check
        // below.
        volume.Add<SoundSource>().SetClip(Silence(2));
        lockUp = volume.Add<GarageDoor>();
        lockUp->door = volume.AddChild("Door").Add<Animator>(
            MakeController({.parameters = {"up"}, .layers = {{.states = {{"Still"}}}}}));
    });
    const auto up = [&] { return lockUp->door->GetBool("up"); };
    const Car car = PlayerCar();
    Ref<BoxCollider> feet = hero->Owner().Add<BoxCollider>();

    lockUp->OnTriggerEnter(*feet);
    RunFrames(2);
    EXPECT_FALSE(up()) << "the hero on foot opened it";

    lockUp->OnTriggerEnter(*car.front);
    lockUp->OnTriggerEnter(*car.back);
    EXPECT_TRUE(up());
    EXPECT_TRUE(lockUp->source->IsPlaying());
    RunFrames(1);
    // One part leaves and another stays within the same step. The stay has to win, or the door
    // would drop on a long car.
    lockUp->OnTriggerExit(*car.front);
    lockUp->OnTriggerStay(*car.back);
    RunFrames(1);
    EXPECT_TRUE(up()) << "it shut on the part of the car still inside";
    // This time no part reports a stay, so one frame later the door shuts.
    lockUp->OnTriggerExit(*car.back);
    RunFrames(1);
    EXPECT_FALSE(up());
}

TEST_F(TheftGarageTest, AMissionsTheftTriggersCountOnlyTheCarThatThePlayerDrives) {
    Ref<RepeatMissionManager> runner;
    Ref<MisTheftGateTrig> gate;
    Ref<MisTheftSellTrig> sale;
    const Car car = PlayerCar();
    const Car other = PlayerCar();
    Build([&](Object& root) {
        runner = root.AddChild("Missions").Add<RepeatMissionManager>();
        gate = root.AddChild("Mission gate").Add<MisTheftGateTrig>();
        // The gate is tied to this one car, while the sale trigger is given no car to wait for.
        gate->car = car.vehicle->Owner();
        sale = root.AddChild("Mission sale").Add<MisTheftSellTrig>();
    });
    RunFrames();

    other.vehicle->vehicleStatus = VehicleStatus::AI;
    gate->OnTriggerEnter(*other.front);
    sale->OnTriggerEnter(*other.front);
    EXPECT_FALSE(gate->veh);
    EXPECT_FALSE(runner->trig) << "a car that nobody drives";
    other.vehicle->vehicleStatus = VehicleStatus::Player;
    // The player drives now, so only the gate's own choice of car can refuse this one.
    gate->OnTriggerEnter(*other.front);
    EXPECT_FALSE(gate->veh) << "the gate waits for its own car";

    gate->OnTriggerEnter(*car.front);
    // Nothing here links the sale trigger to the manager; it finds the manager itself and sets
    // trig on it.
    sale->OnTriggerEnter(*car.back);
    EXPECT_EQ(gate->veh, car.vehicle);
    EXPECT_TRUE(runner->trig);
    // Switching the object off and on again is enough to clear veh, so a reused gate does not
    // start with the car of the last run.
    gate->Owner().SetActive(false);
    gate->Owner().SetActive(true);
    EXPECT_FALSE(gate->veh) << "forgotten when the gate comes back";
}

}  // namespace
