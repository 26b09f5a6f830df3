/*
 * Puts a beacon above each lighthouse in the plan: two opposite beams, a glare and a slow turn,
 * all on one object that starts inactive and is listed in the night lights.
 */
#include "content/city/sky/Beacon.h"

#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "content/city/plan/Plan.h"
#include "game/world/motion/Rotate.h"
#include "platform/render/Flare.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

constexpr float kBeamLength = 130;
/// From the gallery up to the middle of the lamp.
constexpr float kLampHeight = 2.3f;

MeshPtr Beams() {
    MeshBuilder builder;
    for (float way : {-1.0f, 1.0f}) {
        builder.Cylinder(Vec3{0}, kForward * (way * kBeamLength), 0.9f, 10, 10);
    }
    // Fades both beams towards their ends, with the distance taken without its sign because one of
    // them runs along -z. Alpha is 0.42 at the lamp, 0.21 at 65 m and 0 at 130 m.
    for (Vertex& vertex : builder.Draft().vertices) {
        const float left = 1 - std::abs(vertex.position.z) / kBeamLength;
        vertex.color = ToBytes(palette::kLampGlow.WithAlpha(0.42f * left));
    }
    return builder.Finish();
}

}  // namespace

// A plan without a lighthouse adds nothing to the scene or the list.
void BuildBeacon(Scene& scene, NightLights& nightLights) {
    for (const city::Building& tower : city::CityPlan().buildings) {
        if (tower.kind != city::BuildingKind::Lighthouse) continue;
        Object& beacon =
            scene.Add("Beacon", city::AtHeight(tower.footprint.Centre(), tower.top + kLampHeight));
        beacon.SetLayer(layers::kBack);
        beacon.Add<MeshRenderer>(Beams(),
                                 MakeMaterial({.blend = Material::Blend::Additive, .lit = false}));
        auto& glare = beacon.Add<Flare>();
        glare.color = palette::kLampGlow;
        glare.size = 18;
        auto& sweep = beacon.Add<Corvane::Rotate>();
        sweep.rotateAxe = Corvane::RotateAxe::Y;
        sweep.speed = 3;
        beacon.SetActive(false);
        nightLights.objects.push_back(beacon);
    }
}

}  // namespace content
