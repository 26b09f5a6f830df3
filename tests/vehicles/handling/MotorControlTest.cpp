/*
 * Tests the vehicles that are driven by a MotorControl, here the racer and the bike: nitro, gears,
 * brakes, tyre friction, leaning and the pull of the wheels. Controls go in through the track's
 * Press, while settings and states are written straight into the component. Results are read from
 * the body's motion and from the gauge values on the AIVehicle.
 */
#include "platform/wheels/WheelCollider.h"
#include "vehicles/handling/TestTrack.h"
#include "vehicles/physics/BikeControl.h"
#include "vehicles/physics/VehicleControl.h"

namespace {

class MotorControlTest : public TestTrack {
protected:
    // The car must be a model that has this component, since the result is not checked.
    MotorControl& Motor() const { return *car->Get<MotorControl>(); }
};

TEST_F(MotorControlTest, NitroSpeedsUpDrainsByTheWheelAndShowsOnTheGauges) {
    for (const auto& [model, drainPerSecond] :
         {std::pair{models::kNitro, 40}, {models::kBike, 20}}) {
        SCOPED_TRACE(model.name);
        const auto gainInASecond = [&](bool nitro) {
            Board(model);
            Reach(80);
            Press(1, 0, false, nitro);
            RunSeconds(1);
            return Kmh() - 80;
        };
        // The plain run has to come first: each run boards a new vehicle, and the gauges below are
        // read from the one that used nitro.
        const float plainGain = gainInASecond(false);
        EXPECT_GT(gainInASecond(true), 1.5f * plainGain);
        // After one second the racer has 60 left of 100 and the bike 80.
        EXPECT_NEAR(vehicle->powerShift, 100 - drainPerSecond, 1);
        // The gauge shows three quarters of the real speed, so 100 km/h reads as 75.
        EXPECT_NEAR(vehicle->vehicleSpeed, Kmh() * 0.75f, 1);
        EXPECT_GE(vehicle->currentGear, 2);

        // Once empty, it fires again only above 20.
        RunUntil([&] { return Motor().powerShift < 1; });
        RunSeconds(0.7f);
        EXPECT_GT(Motor().powerShift, 5);
    }
}

TEST_F(MotorControlTest, AManualGearboxPassesThroughNeutral) {
    Board(models::kNitro);
    car->Get<VehicleControl>()->carSetting.automaticGear = false;
    std::string gears;
    for (const char move : std::string{"+++----"}) {
        // The second of each pair comes too soon.
        for (int i = 0; i < 2; ++i) move == '+' ? Motor().ShiftUp() : Motor().ShiftDown();
        gears += Motor().NeutralGear ? "N" : std::to_string(Motor().currentGear);
        // Long enough for the next shift to be accepted.
        RunSeconds(1.1f);
    }
    // Going up gives neutral, 1 and 2; going down gives 1, neutral and 0, where the last shift
    // changes nothing.
    EXPECT_EQ(gears, "N121N00");
}

TEST_F(MotorControlTest, AHeldBrakeOrAnEmptySeatOverridesThePedal) {
    Board(models::kNitro);
    VehicleControl& control = *car->Get<VehicleControl>();
    Reach(30);
    control.ShortBrake();
    control.LongBrake();
    RunSeconds(3);
    EXPECT_LT(Kmh(), 1);

    // Lifts the held brake, which would otherwise keep the next run-up from starting.
    control.stopCar = false;
    Reach(30);
    // The pedal is still down from Reach, yet the vehicle has to come to rest.
    vehicle->vehicleStatus = VehicleStatus::EmptyOn;
    RunSeconds(8);
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(MotorControlTest, TyresStayFiniteWithNoSlipAtAll) {
    Board(models::kNitro);
    VehicleControl& control = *car->Get<VehicleControl>();
    // Under the hand brake the front wheels leave the slip as it is.
    Press(0, 0, true);
    // A stiffness found by dividing by either value would now be infinite or not a number.
    control.slip = control.slip2 = 0;
    RunFrames();
    for (const auto& wheel : control.wheels)
        EXPECT_TRUE(std::isfinite(wheel.collider->forwardFriction.stiffness));
}

TEST_F(MotorControlTest, TheBikeLeansIntoTurnsAndRearsWhileItsBodyStaysUpright) {
    Board(models::kBike);
    BikeControl& bike = *car->Get<BikeControl>();
    const Object& shown = *bike.bikeSetting.MainBody;
    Reach(60);
    Press(1, 1);
    RunSeconds(1);
    // For a pure roll, 0.25 is a lean of about 14 degrees. The sideways axis of the physical body
    // stays level meanwhile, so only the shown part leans.
    EXPECT_GT(Dot(shown.Up(), car->Right()), 0.25f);
    EXPECT_NEAR(car->Right().y, 0, 0.01f);

    Press(1, 0, false, true);
    RunSeconds(2);
    EXPECT_GT(shown.Forward().y, 0.2f);
    Press(1);
    RunSeconds(1);
    EXPECT_EQ(bike.Wheelie, 0);

    bike.crash = true;
    RunFrames(2);
    body->SetVelocity(kUp * 12.0f);
    body->SetAngularVelocity(car->Forward() * 12.0f);
    // Tilt reads the physical body, which a crash leaves free to fall over.
    EXPECT_LT(RunUntil([&] { return Tilt() > 60; }), 2);
}

TEST_F(MotorControlTest, ABikeInTheAirIsPulledDownByBothItsWheels) {
    Park(models::kBike, {{0, 30, 0}});
    vehicle->vehicleStatus = VehicleStatus::EmptyOn;
    // Without gravity, any downward gain in speed comes from the wheels.
    body->SetGravity(false);
    RunFrames(2);
    const float before = body->Velocity().y;
    RunSeconds(0.25f);
    // Force is mass times the change of speed over time: a mass of 500 gaining 10 m/s in a quarter
    // second means 20000, or 10000 a wheel.
    const float pull = (before - body->Velocity().y) / 0.25f * body->Mass();
    EXPECT_NEAR(pull, 2 * 10000, 1000);
    EXPECT_EQ(body->AngularDrag(), 1);
}

}  // namespace
