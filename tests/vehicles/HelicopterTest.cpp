#include "game/profile/SaveKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "vehicles/boarding/DriveVehicle.h"
#include "vehicles/helicopter/HeliRotorController.h"
#include "vehicles/helicopter/HelicopterController.h"

namespace {

using namespace Corvane;

/// The player at the controls of the helicopter on its pad, with nobody else about.
class HelicopterRules : public Playthrough {
protected:
    HelicopterRules() {
        save::kTrafficVehicles.Set(0);
        save::kTrafficPeople.Set(0);
        EnterCity();
        Object& object = VehicleAt<HelicopterController>(content::places::kHelipad);
        DriveVehicle::OfPlayer()->FastIn(DriveVehicle::Vehicle::Heli, object);
        RunFrames(2);
        helicopter = object.Get<HelicopterController>();
        body = helicopter->HelicopterModel;
    }

    /// Still, at `height`, and with the engine at `force`. Returns the climb after `seconds`.
    float ClimbAfter(float height, float force, float seconds) {
        Vec3 place = helicopter->Owner().Position();
        place.y = height;
        helicopter->Owner().SetPosition(place);
        body->SetVelocity(Vec3{0});
        helicopter->SetEngineForce(force);
        RunSeconds(seconds);
        return body->Velocity().y;
    }

    Ref<HelicopterController> helicopter;
    Ref<Body> body;
};

TEST_F(HelicopterRules, TheLiftFadesToNothingAt130MetresAndAStalledEngineFallsFreely) {
    ASSERT_TRUE(helicopter->DriveVehicle);
    helicopter->SetEngineForce(80);
    EXPECT_EQ(helicopter->MainRotorController->RotarSpeed(), HeliRotorController::kTopSpeed);
    EXPECT_EQ(helicopter->HelicopterSound->pitch, 1.2f);

    // Each setting has its height: 40 gives as much lift as weighs at 130 × (1 - 9.81 / 40).
    EXPECT_NEAR(ClimbAfter(98.1f, 40, 1), 0, 0.3f);
    EXPECT_LT(ClimbAfter(140, 80, 0.5f), -3) << "No lift above its ceiling";
    EXPECT_EQ(body->Drag(), 1);

    const float fall = ClimbAfter(100, HelicopterController::kStallEngineForce, 1);
    EXPECT_EQ(body->Drag(), 0);
    EXPECT_LT(fall, -9.5f) << "Nothing slows it";
}

}  // namespace
