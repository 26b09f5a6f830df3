#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// On a parked car that costs nothing until it is boarded: its body is kinematic, and its wheels
/// and rules are switched off.
class CarEnable : public Component {
public:
    Ref<Object> wheels;

    /// Wakes the car, and removes this component.
    void Enable();
};

}  // namespace Corvane
