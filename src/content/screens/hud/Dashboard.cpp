/*
 * Runs on enabling and again every frame, so a change of vehicle shows without any event.
 */
#include "content/screens/hud/Dashboard.h"

#include "game/menus/GameUI.h"
#include "platform/ui/Image.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/damage/CarHP.h"
#include "vehicles/physics/MotorControl.h"

namespace content {

void Dashboard::Follow() const {
    constexpr float kFullNitro = 100;
    const Object& root = player->Root();
    const Ref<AIVehicle> vehicle = root.Get<AIVehicle>();
    gauges->AIVehicleComponent = vehicle;
    health->car = vehicle;
    // On foot the gauges have already been given null; the nitro parts just keep their last state.
    if (!vehicle) return;

    const bool hasNitro = static_cast<bool>(root.Get<MotorControl>());
    for (const Ref<Object>& part : nitroParts) part->SetActive(hasNitro);
    nitroLeft->SetFillAmount(vehicle->powerShift / kFullNitro);
}

}  // namespace content
