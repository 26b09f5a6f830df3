/*
 * Builds the sky as one object with children for the sun, moon, stars and clouds, each a mesh from
 * the shared art drawn unlit as a backdrop. BuildSky hands the turning parts to SkyCycle and some
 * of the materials to Daylight, so both components work on the very objects and materials that are
 * drawn. The caller's night lights are split between the two as well.
 */
#include "content/city/sky/Sky.h"

#include "content/art/SoftDot.h"
#include "content/city/sky/Daylight.h"
#include "content/city/sky/SkyArt.h"
#include "game/world/SkyCycle.h"
#include "game/world/motion/Rotate.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using enum Material::Blend;

/// From back to front.
enum class Depth { Dome, Stars, Glow, Disc, Clouds };

/// The light at noon, which falls from the south-west.
constexpr Vec3 kHighAngles{48, 42, 0};
constexpr float kCloudDegreesPerSecond = 0.25f;

// Depth becomes the draw order, so the enumerators must stay sorted from back to front. The
// returned material is the one the renderer was given, so a caller can keep hold of it.
MaterialPtr ShowInSky(Object& object, MeshPtr mesh, TexturePtr texture, Material::Blend blend,
                      Depth depth) {
    MaterialPtr material = MakeMaterial({.texture = std::move(texture),
                                         .blend = blend,
                                         .lit = false,
                                         .twoSided = true,
                                         .backdrop = true,
                                         .order = static_cast<int>(depth)});
    object.Add<MeshRenderer>(std::move(mesh), material);
    return material;
}

}  // namespace

void PrepareSky() {
    // The result is dropped: the call is there so that the art exists before BuildSky asks for it.
    city::SharedSkyArt();
}

Light& BuildSky(Scene& scene, NightLights nightLights) {
    const city::SkyArt& art = city::SharedSkyArt();
    Object& sky = scene.Add("Sky");
    sky.SetLayer(layers::kBack);
    ShowInSky(sky, art.dome, art.gradient, Opaque, Depth::Dome);
    auto& cycle = sky.Add<SkyCycle>();
    auto& daylight = sky.Add<Daylight>();
    // The flag is set before the list is moved away on the next line, since its contents cannot be
    // relied on afterwards.
    for (const MaterialPtr& material : nightLights.materials) material->glowsAtTimes = true;
    cycle.builds = std::move(nightLights.materials);
    daylight.nightLights = std::move(nightLights.objects);

    const Quat high = Euler(kHighAngles);
    cycle.wayPoints = {sky.AddChild("Horizon"), sky.AddChild("High", Vec3{0}, high)};
    cycle.lightSun = sky.AddChild("Sunlight", Vec3{0}, high).Add<Light>(Light::Kind::Sun);
    cycle.lightSun->stillLayers = MaskOf(layers::kDefault, layers::kProps, layers::kBack);

    cycle.sunTilt = sky.AddChild("Sun", Vec3{0}, high);
    ShowInSky(*cycle.sunTilt, art.sun, {}, Alpha, Depth::Disc);
    daylight.sunGlow =
        ShowInSky(cycle.sunTilt->AddChild("Glow"), art.sunGlow, {}, Additive, Depth::Glow);

    cycle.moonTilt = sky.AddChild("Moon");
    ShowInSky(*cycle.moonTilt, art.moon, art.moonFace, Alpha, Depth::Disc);
    cycle.moonTilt->SetActive(false);

    cycle.stars = sky.AddChild("Stars");
    daylight.stars = ShowInSky(*cycle.stars, art.stars, SoftDot(), Additive, Depth::Stars);
    cycle.stars->SetActive(false);

    Object& clouds = sky.AddChild("Clouds");
    daylight.clouds = ShowInSky(clouds, art.clouds, art.cloudShapes, Alpha, Depth::Clouds);
    auto& wind = clouds.Add<Corvane::Rotate>();
    wind.rotateAxe = Corvane::RotateAxe::Y;
    // Rotate takes a tenth of the degrees per second: 0.25 becomes 0.025, and the clouds go round
    // once in 24 minutes.
    wind.speed = kCloudDegreesPerSecond / 10;
    return *cycle.lightSun;
}

}  // namespace content
