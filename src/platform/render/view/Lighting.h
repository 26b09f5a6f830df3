#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/LayerMask.h"

namespace platform {

class View;

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// The light and the air of the world, as one view gets them.
struct Lighting {
    struct Lamp {
        Vec3 position;
        Vec3 light;
        float range;
    };

    Vec3 towardsSun = kUp;
    Vec3 sunLight{0};
    Vec3 skyLight{1};
    Vec3 groundLight{1};
    bool sunCastsShadows = false;
    LayerMask sunStillLayers = 0;
    std::vector<Lamp> lamps;

    Vec3 hazeColor{1};
    /// One over the depth at which the haze closes; 0 without haze.
    float hazePerMetre = 0;
    /// How fast the haze sets in: at 1 it grows evenly with depth, below 1 later, up to 2 sooner.
    float hazeOnset = 1;
    /// The share of the backdrop that the haze takes.
    float veil = 0;

    void Gather(const View& view);
    /// What the lamps add to a thing with these bounds. Nothing for scenery: it is too large to be
    /// tinted as a whole.
    Vec3 LampLightOn(const Bounds& bounds) const;

private:
    void GatherLights();
    void GatherHaze(const View& view);
};

}  // namespace platform
