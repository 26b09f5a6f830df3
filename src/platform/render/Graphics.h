#pragma once

#include <memory>

#include "platform/render/Overlay.h"

namespace platform {

/// Draws the current world with the OpenGL ES 3 context that is current on this thread. The host
/// makes one after the world, and only when there are pictures to draw; without one the whole game
/// runs all the same.
class Graphics {
public:
    struct Statistics {
        int triangles = 0;
        int draws = 0;
        /// Of those, drawn into the sun's shadow map.
        int shadowTriangles = 0;
        int shadowDraws = 0;
        /// Whether the shadow map of what stands still was drawn again, 1 if so.
        int stillShadowMaps = 0;
        /// Renderers readied before their first draw, and shader variants compiled.
        int readied = 0;
        int compiled = 0;
    };

    /// Compiles the shaders. Throws StartupError if the context cannot run them.
    Graphics();
    ~Graphics();

    /// Draws every live camera, then `overlay`, into the context's own frame buffer, which is as
    /// large as the Screen.
    void DrawFrame(const Overlay& overlay);
    /// Waits until the frame has really been drawn.
    void Finish();
    /// The frame last drawn. To be called before the buffers are swapped.
    Texture ReadFrame();
    Statistics LastFrame() const;

private:
    class Device;

    std::unique_ptr<Device> device;
};

}  // namespace platform
