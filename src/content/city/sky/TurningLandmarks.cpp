/*
 * Puts slowly turning parts on top of the city plan's lighthouses and windmills. Both go through
 * AddTurning, which places the part relative to the building's top and front and gives it a steady
 * turn. The sails are active from the start, while the beacon is switched off and listed in the
 * night lights. That list has to be filled before it is handed to BuildSky, which takes it by
 * value.
 */
#include "content/city/sky/TurningLandmarks.h"

#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "content/city/plan/Plan.h"
#include "game/world/motion/Rotate.h"
#include "platform/render/Flare.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using namespace city;
using Corvane::RotateAxe;

constexpr float kBeamLength = 130;
constexpr float kSailLength = 11;
// From the middle of a building's top, facing its front.
constexpr Vec3 kLamp{0, 2.3f, 0};
constexpr Vec3 kSailHub{0, 1, 4.9f};

/// Cones within cones, so that a beam is brightest in its middle.
MeshPtr Beams() {
    MeshBuilder builder;
    for (float way : {-1.0f, 1.0f}) {
        for (float width : {0.35f, 0.7f, 1.0f}) {
            builder.Cylinder(Vec3{0}, kForward * (way * kBeamLength), width, 11 * width, 10);
        }
    }
    for (Vertex& vertex : builder.Draft().vertices) {
        // The beam fades by vertex alpha, from 0.13 at the lamp to nothing at either far end.
        // Where the three cones overlap, their light adds up.
        const float left = 1 - std::abs(vertex.position.z) / kBeamLength;
        vertex.color = ToBytes(palette::kLampGlow.WithAlpha(0.13f * left));
    }
    return builder.Finish();
}

MeshPtr Sails() {
    constexpr float kRoot = 2.2f;
    MeshBuilder builder;
    for (float roll : {25.0f, 115.0f, 205.0f, 295.0f}) {
        builder.Push(Vec3{0}, Euler(0, 0, roll)).Paint(palette::kChalk);
        // The cloth runs from 2.2 to 11 along the sail, so it is 8.8 long with its middle at 6.6,
        // and it lies to one side of the spar.
        builder.Box({1.25f, (kRoot + kSailLength) / 2, 0}, {2.2f, kSailLength - kRoot, 0.08f});
        builder.Paint(palette::kBark).Box(kUp * (kSailLength / 2), {0.35f, kSailLength, 0.35f});
        for (int bar = 0; bar <= 4; ++bar) {
            builder.Box({1.25f, Lerp(kRoot, kSailLength, bar / 4.0f), 0}, {2.4f, 0.12f, 0.16f});
        }
        builder.Pop();
    }
    return builder.Finish();
}

Object& AddTurning(Scene& scene, std::string name, const Building& building, Vec3 offset,
                   RotateAxe axis, float degreesPerSecond) {
    const Quat heading = Euler(0, YawOf(building.front), 0);
    const Vec3 top = AtHeight(building.footprint.Centre(), building.top);
    // The offset is turned with the building, so the hub stays 4.9 in front whichever way the
    // windmill faces.
    Object& object = scene.Add(std::move(name), top + heading * offset, heading);
    object.SetLayer(layers::kBack);
    auto& turning = object.Add<Corvane::Rotate>();
    turning.rotateAxe = axis;
    // Rotate's speed is a tenth of the degrees per second, so the beacon's 30 becomes 3. A turn
    // takes 12 seconds, and with two opposite beams a place is swept every 6.
    turning.speed = degreesPerSecond / 10;
    return object;
}

Object& AddBeacon(Scene& scene, const Building& lighthouse) {
    Object& beacon = AddTurning(scene, "Beacon", lighthouse, kLamp, RotateAxe::Y, 30);
    beacon.Add<MeshRenderer>(Beams(),
                             MakeMaterial({.blend = Material::Blend::Additive, .lit = false}));
    auto& glare = beacon.Add<Flare>();
    glare.color = palette::kLampGlow;
    glare.size = 18;
    beacon.SetActive(false);
    return beacon;
}

}  // namespace

void BuildTurningLandmarks(Scene& scene, NightLights& nightLights) {
    for (const Building& building : CityPlan().buildings) {
        if (building.kind == BuildingKind::Lighthouse) {
            nightLights.objects.push_back(AddBeacon(scene, building));
        } else if (building.kind == BuildingKind::Windmill) {
            AddTurning(scene, "Sails", building, kSailHub, RotateAxe::Z, 22)
                .Add<MeshRenderer>(Sails(), MakeMaterial({}));
        }
    }
}

}  // namespace content
