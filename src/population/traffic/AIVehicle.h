#pragma once

#include "game/Prelude.h"

/// The status of a car or bike.
class AIVehicle : public Component {
public:
    bool inWater = false;

    // The gauges, which the vehicle's physics publishes.
    float vehicleSpeed = 0;  ///< In km/h.
    bool automaticGear = false;
    bool neutralGear = false;
    int currentGear = 0;
    float motorRPM = 0;
    float powerShift = 0;
};
