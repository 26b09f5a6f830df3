#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// Marks a place on the water.
class BoatPoint : public Component {
public:
    int misID = 0;
    int pointID = 0;
};

}  // namespace Corvane
