#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/Prelude.h"

namespace content {

/// A cut across the right half of a fuselage or a hull: (x, y) points from the keel, up the
/// outside and on over the top. All the frames of one shell have as many.
struct ShellFrame {
    float z;
    std::vector<Vec2> outline;
};

struct ShellPanel {
    int bay;    ///< Between this frame and the next.
    int strip;  ///< Between this point of the outline and the next.
    /// Clockwise from outside.
    std::array<Vec3, 4> corners;

    std::array<Vec3, 4> FromInside() const {
        return {corners[3], corners[2], corners[1], corners[0]};
    }
};

/// The skin over frames that run from the tail to the nose.
std::vector<ShellPanel> PanelsOver(std::span<const ShellFrame> frames);

}  // namespace content
