/*
 * Tests the car's controller on the flat track: its driving assists, its two brakes, outside
 * inputs, engine sound, wheels, and the camera that follows it. A test boards or parks a fresh
 * car, changes the controller or its wheels directly, then runs time and measures the car. Pedals
 * stay as they were last set, so several checks depend on what Reach or Press left held down.
 */
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/wheels/ActiveVehicle.h"
#include "platform/wheels/CarCamera.h"
#include "platform/wheels/WheelCollider.h"
#include "vehicles/handling/TestTrack.h"

namespace {

class CarControllerTest : public TestTrack {
protected:
    /// The worst `measure` in two seconds after `stunt`, from 60 km/h on a wet road.
    float Worst(const CarDrive::Assists& assists, const std::function<void()>& stunt,
                const std::function<float()>& measure) {
        // A new car for each call keeps the assists and the halved friction of one run out of the
        // next.
        Board(models::kSports);
        Reach(60);
        controller->assists = assists;
        // Friction is lowered only after the run-up, so every run gets to 60 on normal grip.
        for (const CarDrive::Wheel& wheel : controller->wheels) {
            wheel.collider->forwardFriction.stiffness = 0.5f;
            wheel.collider->sidewaysFriction.stiffness = 0.5f;
        }
        stunt();
        // The first 0.7 seconds count for nothing, so a peak straight after the stunt does not
        // decide the result.
        RunSeconds(0.7f);
        float worst = 0;
        for (int frame = 0; frame < 45; ++frame) {
            RunFrames();
            worst = std::max(worst, measure());
        }
        return worst;
    }
};

TEST_F(CarControllerTest, EachAssistCuresItsOwnTrouble) {
    const auto wheelSlip = [&] {
        // The contact is used without a check, so the rear left wheel has to be touching the
        // ground in each measured frame.
        return std::abs(controller->wheels[CarDrive::kRearLeft].collider->Ground()->forwardSlip);
    };
    const auto slide = [&] { return SlideAngle(); };
    const auto knock = [&] {
        Press(0);
        body->SetAngularVelocity(kUp * 1.0f);
    };
    // Each row turns on a single assist and pairs it with the stunt that provokes its trouble. The
    // same stunt without assists is the yardstick, so no absolute limits are needed.
    const struct {
        const char* name;
        CarDrive::Assists assists;
        std::function<void()> stunt;
        std::function<float()> trouble;
    } cases[]{{"ABS", {.antiLock = true}, [] { Press(-1); }, wheelSlip},
              {"TCS", {.antiSpin = true}, [] { Press(1); }, wheelSlip},
              {"ESP", {.stability = true}, knock, slide},
              {"steering", {.steering = true}, knock, slide},
              {"traction", {.traction = true}, knock, slide}};
    for (const auto& [name, assists, stunt, trouble] : cases) {
        // The assist has to take off more than 15 percent: where the plain car slides 20 degrees,
        // it must stay below 17.
        EXPECT_LT(Worst(assists, stunt, trouble), 0.85f * Worst({}, stunt, trouble)) << name;
    }
}

TEST_F(CarControllerTest, ALongBrakeStopsTheCarAndOutlastsAShortOne) {
    Board(models::kSaloon);
    Reach(50);
    controller->ShortBrake();
    EXPECT_TRUE(controller->canControl);

    controller->LongBrake();
    // The short brake begins while the long one holds, and its end must not give control back.
    controller->ShortBrake();
    RunSeconds(0.5f);
    controller->LongBrake();
    RunSeconds(2);
    EXPECT_FALSE(controller->canControl);
    EXPECT_LT(controller->Speed(), 0.5f);

    // The pedal is still down from Reach, so the car pulls away by itself once this brake is over.
    controller->ShortBrake();
    RunSeconds(2);
    EXPECT_GT(Kmh(), 10);
}

TEST_F(CarControllerTest, ExternalInputsReverseTowardsTheSteeringAndADeadEngineOnlyBrakes) {
    Park(models::kSaloon);
    controller->AIInit();
    controller->direction = -1;
    controller->brakeInput = controller->steerInput = 1;
    RunSeconds(1.5f);
    EXPECT_LT(Kmh(), -10);
    // Heading grows with positive steering, as it does when driving forwards.
    EXPECT_GT(Heading(), 20);

    // The inputs stay at full, so only the dead engine can be what brings the car to rest.
    controller->StopEngine();
    RunSeconds(2);
    EXPECT_LT(controller->Speed(), 0.5f);
}

TEST_F(CarControllerTest, TheEngineIsHeardToChangeUpAndTheWheelsFollowTheRoad) {
    Board(models::kSaloon);
    Press(1);
    RunUntil([&] { return controller->IsChangingGear(); });
    const float highPitch = controller->engineSound->pitch;
    RunSeconds(0.3f);
    EXPECT_EQ(controller->Gear(), 2);
    EXPECT_LT(controller->engineSound->pitch, highPitch - 0.2f);

    const Object& wheel = *controller->RearLeftWheelTransform();
    const float radius = controller->wheels[CarDrive::kRearLeft].collider->radius;
    const Quat before = wheel.Rotation();
    RunFrames();
    // The turn in one frame times the radius is the distance rolled, and 60 frames make it metres
    // a second. At 36 km/h a wheel of 0.3 m rolls 0.167 m a frame, or about 0.56 radians. A rear
    // wheel is used because steering would add to the angle.
    EXPECT_NEAR(Radians(Angle(before, wheel.Rotation())) * radius * 60, Kmh() / 3.6f, 0.3f);
    EXPECT_NEAR(wheel.Position().y, radius, 0.02f);

    controller->canControl = false;
    controller->StopEngine();
    RunSeconds(1);
    EXPECT_FALSE(controller->engineSound->IsPlaying());
}

TEST_F(CarControllerTest, ADrivenCarGetsOffItsRoof) {
    Board(models::kSaloon);
    car->SetWorldPose({kUp * 1.6f, Euler(0, 0, 180)});
    RunSeconds(6);
    EXPECT_LT(Tilt(), 3);
}

TEST_F(CarControllerTest, AbsurdFrictionCurvesStayStable) {
    Board(models::kSaloon);
    for (const CarDrive::Wheel& wheel : controller->wheels) {
        wheel.collider->forwardFriction =
            wheel.collider->sidewaysFriction = {0, 1e9f, 2, 1e9f, 200};
    }
    // The saloon needs the same four seconds with its own curves, so huge values must not add
    // thrust.
    EXPECT_NEAR(Reach(60), 4, 0.5f);
    Press(-1, 1);
    RunUntil([&] { return Kmh() < 1; });
    // Let go in time, as a pedal held back after the stop would send the car into reverse.
    Press(0);
    RunSeconds(4);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_LT(Tilt(), 1);
}

TEST_F(CarControllerTest, TheCameraSwingsInBehindTheActiveCarAndStaysOutOfWalls) {
    Object& rig = Build([](Object& object) {
        object.Add<Camera>();
        object.Add<CarCamera>();
    });
    EXPECT_FALSE(Camera::Main());
    Board(models::kSaloon);
    ActiveVehicle::Set(controller);
    rig.Get<CarCamera>()->SetOn(true);
    // A turn under power first moves the car's heading away from the camera's; the eight seconds
    // after it let the camera settle.
    Press(1, 1);
    RunSeconds(2);
    Press(0);
    RunSeconds(8);
    const Vec3 place = car->ToLocalPoint(rig.Position());
    EXPECT_THAT(place, IsNear(Vec3{0, 3, -6}, 0.6f));

    AddBlock(car->ToWorldPoint({0, 5, -4}), {20, 10, 1}, car->Rotation());
    RunFrames();
    // The wall is 1 m thick and centred 4 m behind the car, so its near face is at -3.5 and the
    // camera must come in front of that.
    EXPECT_GT(car->ToLocalPoint(rig.Position()).z, -3.3f);
}

}  // namespace
