#pragma once

#include "game/Prelude.h"

class AIVehicle;
class SkyCycle;

namespace content {

/// Lights a vehicle's lamps at night. All stay dark while it is parked with its engine off.
class Headlamps : public Component {
public:
    Ref<AIVehicle> vehicle;
    Ref<Object> glow;
    /// The light on the road. It is kept level, or braking would dip it under the ground.
    Ref<Object> beam;
    Ref<Object> brakeLights;

    void OnStart() override;
    void OnLateFrame() override;

private:
    Ref<SkyCycle> sky;
};

}  // namespace content
