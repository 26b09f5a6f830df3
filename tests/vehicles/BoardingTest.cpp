/*
 * Plays out boarding, leaving, damage, repair and the vehicle cameras in a city without traffic.
 * Most tests park a vehicle on one fixed spot and put the player beside it. From there they either
 * walk him through the whole boarding, or use FastIn and FastOut to skip it when only the ride
 * matters. Results are read from the hero's state, the boarding component, the game manager and
 * the stored values. As the spot is shared, tests that park several vehicles clear each one away
 * before the next.
 */
#include "content/vehicles/Fleet.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/wheels/CarCamera.h"
#include "playthroughs/Bystander.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "population/police/PoliceLight.h"
#include "population/police/PoliceManager.h"
#include "population/spawning/Headcount.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/boarding/DriveVehicle.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/damage/CarHeal.h"
#include "vehicles/damage/CarRepairManager.h"
#include "vehicles/parts/BikeComponents.h"
#include "vehicles/parts/CarComponents.h"
#include "vehicles/tank/Tank.h"
#include "vehicles/tank/TankController.h"

namespace {

using namespace Corvane;
using content::CarKind;
using content::fleet::Use;
using Vehicle = DriveVehicle::Vehicle;

/// The rules of boarding and of vehicle damage, on the empty street in front of home.
class Boarding : public Playthrough {
protected:
    static constexpr Vec3 kStreet{-140, 0, 0};

    Boarding() {
        // Both counts are stored before the city loads, so that it comes up with empty streets.
        save::kTrafficVehicles.Set(0);
        save::kTrafficPeople.Set(0);
        EnterCity();
        boarding = DriveVehicle::OfPlayer();
    }

    Object& Park(const Recipe& recipe) {
        Object& vehicle = Object::Spawn(recipe, kStreet, Euler(0, 90, 0));
        // Half a second for the vehicle to settle on its wheels before the player is placed by it.
        RunSeconds(0.5f);
        player.PlaceAt(Beside(vehicle, -3));
        return vehicle;
    }
    Object& ParkCar(CarKind kind = CarKind::Saloon) {
        return Park(content::fleet::Car(kind, Use::Parked));
    }

    /// No more of a tank than boarding touches, in the air above the street.
    static Tank& AddBareTank() {
        const Recipe recipe{"Tank", [](Object& root) {
                                // Kinematic, so that the tank hangs where it is spawned instead of
                                // falling.
                                root.Add<Body>().SetKinematic(true);
                                root.Add<SoundSource>();
                                auto& tank = root.Add<Tank>();
                                tank.Turret = root.AddChild("Turret");
                                tank.MainGun = tank.Turret->AddChild("Gun");
                                tank.sitPoint = root.AddChild("Seat");
                                tank.exitPoint = root.AddChild("Exit", kRight * 3.0f);
                            }};
        return *Object::Spawn(recipe, {-120, 5, 0}).Get<Tank>();
    }

    Ref<DriveVehicle> boarding;
};

// He first leaves a car, then a tank, then nothing, so a vehicle remembered from an earlier ride
// would show in where he ends up.
TEST_F(Boarding, FastOutLeavesByTheVehicleThatHeIsInNow) {
    Object& car = ParkCar();
    boarding->FastIn(Vehicle::Car, car);
    boarding->FastOut();
    EXPECT_THAT(player.Position(),
                IsNear(car.Get<CarComponents>()->doors[0].exit->Position(), 0.01f));
    EXPECT_FALSE(car.Get<CarController>()->engineRunning);

    // Halfway into the fade of leaving a tank.
    boarding->blackPanel = Object::Create("Fade").Add<Image>();
    Tank& tank = AddBareTank();
    boarding->FastIn(Vehicle::Tank, tank.Owner());
    // Clearing the flag starts the slow way out. A quarter of a second later the fade is still on,
    // and FastOut has to finish the job at once: he stands at the tank's exit, with the panel, the
    // tank's link to him, the controller's target and the tank camera all cleared.
    GameManager::tank = false;
    RunSeconds(0.25f);
    ASSERT_TRUE(boarding->blackPanel->Owner().IsActive());
    boarding->FastOut();
    EXPECT_THAT(player.Position(), IsNear(tank.exitPoint->Position(), 0.01f));
    EXPECT_FALSE(boarding->blackPanel->Owner().IsActive());
    EXPECT_FALSE(tank.DriveVehicle);
    EXPECT_FALSE(Hero().Owner().Get<TankController>()->TargetTank);
    EXPECT_FALSE(GameManager::instance->vehicleCamera->tankCam);

    player.PlaceAt(content::places::kHome);
    // In no vehicle now, so this call must leave him where he stands.
    boarding->FastOut();
    EXPECT_THAT(player.Position(), IsNear(content::places::kHome.position, 0.1f));
}

TEST_F(Boarding, ABikeThrowsItsRiderOffUnderWater) {
    Object& bike = Park(content::fleet::Bike(Use::Parked));
    // Makes sure that the bike is handled without a car controller.
    ASSERT_FALSE(bike.Get<CarController>());
    boarding->FastIn(Vehicle::Bike, bike);
    // One unit above the surface, so that he is still riding after the first three frames and is
    // thrown only once the bike has gone under.
    bike.SetPosition(content::places::OnWater(60, -480, 0).position + kUp);
    RunFrames(3);
    EXPECT_EQ(Hero().curState, CharState::car);
    ASSERT_TRUE(RunUntil([&] { return Hero().curState != CharState::car; }, 3));
    // It falls a sixth of a metre in a step, and two steps may have passed since it went under.
    const float depth = content::city::kSeaLevel - bike.Get<Body>()->WorldCentreOfMass().y;
    EXPECT_GT(depth, 0);
    // Two steps of a sixth of a metre make about 0.33, which leaves a little room below the limit.
    EXPECT_LT(depth, 0.4f);
}

TEST_F(Boarding, HeGivesUpOnACarThatGetsAway) {
    Object& car = ParkCar();
    player.ReachFor(car);
    // Out of reach while he is still on his way to the door.
    car.Move(car.Forward() * 25.0f);
    RunSeconds(2.5f);
    // He keeps trying at 2.5 seconds and has given up by 3.2, so the time limit lies between the
    // two.
    EXPECT_EQ(Hero().curState, CharState::car);
    RunSeconds(0.7f);
    EXPECT_EQ(Hero().curState, CharState::normal);
    EXPECT_FALSE(GameManager::driving);

    // A mark to detect a lasting link: if he were still bound to the car, FastOut would change its
    // status.
    car.Get<AIVehicle>()->vehicleStatus = VehicleStatus::EmptyOff;
    boarding->FastOut();
    EXPECT_EQ(car.Get<AIVehicle>()->vehicleStatus, VehicleStatus::EmptyOff) << "Still bound";
    // Giving up must not spoil the car for him, so he goes back and boards it normally.
    player.PlaceAt(Beside(car, -3));
    player.Board(car);
}

TEST_F(Boarding, AnOpenDoorDoesNotPutHimOnTheDriversLap) {
    Object& car = ParkCar();
    CarComponents& parts = *car.Get<CarComponents>();
    // With the door open from the start, nothing but the occupied seat can hold him back.
    parts.doors[0].open = true;
    Object& driver = parts.sitPoint[0]->AddChild("Driver");
    player.ReachFor(car);
    RunSeconds(4);
    // Four seconds on, he still waits at the open door and has not been attached to the seat.
    EXPECT_EQ(boarding->playerCarStatus, PlayerCarStatus::OpenDoor);
    EXPECT_FALSE(Hero().Owner().Parent());

    // The seat is free once it has no child, and he then sits down without a new key press.
    driver.DestroyNow();
    EXPECT_TRUE(RunUntil([&] { return boarding->playerCarStatus == PlayerCarStatus::Sit; }, 3));
}

TEST_F(Boarding, APoliceCarIsCountedOutOnceAndItsLightGoesOffWithHim) {
    Object& car = ParkCar(CarKind::Police);
    car.Get<AIVehicle>()->policeAI = true;
    PoliceManager::inst->curPoliceCars = 2;
    Headcount::Join(car, Headcount::Of::PoliceCars);
    for (int ride = 0; ride < 2; ++ride) {
        ASSERT_NO_FATAL_FAILURE(player.Board(car));
        // The count must read 2 on both rides; taking the car out again on the second would leave
        // 1.
        EXPECT_EQ(PoliceManager::inst->curPoliceCars, 2);
        // L switches the light on during each ride, so that getting out has something to switch
        // off.
        hands.Press(Key::L);
        EXPECT_TRUE(car.Get<CarComponents>()->policeLight->work);
        player.GetOut();
        EXPECT_FALSE(car.Get<CarComponents>()->policeLight->work);
    }
}

// Records the leg bones for 90 frames of getting out of each vehicle, then checks two things: no
// knee bends backwards, and no foot slides while it is planted.
TEST_F(Boarding, GettingOutHeSetsHisFeetOnTheStreetAndTheyStayThere) {
    std::vector<std::pair<std::string, Recipe>> vehicles{
        {"bike", content::fleet::Bike(Use::Parked)}};
    for (const CarKind kind : {CarKind::Compact, CarKind::Saloon, CarKind::Coupe, CarKind::Van})
        vehicles.emplace_back(fmt::format("car {}", static_cast<int>(kind)),
                              content::fleet::Car(kind, Use::Parked));
    for (const auto& [name, vehicle] : vehicles) {
        SCOPED_TRACE(name);
        Object& car = Park(vehicle);
        ASSERT_NO_FATAL_FAILURE(player.Board(car));
        // Waits until drivingTimer has run out before F asks him to get out.
        RunSeconds(GameManager::instance->drivingTimer + 0.2f);
        hands.Press(Key::F);
        std::array<std::vector<Vec3>, 2> toes;
        int backwardKnees = 0;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            const Vec3 forward = YawOnly(Hero().Owner().Rotation()) * kForward;
            for (const platform::Side side : {platform::Side::Left, platform::Side::Right}) {
                // Takes the left-hand bone and gives its counterpart on the side in question.
                const auto bone = [&](platform::Bone left) {
                    return Hero().anim->GetBone(OnSide(side, left))->Position();
                };
                toes[side == platform::Side::Left ? 0 : 1].push_back(
                    bone(platform::Bone::LeftToes));
                // A bent knee lies ahead of the line from hip to ankle, never behind it.
                const Vec3 hip = bone(platform::Bone::LeftThigh);
                const Vec3 along = Normalize(bone(platform::Bone::LeftFoot) - hip);
                const Vec3 knee = bone(platform::Bone::LeftShin) - hip;
                // The part of the knee's offset that stands square to the line from hip to ankle,
                // which shows which way the leg bends.
                const Vec3 out = knee - along * Dot(knee, along);
                // Bends of up to 2 cm are too slight to judge. Beyond that, a knee counts as
                // backwards when over half of its offset points against his facing: with an offset
                // of 0.10, pointing 0.06 back counts and 0.04 does not.
                if (Length(out) > 0.02f && Dot(out, forward) < -0.5f * Length(out)) ++backwardKnees;
            }
        }
        // He must be out by now, or the path would not cover the whole movement.
        ASSERT_NE(Hero().curState, CharState::car);
        EXPECT_EQ(backwardKnees, 0) << "frames of a knee bent backwards";
        for (const std::vector<Vec3>& path : toes) {
            // Down on the street, or on a footing just above it, a foot that neither rises nor
            // falls keeps still while the rest of him comes out.
            const float street = std::ranges::min(path, {}, [](Vec3 at) { return at.y; }).y;
            float fastest = 0;
            for (size_t i = 1; i < path.size(); ++i) {
                // Skips pairs of frames in which the foot is more than 5 cm up, or rises or falls
                // by more than 2 mm, as it is then stepping and may move.
                if (std::max(path[i].y, path[i - 1].y) > street + 0.05f ||
                    std::abs(path[i].y - path[i - 1].y) > 0.002f)
                    continue;
                // Level drops the height, leaving only the slide along the ground.
                fastest = std::max(fastest, Length(Level(path[i] - path[i - 1])));
            }
            // Distance per frame divided by the step's length gives metres per second.
            EXPECT_LT(fastest / Clock::kStepSeconds, 1.2f);
        }
        // The next vehicle is parked on the same spot.
        car.DestroyNow();
        RunSeconds(1);
    }
}

// Destroys the vehicle at four stages, from standing at the door to riding, and expects the same
// from each: he dies, comes back at home, and is free to board again in the next case.
TEST_F(Boarding, HeDiesWithHisVehicleAtAnyStageAndCanDriveAgain) {
    struct Case {
        const char* name;
        Recipe vehicle;
        float secondsAfterPress;
    };
    const Recipe car = content::fleet::Car(CarKind::Saloon, Use::Parked);
    for (const Case& c :
         {Case{"at the door", car, 0.1f}, Case{"climbing in", car, 1.2f}, Case{"driving", car, 4},
          Case{"riding", content::fleet::Bike(Use::Parked), 4}}) {
        SCOPED_TRACE(c.name);
        Object& vehicle = Park(c.vehicle);
        ASSERT_NO_FATAL_FAILURE(player.ReachFor(vehicle));
        // Counted from the moment he starts to reach for the vehicle: 0.1 seconds leaves him at
        // the door, 1.2 catches him climbing in, and 4 has him under way.
        RunSeconds(c.secondsAfterPress);
        // Far more damage than any of these vehicles can take, so a single hit destroys it.
        vehicle.Get<VehicleHit>()->HitVehicle(1e6f, nullptr, Fraction::Enemy, true);
        RunFrames(2);
        ASSERT_TRUE(Hero().states.isDead);
        // Neither the camera on foot nor the one for vehicles may stay on while he is dead.
        EXPECT_FALSE(GameManager::instance->cam->IsOn());
        EXPECT_FALSE(GameManager::instance->vehicleCamera->IsEnabled());
        RunSeconds(1.5f);
        Photograph(fmt::format("death-{}", c.name));

        ASSERT_TRUE(RunUntil([&] { return !Hero().states.isDead; }, 5));
        RunSeconds(1);
        EXPECT_THAT(player.Position(), IsNear(content::places::kHome.position, 0.2f));
        // He must not come back still attached to the seat of the wreck.
        EXPECT_FALSE(Hero().Owner().Parent());
        EXPECT_FALSE(GameManager::instance->Car_UI->IsActive());
        // A wreck may or may not be left by now; if it is, it would stand where the next vehicle
        // is parked.
        if (const Ref<Object> wreck = FindByName("Wreck")) wreck->DestroyNow();
    }
}

TEST_F(Boarding, AnExplosionFadesToHalfAtItsEdgeAndHappensOnce) {
    Object& car = ParkCar();
    player.PlaceAt(content::places::kHome);
    AIVehicle& status = *car.Get<AIVehicle>();
    status.explsRadius = 15;
    std::vector<Ref<StatesManager>> people;
    // Halfway out, just inside the radius of 15, and just outside it.
    for (const float metres : {7.5f, 14.95f, 15.5f}) {
        people.emplace_back(Bystander::StandAt(car.Position() + kRight * metres));
        people.back()->curHealth = 100;
        // No armour, so that the whole loss shows in the health.
        people.back()->curArmor = 0;
    }
    // The first hit uses up the car's full health and sets off the explosion. The second strikes
    // what is left, and must not set off another.
    for (int hit = 0; hit < 2; ++hit) {
        car.Get<VehicleHit>()->HitVehicle(status.health, nullptr, Fraction::Friend, false);
    }
    // The losses are 52.5 halfway, 30 at the edge and nothing beyond. A second explosion would
    // double them, leaving 40 instead of 70 at the edge.
    EXPECT_NEAR(people[0]->curHealth, 47.5f, 0.5f);
    EXPECT_EQ(people[1]->curHealth, 70);
    EXPECT_EQ(people[2]->curHealth, 100);
}

TEST_F(Boarding, AFreeRepairWaitsForThePlayersOwnVehicle) {
    Object& car = ParkCar();
    AIVehicle& status = *car.Get<AIVehicle>();
    car.Get<VehicleHit>()->HitVehicle(status.health / 2, nullptr, Fraction::Enemy, false);
    const Ref<Object> pickup = FindByType<CarHeal>()->Owner();
    const Vec3 home = pickup->Position();
    pickup->SetPosition(car.Position() + kUp * 0.5f);
    RunFrames(3);
    // The pickup touches the car, but nobody is driving it, so the damage stays and the pickup is
    // not used up.
    EXPECT_EQ(status.mHealth, status.health / 2);

    // Taken away before he gets in, so that bringing it back makes a new contact.
    pickup->SetPosition(home);
    boarding->FastIn(Vehicle::Car, car);
    RunFrames(3);
    pickup->SetPosition(car.Position() + kUp * 0.5f);
    RunFrames(3);
    EXPECT_EQ(status.mHealth, status.health);
    // The reference turns empty once the pickup has been destroyed.
    EXPECT_FALSE(pickup);
}

TEST_F(Boarding, ARepairPointChargesOnceAndComesBackAfterAMinute) {
    Object& car = ParkCar();
    boarding->FastIn(Vehicle::Car, car);
    AIVehicle& status = *car.Get<AIVehicle>();
    // One trip to the repair point and back to the street with the car nearly wrecked; true if it
    // came back whole. Driving away matters, as each visit has to be a new arrival.
    const auto visit = [&] {
        status.mHealth = 1;
        for (const Vec3 place : {content::places::kRepairPoints[0].position, kStreet}) {
            car.SetPosition(place);
            RunFrames(3);
        }
        return status.mHealth == status.health;
    };
    const int cost = FindByType<CarRepairManager>()->cost;
    // Brings the balance to one short of the price, whatever it was: the amount is added, so a
    // negative one takes money away.
    PlayerManager::inst->TakeMoney(cost - 1 - Money());
    EXPECT_FALSE(visit());
    // Now twice the price, enough for exactly two repairs.
    PlayerManager::inst->TakeMoney(cost + 1);
    EXPECT_TRUE(visit());
    EXPECT_EQ(Money(), cost);
    RunSeconds(59);
    // There is money enough, but the minute since the last repair is not over.
    EXPECT_FALSE(visit());
    RunSeconds(1);
    // The minute has passed, so only the status can refuse this visit: the car does not count as
    // the player's.
    status.vehicleStatus = VehicleStatus::EmptyOn;
    EXPECT_FALSE(visit());
    status.vehicleStatus = VehicleStatus::Player;
    EXPECT_TRUE(visit());
    // Both repairs were charged once and the refused visits cost nothing.
    EXPECT_EQ(Money(), 0);
}

TEST_F(Boarding, TheDistanceIsSavedFiftyMetresAFrame) {
    Object& car = ParkCar();
    boarding->FastIn(Vehicle::Car, car);
    RunFrames(3);
    ASSERT_EQ(save::kMetresDriven.Get(), 0);
    // 120 metres in one go are paid out as 50 and 50 over two frames. The remaining 20 are too few
    // for a step, so the third frame adds nothing.
    car.Move(kUp * 120.0f);
    RunFrames(1);
    EXPECT_EQ(save::kMetresDriven.Get(), 50);
    RunFrames(1);
    EXPECT_EQ(save::kMetresDriven.Get(), 100);
    RunFrames(1);
    EXPECT_EQ(save::kMetresDriven.Get(), 100);
    // The twenty metres left over count towards the next step.
    car.Move(kUp * 30.0f);
    RunFrames(1);
    // 20 left over and 30 new make one more step of 50.
    EXPECT_EQ(save::kMetresDriven.Get(), 150);
}

TEST_F(Boarding, ABikesViewForgetsADragOnceItHasSwungBack) {
    Object& bike = Park(content::fleet::Bike(Use::Parked));
    boarding->FastIn(Vehicle::Bike, bike);
    const Object& rig = GameManager::instance->vehicleCamera->Owner();
    // The difference in heading, taken the short way round, so that passing 360 degrees does not
    // matter.
    const auto offHeading = [&] { return DeltaAngle(bike.EulerAngles().y, rig.EulerAngles().y); };
    RunSeconds(1);
    hands.MoveMouse({450, 0});  // A quarter turn.
    RunSeconds(3.5f);
    // Left alone for 3.5 seconds, the view is back behind the bike.
    ASSERT_NEAR(offHeading(), 0, 3);
    hands.MoveMouse({-450, 0});
    RunSeconds(1.8f);
    // After 1.8 seconds the view still holds the new drag. Had the first quarter turn been
    // remembered, the two would cancel out and this would read about 0 instead of -90.
    EXPECT_NEAR(offHeading(), -90, 5);
}

TEST_F(Boarding, HeWaitsAtABikeForAsLongAsItsRiderTakesToGetOff) {
    Object& bike = Park(content::fleet::Bike(Use::Parked));
    Object& rider = bike.Get<BikeComponents>()->sitPoint->AddChild("Rider");
    player.ReachFor(bike);
    RunSeconds(5);
    // After five seconds he is still waiting to get on, neither giving up nor attached to the
    // occupied bike.
    EXPECT_TRUE(boarding->gettingOnBike);
    EXPECT_EQ(Hero().curState, CharState::car);
    EXPECT_FALSE(Hero().Owner().Parent());

    // As soon as the rider is gone he takes the seat, without another key press.
    rider.DestroyNow();
    EXPECT_TRUE(RunUntil([&] { return boarding->playerBikeStatus == PlayerBikeStatus::Sit; }, 3));
}

TEST_F(Boarding, TheTankSightZoomsInSlowlyAndOutAtOnce) {
    Tank& tank = AddBareTank();
    boarding->FastIn(Vehicle::Tank, tank.Owner());
    const Camera& camera = *GameManager::instance->vehicleCamera->cam;
    RunFrames(2);
    ASSERT_EQ(camera.fieldOfView, 45);
    hands.Hold(Key::MouseRight);
    // Hold has already run one frame, in which the view may narrow by less than 5 of the 27
    // degrees down to 18.
    EXPECT_LT(camera.fieldOfView, 45);
    EXPECT_GT(camera.fieldOfView, 40);
    RunSeconds(2);
    EXPECT_NEAR(camera.fieldOfView, 18, 0.5f);
    hands.Lift(Key::MouseRight);
    // A single frame after the release the view is fully wide again.
    EXPECT_EQ(camera.fieldOfView, 45);
}

}  // namespace
