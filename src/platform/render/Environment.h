#pragma once

#include "platform/core/Color.h"
#include "platform/scene/World.h"

namespace platform {

/// The light, air and picture quality of the world. It outlasts scenes: each sets what it needs.
class Environment : public System {
public:
    static constexpr int kHighestQuality = 3;

    static Environment& Current() { return World::Use<Environment>(); }

    /// The light on a surface that faces up, and on one that faces down, before the sun's.
    Color skyLight{0.62f, 0.68f, 0.80f};
    Color groundLight{0.48f, 0.47f, 0.50f};
    /// The share of the sun's colour that a surface facing it gains.
    float sunShare = 0.5f;

    /// What distant things fade to: give the sky this colour at the horizon.
    Color hazeColor{0.78f, 0.87f, 0.95f};
    /// Where the haze closes, in metres, unless the camera's layer 0 ends sooner.
    float hazeDistance = 900;

    /// A thick, greyer haze that closes at `fogDistance` and also veils the sky.
    bool fog = false;
    float fogDistance = 260;

    /// 0 is the fastest; 1 filters textures better; 2 adds the sun's shadows; 3 makes them reach
    /// further and softer, and smooths edges.
    int quality = 0;
};

}  // namespace platform
