#pragma once

#include "platform/core/Math.h"

namespace platform {

/// The surface that the game is shown on, or would be if anything were drawn. Screen points are in
/// pixels from the bottom left corner.
class Screen {
public:
    static constexpr IVec2 kDefaultSize{1280, 720};

    static IVec2 Size() { return size; }
    /// For the host.
    static void SetSize(IVec2 pixels) { size = glm::max(pixels, IVec2{1}); }

private:
    static inline IVec2 size = kDefaultSize;
};

}  // namespace platform
