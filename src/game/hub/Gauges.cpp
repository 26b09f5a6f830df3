/*
 * Turns a vehicle's state into the speed, gear and needle of the HUD. ReadingOf picks the source,
 * LabelOf chooses the gear's text and colour, and ShowGauges writes them and returns the needle's
 * angle. FollowedVehicle finds the vehicle behind the camera's target.
 */
#include "game/hub/Gauges.h"

#include "game/hub/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/cars/CarController.h"

namespace Corvane {
namespace {

constexpr float kStandingKmh = 1;
constexpr float kRevsPerDegree = 20;
constexpr float kNeedleAtRest = -175;
constexpr float kNeedleMin = -180;
constexpr float kNeedleMax = 90;

struct GearLabel {
    std::string text;
    Color color;
};

struct Reading {
    float vehicleSpeed;
    float motorRPM;
    int currentGear;
    // The defaults serve readings from a CarController, which set neither flag and so are labelled
    // as automatic.
    bool automaticGear = true;
    bool neutralGear = false;
};

/// A car that its controller drives publishes no gauges, so the controller is asked.
Reading ReadingOf(const AIVehicle& vehicle) {
    if (const Ref<CarController> car = vehicle.carCon; car && car->HasWheels())
        return {car->Speed(), car->EngineRpm(), car->Gear()};
    return {vehicle.vehicleSpeed, vehicle.motorRPM, vehicle.currentGear, vehicle.automaticGear,
            vehicle.neutralGear};
}

GearLabel LabelOf(const Reading& vehicle) {
    const GearLabel forward{std::to_string(vehicle.currentGear), {0, 1, 0, 1}};
    const GearLabel reverse{"R", {1, 0, 0, 1}};
    GearLabel neutral{"N", kWhite};
    if (vehicle.automaticGear) {
        // At 1 km/h or less an automatic reads N whatever its gear; neutralGear counts only for a
        // manual.
        if (vehicle.vehicleSpeed <= kStandingKmh) return neutral;
        return vehicle.currentGear > 0 ? forward : reverse;
    }
    if (vehicle.neutralGear) return neutral;
    return vehicle.currentGear != 0 ? forward : reverse;
}

}  // namespace

float ShowGauges(const AIVehicle& vehicle, Image& needle, Text& speedText, Text& gearText) {
    const Reading reading = ReadingOf(vehicle);
    speedText.SetText(std::to_string(static_cast<int>(reading.vehicleSpeed)));
    const GearLabel gear = LabelOf(reading);
    gearText.SetText(gear.text).SetColor(gear.color);

    // 3500 revs give 3500 / 20 - 175 = 0 degrees and 0 revs give -175; from 5300 up the angle
    // stays at 90.
    const float angle =
        Clamp(reading.motorRPM / kRevsPerDegree + kNeedleAtRest, kNeedleMin, kNeedleMax);
    needle.Owner().SetLocalEuler({0, 0, -angle});
    return angle;
}

Ref<AIVehicle> FollowedVehicle() {
    // Requires a GameManager with its vehicleCamera set; only the target may be missing.
    const Ref<Object> target = GameManager::instance->vehicleCamera->target;
    return target ? target->Get<AIVehicle>() : nullptr;
}

}  // namespace Corvane
