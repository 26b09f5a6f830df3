#pragma once

#include "platform/render/gl/Gpu.h"

namespace platform {

/// Blends the overlay over the bound frame buffer.
class OverlayPass {
public:
    explicit OverlayPass(Gpu& gpu) : gpu(gpu) {}

    void Run(const Overlay& overlay, IVec2 screenSize);

private:
    Gpu& gpu;
    GpuMesh triangles;
};

}  // namespace platform
