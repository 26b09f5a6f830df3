#pragma once

#include <span>

#include "platform/core/Math.h"

namespace platform {

class Fixture;

/// How a body's mass lies, along its object's axes. The default stands in for no shape at all.
struct MassSpread {
    Vec3 centre{0};
    Vec3 inertiaPerKilogram{1};

    /// For evenly filled solids.
    static MassSpread Of(std::span<Fixture* const> solids);
};

}  // namespace platform
