/*
 * Reads the environment and the live lights into the plain values that one view is lit with.
 * Gather may be run again on the same object: the sun's light, its shadow flag, the lamps and the
 * haze are reset each time. The sun's direction and still layers keep their former values when
 * there is no sun, while its light is then zero.
 */
#include "platform/render/view/Lighting.h"

#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/view/RenderScene.h"
#include "platform/render/view/View.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

constexpr float kClearOnset = 0.1f;
constexpr float kFogOnset = 1.6f;
constexpr float kFogGreyness = 0.6f;
constexpr float kFogVeil = 0.8f;
constexpr float kLampShare = 0.3f;
constexpr float kLargestTintedMetres = 3;

}  // namespace

void Lighting::Gather(const View& view) {
    GatherLights();
    GatherHaze(view);
}

// Each lamp fades evenly from its position to its range, measured to the centre of the bounds: at
// 2 m from a lamp of range 8 m, three quarters of its light arrives.
Vec3 Lighting::LampLightOn(const Bounds& bounds) const {
    Vec3 light{0};
    // The diagonal is measured, so a cube of 2 m, at 3.46 m, already goes untinted.
    if (Length(bounds.Size()) > kLargestTintedMetres) return light;
    for (const Lamp& lamp : lamps) {
        light += lamp.light * InverseLerp(lamp.range, 0, Distance(bounds.Centre(), lamp.position));
    }
    return light;
}

void Lighting::GatherLights() {
    const Environment& environment = Environment::Current();
    skyLight = Rgb(environment.skyLight);
    groundLight = Rgb(environment.groundLight);
    sunLight = Vec3{0};
    sunCastsShadows = false;
    lamps.clear();
    for (const Light* light : RenderScene::Current().lights) {
        // If there are several suns, the last in the list wins. Every other kind of light counts
        // as a lamp.
        if (light->kind == Light::Kind::Sun) {
            towardsSun = -light->Owner().Forward();
            sunLight = Rgb(light->color) * (light->intensity * environment.sunShare);
            sunCastsShadows = light->castsShadows;
            sunStillLayers = light->stillLayers;
        } else {
            lamps.push_back({light->Owner().Position(),
                             Rgb(light->color) * (light->LampStrength() * kLampShare),
                             light->range});
        }
    }
}

void Lighting::GatherHaze(const View& view) {
    const Environment& environment = Environment::Current();
    hazeColor = Rgb(environment.hazeColor);
    hazeOnset = kClearOnset;
    veil = 0;
    hazePerMetre = 0;
    // An orthographic view leaves with hazePerMetre at 0, which means no haze.
    if (!view.IsPerspective()) return;

    // The haze closes no farther away than layer 0 is drawn. With a haze distance of 400 m, a
    // reach of 250 m and fog at 50 m, the fog decides and hazePerMetre is 0.02.
    float distance = std::min(environment.hazeDistance, view.ReachOf(0));
    if (environment.fog) {
        distance = std::min(distance, environment.fogDistance);
        hazeColor = Lerp(hazeColor, Vec3{Dot(hazeColor, Vec3{1.0f / 3})}, kFogGreyness);
        hazeOnset = kFogOnset;
        veil = kFogVeil;
    }
    hazePerMetre = 1 / distance;
}

}  // namespace platform
