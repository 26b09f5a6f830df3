#pragma once

#include "platform/render/gl/Gpu.h"
#include "platform/render/view/DrawList.h"
#include "platform/render/view/View.h"

namespace platform {

struct Quality;

/// A shadow map that has been drawn, and is bound for the shaders.
struct Shadows {
    View sun;
    /// From the world, taken relative to the sun's eye, to the map's coordinates and depth.
    Mat4 offsetToMap;
    float texel;
    int taps;
};

/// Draws the depth of what the sun sees of the ground in front of a camera.
class ShadowPass {
public:
    explicit ShadowPass(Gpu& gpu) : gpu(gpu) {}

    /// Casters whose shadows cannot fall on what the view shows, as it lies no lower than
    /// `lowestReceiver`, are left out.
    Shadows Run(const View& view, Vec3 towardsSun, const Quality& quality, float lowestReceiver);

private:
    View AimSun(const View& view, Vec3 towardsSun, const Quality& quality);
    void Resize(int pixels);
    void Submit(const Draw& draw, const View& sun);

    Gpu& gpu;
    DrawList casters;
    GlTexture depth;
    GlFramebuffer frame;
    int size = 0;
    Vec3 centre{0};
};

}  // namespace platform
