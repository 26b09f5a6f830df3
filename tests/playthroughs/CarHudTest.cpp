/*
 * Drives cars through the on-screen controls and compares the gauges with the car's own state. The
 * first test works the pedals, nitro and steering with two separate fingers, then boards another
 * car to see which controls it lacks. The second finds a locked car closed, fetches the key and
 * boards it.
 */
#include "platform/physics/Body.h"
#include "platform/ui/Image.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/parts/CarComponents.h"

namespace {

using namespace content;
using testing::Contains;

constexpr Place kOpenRoad = places::OnRoad(-280, -2, 90);

TEST_F(Playthrough, TwoThumbsDriveAndTheGaugesFollowTheCar) {
    constexpr int kLeftThumb = 0;
    constexpr int kRightThumb = 1;
    EnterCity();
    Object& racer = VehicleAt(places::kParkedSportsCar);
    racer.SetWorldPose(kOpenRoad.ToPose());
    player.PlaceAt(Beside(racer, -4));
    player.Board(racer);
    EXPECT_FALSE(FindOnScreen("Police light"));

    hands.Hold(*FindOnScreen("Accelerator"), kRightThumb);
    RunSeconds(2);
    hands.Hold(*FindOnScreen("Nitro"), kLeftThumb);
    RunSeconds(1);
    Photograph("two-thumbs");
    const float speed = racer.Get<AIVehicle>()->vehicleSpeed;
    EXPECT_GT(speed, 30);
    // The gauge drops the fraction: 87.9 must read 87.
    EXPECT_THAT(VisibleTexts(), Contains(std::to_string(static_cast<int>(speed))));
    EXPECT_LT(FindOnScreen("Nitro left")->FindChild("Fill")->Get<Image>()->FillAmount(), 1);

    hands.Lift(kLeftThumb);
    hands.Lift(kRightThumb);
    hands.Hold(*FindOnScreen("Brake"), kRightThumb);
    ASSERT_TRUE(RunUntil([&] { return Length(racer.Get<Body>()->Velocity()) < 6; }, 4));
    hands.Lift(kRightThumb);
    hands.Hold(*FindOnScreen("Steer left"), kLeftThumb);
    RunSeconds(0.7f);
    // Left lowers the yaw: from 90 it has to fall below 85.
    EXPECT_LT(racer.EulerAngles().y, kOpenRoad.yaw - 5);
    hands.Lift(kLeftThumb);
    player.Stop();
    player.GetOut();

    Object& ownCar = VehicleAt(places::kHomeCar);
    player.PlaceAt(Beside(ownCar, -3));
    player.Board(ownCar);
    EXPECT_TRUE(FindOnScreen("Accelerator"));
    EXPECT_FALSE(FindOnScreen("Nitro"));
}

TEST_F(Playthrough, TheKeyAtTheLighthouseOpensTheLockedCar) {
    EnterCity();
    Object& car = VehicleAt(places::kLockedCar);
    const Object& handle = *car.Get<Corvane::CarComponents>()->doors[0].exit;
    // Standing right at the door handle rules out distance as the reason for the missing prompt.
    player.PlaceAt({handle.Position()});
    RunSeconds(0.5f);
    EXPECT_FALSE(FindOnScreen("Get in car"));

    player.PlaceAt(places::kLockedCarKey);
    RunSeconds(0.5f);
    player.PlaceAt(Beside(car, -3));
    // Boarding is itself the check here: Board fails the test if he cannot get in.
    player.Board(car);
}

}  // namespace
