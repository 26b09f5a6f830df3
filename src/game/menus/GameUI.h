#pragma once

#include "game/Prelude.h"

class AIVehicle;

namespace Corvane {

/// Keeps the gauges of the car's HUD up to date.
class GameUI : public Component {
public:
    struct VehicleUI {
        Ref<Image> tachometerNeedle;
        Ref<Text> speedText;
        Ref<Text> gearText;
    };

    VehicleUI vehicleUI;
    int gearst = 0;
    float thisAngle = -150;
    Ref<AIVehicle> AIVehicleComponent;

    void TakeTargetVehicle();

    void OnFrame() override;
};

}  // namespace Corvane
