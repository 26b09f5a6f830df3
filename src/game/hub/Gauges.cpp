#include "game/hub/Gauges.h"

#include "game/hub/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/VehicleCamera.h"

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

GearLabel LabelOf(const AIVehicle& vehicle) {
    const GearLabel forward{std::to_string(vehicle.currentGear), {0, 1, 0, 1}};
    const GearLabel reverse{"R", {1, 0, 0, 1}};
    const GearLabel neutral{"N", kWhite};
    if (vehicle.automaticGear) {
        if (vehicle.vehicleSpeed <= kStandingKmh) return neutral;
        return vehicle.currentGear > 0 ? forward : reverse;
    }
    if (vehicle.neutralGear) return neutral;
    return vehicle.currentGear != 0 ? forward : reverse;
}

}  // namespace

float ShowGauges(const AIVehicle& vehicle, Image& needle, Text& speedText, Text& gearText) {
    speedText.SetText(std::to_string(static_cast<int>(vehicle.vehicleSpeed)));
    const GearLabel gear = LabelOf(vehicle);
    gearText.SetText(gear.text).SetColor(gear.color);

    const float angle =
        Clamp(vehicle.motorRPM / kRevsPerDegree + kNeedleAtRest, kNeedleMin, kNeedleMax);
    needle.Owner().SetLocalEuler({0, 0, -angle});
    return angle;
}

Ref<AIVehicle> FollowedVehicle() {
    const Ref<Object> target = GameManager::instance->vehicleCamera->target;
    return target ? target->Get<AIVehicle>() : nullptr;
}

}  // namespace Corvane
