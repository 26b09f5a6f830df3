/*
 * TakeTargetVehicle picks the vehicle once, and OnFrame then shows its gauges in each frame.
 * Without a vehicle the last values simply stay.
 */
#include "game/menus/GameUI.h"

#include "game/hub/Gauges.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {

void GameUI::TakeTargetVehicle() {
    AIVehicleComponent = FollowedVehicle();
}

void GameUI::OnFrame() {
    if (!AIVehicleComponent) return;
    gearst = AIVehicleComponent->currentGear;
    thisAngle = ShowGauges(*AIVehicleComponent, *vehicleUI.tachometerNeedle, *vehicleUI.speedText,
                           *vehicleUI.gearText);
}

}  // namespace Corvane
