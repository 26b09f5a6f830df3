#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// The camera of bikes, helicopters, tanks and boats.
class VehicleCamera : public Component {
public:
    Ref<Object> target;
};

}  // namespace Corvane
