// The helicopter, the tanks and the boats.

#include "character/control/CameraHandler.h"
#include "character/projectiles/MoverBullet.h"
#include "content/vehicles/Craft.h"
#include "game/hub/GameManager.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Text.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "support/AnalyticsWatch.h"
#include "vehicles/boat/BoatController.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/helicopter/HelicopterController.h"
#include "vehicles/tank/Tank.h"
#include "vehicles/tank/TankController.h"

namespace {

using namespace content;
using namespace Corvane;

// The turn in degrees that would bring the object's heading onto the point, with height ignored. A
// positive result calls for E in Pilot::FlyTo and a negative one for Q.
float DegreesTo(Vec3 point, const Object& from) {
    return DeltaAngle(from.EulerAngles().y,
                      ToEuler(LookRotation(Level(point - from.Position()))).y);
}

/// Flies with the keys, one frame at a time, by what a person sees: where the helicopter is, and
/// how it moves.
class Pilot {
public:
    explicit Pilot(HelicopterController& helicopter) : helicopter(helicopter) {}

    // Sets only the two climb keys, while FlyTo sets only the turn and forward keys, so both can
    // be called in the same frame. Call it once a frame, because the change in climb is measured
    // from one call to the next.
    void HoldHeight(float height) {
        const float climb = Velocity().y;
        // Adds sixty times the last frame's change, which at 60 frames a second forecasts the
        // climb one second ahead. The exchange returns the old climb and stores the new one for
        // the next call.
        const float coming = climb + (climb - std::exchange(lastClimb, climb)) * 60;
        // The climb to aim for shrinks as the height is approached. At 50 for a wanted 70 it is 20
        // * 0.4 = 8, while at 40 the 12 is cut to 10.
        const float wanted = Clamp((height - Position().y) * 0.4f, -5, 10);
        // Within 0.3 of the wanted climb neither key is held, which keeps the two from alternating
        // every frame.
        InputFeed::SetKey(Key::Space, coming < wanted - 0.3f);
        InputFeed::SetKey(Key::LeftControl, coming > wanted + 0.3f);
    }

    /// True once it hovers over `point`.
    bool FlyTo(Vec3 point) {
        const float left = Length(Level(point - Position()));
        const float speed = Length(Level(Velocity()));
        const float turning = Degrees(helicopter.HelicopterModel->AngularVelocity().y);
        // Takes off the turn of the next quarter second, so that the key is released early. At 10
        // degrees off and turning towards it at 40 a second, the error is already 0.
        const float error = DegreesTo(point, helicopter.Owner()) - turning * 0.25f;
        const bool there = left < 8;
        InputFeed::SetKey(Key::Q, !there && error < -3);
        InputFeed::SetKey(Key::E, !there && error > 3);
        // Flies forward only when roughly facing the point, and lets go in time to slow down: at
        // 30 metres a second W is released 60 metres out.
        InputFeed::SetKey(Key::W, !there && std::abs(error) < 20 && left > 2 * speed);
        // Being near is not enough. All three keys are up inside the 8 metres, and it must have
        // slowed below 1 before this is true.
        return there && speed < 1;
    }

private:
    Vec3 Position() const { return helicopter.Owner().Position(); }
    Vec3 Velocity() const { return helicopter.HelicopterModel->Velocity(); }

    HelicopterController& helicopter;
    float lastClimb = 0;
};

/// Moves the mouse a part of the way that brings the gun onto `point`. True when it is on it.
bool LayGun(const Tank& tank, Vec3 point) {
    // The barrel points against the object's forward axis, hence the minus.
    const Vec3 now = ToEuler(LookRotation(-tank.MainGun->Forward()));
    const Vec3 wanted = ToEuler(LookRotation(point - tank.MainGun->Position()));
    const Vec2 error{DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x)};
    // The move is in proportion to the error, so it gets smaller as the gun closes in. It has to
    // be called repeatedly, and the result below tells of the error before this move.
    InputFeed::MouseMove(Vec2{0}, error * 2.0f);
    return Length(error) < 0.2f;
}

Ref<Tank> TankAt(const Place& place) {
    return VehicleAt<Tank>(place).Get<Tank>();
}

// Returns a reference that turns false when the helicopter is destroyed, which the tests use to
// tell a crash.
Ref<HelicopterController> BoardHelicopter(Player& player) {
    Object& helicopter = VehicleAt<HelicopterController>(places::kHelipad);
    player.PlaceAt(Beside(helicopter, -6));
    player.Board(helicopter, tags::kHelicHandle);
    return helicopter.Get<HelicopterController>();
}

// Moves the tank from its place at home to where the test needs it. The callers set save::kTank
// before EnterCity.
Ref<Tank> BoardOwnTank(Player& player, const Place& parkedAt) {
    const Ref<Tank> tank = TankAt(places::kHomeTank);
    // The given place is on the ground, so the pose is raised by the ride height to keep the tank
    // from starting inside it.
    tank->Owner().SetWorldPose(
        {parkedAt.position + kUp * craft::kOwnTankRideHeight, parkedAt.Rotation()});
    player.PlaceAt(Beside(tank->Owner(), -5));
    player.Board(tank->Owner(), tags::kTankHandle);
    return tank;
}

}  // namespace

TEST_F(Playthrough, Helicopter) {
    EnterCity();
    const Ref<HelicopterController> helicopter = BoardHelicopter(player);
    player.Hold({Key::W, Key::E}, 2);
    EXPECT_LT(Distance(helicopter->Owner().Position(), places::kHelipad.position), 0.2f)
        << "On the ground only the engine works";

    constexpr float kOverTheRoofs = 70;
    Pilot pilot{*helicopter};
    const auto height = [&] { return helicopter->Owner().Position().y; };
    // The comma runs the pilot on every check and then yields only the height as the condition.
    ASSERT_TRUE(RunUntil([&] { return pilot.HoldHeight(kOverTheRoofs), height() > 60; }, 15));
    EXPECT_NEAR(std::stof(GameManager::instance->heightText->GetText()), height(), 1.5f);

    const Vec3 meadow = places::kGunshipSite.position;
    ASSERT_TRUE(RunUntil([&] { return pilot.HoldHeight(kOverTheRoofs), pilot.FlyTo(meadow); }, 35));
    // The pilot's keys stay as it last set them, so Space must be lifted or it could work against
    // the descent.
    hands.Lift(Key::Space);
    hands.Hold(Key::LeftControl);
    // Also stops when the helicopter is gone, so that a crash is reported by the next line and not
    // as a timeout.
    ASSERT_TRUE(RunUntil([&] { return !helicopter || helicopter->IsOnGround; }, 20));
    ASSERT_TRUE(helicopter) << "Holding the key down is a safe way to land";
    RunSeconds(2);
    hands.Lift(Key::LeftControl);
    // LeftControl was held for two more seconds on the ground, by which time the engine must have
    // stopped.
    EXPECT_EQ(helicopter->EngineForce(), 0);

    player.GetOut();
    RunSeconds(1);
    EXPECT_EQ(helicopter->mHealth, helicopter->health);
    EXPECT_LT(Distance(player.Position(), meadow), 12);
    EXPECT_TRUE(GameManager::instance->TPS_UI->IsActive());
}

TEST_F(Playthrough, HelicopterFlownIntoATowerKillsItsPilot) {
    EnterCity();
    const Ref<HelicopterController> helicopter = BoardHelicopter(player);
    player.Hold({Key::Space}, 4);
    Pilot pilot{*helicopter};
    const Vec3 tower = places::kTowerRoofs[13].position;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The loss is checked first because the pilot holds a plain reference to the
            // controller, which must not be used once that is destroyed. The goal lies 80 metres
            // beyond the tower, since FlyTo lets go of W as it nears its goal and would arrive
            // slowly at the tower itself.
            return !helicopter || (pilot.HoldHeight(50), pilot.FlyTo(tower + kForward * 80.0f));
        },
        40));
    // The wait above also ends well if the pilot reaches the goal unharmed, so the crash needs its
    // own check.
    EXPECT_FALSE(helicopter);
    EXPECT_TRUE(Hero().states.isDead);
    EXPECT_TRUE(GameManager::instance->playerCamera->IsEnabled());

    // The pilot's last keys are still down and would otherwise steer the hero once he is alive
    // again.
    InputFeed::ReleaseAll();
    ASSERT_TRUE(RunUntil([&] { return !Hero().states.isDead; }, 15));
    RunSeconds(2);
    EXPECT_EQ(Hero().curState, CharState::normal);
    EXPECT_FALSE(GameManager::instance->Heli_UI->IsActive());
}

TEST_F(Playthrough, ShellingTheParkedHelicopterLeavesTheTanksCameraOn) {
    save::kTank.Set(true);
    EnterCity();
    const Ref<Object> helicopter = VehicleAt<HelicopterController>(places::kHelipad);
    const Ref<Tank> tank = BoardOwnTank(player, places::kRingsSite);
    // Laid before firing, as the trigger is then held for a second without any correction.
    ASSERT_TRUE(RunUntil([&] { return LayGun(*tank, helicopter->Position() + kUp); }, 3));
    player.Hold({Key::MouseLeft}, 1);
    EXPECT_FALSE(helicopter);
    EXPECT_FALSE(Hero().states.isDead);
    EXPECT_TRUE(GameManager::instance->vehicleCamera->IsEnabled());
    EXPECT_FALSE(GameManager::instance->playerCamera->IsEnabled());
}

TEST_F(Playthrough, Tank) {
    save::kTank.Set(true);
    EnterCity();
    AnalyticsWatch analytics;
    // Across the street from the depot's gate, with a kerb to climb.
    const Ref<Tank> tank = BoardOwnTank(player, places::OnRoad(288, 186, 0));
    hands.Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return tank->Owner().Position().z > 275; }, 11));
    hands.Lift(Key::W);
    // Taking off the ride height gives the ground under the tank, which must be the land above the
    // kerb and not the street.
    EXPECT_NEAR(tank->Owner().Position().y - craft::kOwnTankRideHeight, city::kLandHeight, 0.1f);
    // Three presses show that the choice goes round between two guns. The fight below is fought
    // with gun 1, where this ends.
    for (const int gun : {1, 0, 1}) {
        player.Hold({Key::Tab}, 0.2f);
        RunFrames(2);
        EXPECT_EQ(tank->CurrentWeapon, gun);
    }

    const Ref<Tank> first = TankAt(places::kDepotTanks[1]);
    ASSERT_TRUE(RunUntil([&] { return tank->mHealth < tank->health; }, 6)) << "They shoot back";
    for (const Ref<Tank> guard : {first, TankAt(places::kDepotTanks[2])}) {
        // Copied while the guard exists, because the gun is still being laid on this point in the
        // check where the guard turns out to be gone.
        const Vec3 turret = guard->Turret->Position();
        ASSERT_TRUE(RunUntil([&] { return LayGun(*tank, turret); }, 3));
        hands.Hold(Key::MouseLeft);
        // Keeps correcting the aim while firing, so that movement of the tank does not carry the
        // gun off the target.
        ASSERT_TRUE(RunUntil([&] { return LayGun(*tank, turret), !guard; }, 8));
        hands.Lift(Key::MouseLeft);
    }
    EXPECT_EQ(analytics.Count("Destroy_battle_tank"), 2);
    player.GetOut();
    EXPECT_LT(Distance(player.Position(), tank->Owner().Position()), 4);

    // The second had moved up among its siblings when it was destroyed.
    Relaunch();
    EnterCity();
    std::vector<bool> standing;
    for (const Object* guard : FindByName("Depot tanks")->Children())
        standing.push_back(guard->IsActive());
    // The guards at 1 and 2 were destroyed and must stay gone after the restart, while the one at
    // 0 was left alone and must still stand.
    EXPECT_THAT(standing, testing::ElementsAre(true, false, false));
}

TEST_F(Playthrough, TankCrushesCars) {
    save::kTank.Set(true);
    EnterCity();
    const Ref<Object> car = VehicleAt(places::kParkedCargoTruck);
    // Starts 20 metres from the truck with heading 0, so W alone drives straight into it.
    const Ref<Tank> tank = BoardOwnTank(player, {car->Position() - kForward * 20.0f, 0});
    hands.Hold(Key::W);
    EXPECT_TRUE(RunUntil([&] { return !car; }, 5));
    EXPECT_EQ(tank->mHealth, tank->health);
}

TEST_F(Playthrough, SinkingTankPutsItsDriverOutBesideIt) {
    save::kTank.Set(true);
    EnterCity();
    const Ref<Tank> tank = BoardOwnTank(player, places::kBeach);
    hands.Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Hero().curState != CharState::car; }, 20));
    EXPECT_LT(Distance(player.Position(), tank->Owner().Position()), 4);
    // The link between driver and tank has two ends, and both must be cleared.
    EXPECT_FALSE(Hero().Owner().Get<TankController>()->TargetTank);
    EXPECT_FALSE(tank->DriveVehicle);
    // W is still held from the drive, so he goes on into deeper water by himself.
    EXPECT_TRUE(RunUntil([&] { return Hero().states.isSwiming; }, 3));
}

TEST_F(Playthrough, Boat) {
    EnterCity();
    Object& boat = VehicleAt<BoatController>(places::kMoorings[0]);
    player.PlaceAt({{468, -1.1f, -20}, 90});
    player.Board(boat, tags::kBoatHandle);

    player.Hold({Key::W}, 10);
    EXPECT_GT(boat.Position().x - places::kMoorings[0].position.x, 110);
    EXPECT_EQ(boat.Get<BoatController>()->state, BoatState::Run);

    player.Hold({Key::W, Key::D}, 1.7f);
    // The boat set out at about 90 degrees, so 1.7 seconds of D must bring it round by roughly a
    // quarter turn.
    EXPECT_NEAR(boat.EulerAngles().y, 180, 20);

    RunSeconds(5);
    const Vec3 stopped = boat.Position();
    player.Hold({Key::S}, 6);
    // Measured in the boat's own axes, where negative z is astern whichever way it ended up
    // facing.
    EXPECT_LT(boat.ToLocalDirection(boat.Position() - stopped).z, -5) << "It goes astern";

    RunSeconds(4);
    player.GetOut();
    const Vec3 moored = boat.Position();
    RunSeconds(2);
    // Compared exactly, without a tolerance: a boat that has been left may not drift at all.
    EXPECT_EQ(boat.Position(), moored);
    EXPECT_LT(Distance(player.Position(), moored), 1.5f);
    EXPECT_FALSE(Hero().states.isSwiming) << "He stands in the cockpit";
}

TEST_F(Playthrough, BoatBouncesOffEveryShore) {
    EnterCity();
    Object& boat = VehicleAt<BoatController>(places::kMoorings[0]);
    player.PlaceAt({{468, -1.1f, -20}, 90});
    player.Board(boat, tags::kBoatHandle);
    hands.Hold(Key::W);
    for (float bearing = 0; bearing < 360; bearing += 30) {
        const Quat outwards = Euler(0, bearing, 0);
        // Puts the boat 640 metres out on this bearing, facing the middle. At 90 it starts at x
        // 640 with heading 270. W stays down for all twelve runs.
        boat.SetWorldPose({outwards * Vec3{0, city::kSeaLevel, 640}, outwards * Euler(0, 180, 0)});
        RunSeconds(25);
        // Looks down from 100 metres above the boat. Anything hit on the default layer lies over
        // it, which means that it has gone beneath the land.
        const auto ground =
            Physics::Raycast(boat.Position() + kUp * 100.0f, -kUp, 100, MaskOf(layers::kDefault));
        EXPECT_FALSE(ground) << "Under the land, coming from " << bearing;
        // Shows that it really came in from 640. A boat that never moved would pass the check
        // above.
        EXPECT_LT(Length(boat.Position()), 600);
    }
}

TEST_F(Playthrough, TankIsDrivenAimedAndFiredByTwoThumbs) {
    save::kTank.Set(true);
    EnterCity();
    const Ref<Tank> tank = BoardOwnTank(player, places::kTanksSite);

    // Finger 0 drives and finger 1 fires and aims, and neither is lifted, so all three actions
    // must work at once.
    hands.Hold(*FindOnScreen("Stick"), 0);
    hands.Slide({0, 80}, 0);
    hands.Hold(*FindOnScreen("FireTank"), 1);
    hands.Slide({-100, 0}, 1, 30);
    EXPECT_TRUE(RunUntil([] { return bool{FindByType<MoverBullet>()}; }, 2));
    RunSeconds(1.5f);
    EXPECT_GT(tank->Owner().Position().z - places::kTanksSite.position.z, 10);
    // The angle is relative to the turret's parent, so turning the whole tank does not count as
    // aiming.
    EXPECT_LT(Tank::CheckAngle(tank->Turret->LocalEuler().y), -10);
}
