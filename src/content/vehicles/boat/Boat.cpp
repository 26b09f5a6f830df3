/*
 * Builds a boat that can be driven, from a recipe that does nothing until it is spawned. BuildBoat
 * adds the body and colliders, the two meshes, the handle and the engine's sound, then the
 * controller with its seat, wake and handling. The controller has to exist before the wake,
 * because the wake keeps a reference to it and reads its speed and water level. The foam and spray
 * are set up here with their rates at top speed, and the Wake component scales these as the boat
 * moves.
 */
#include "content/city/plan/Measures.h"
#include "content/effects/Particles.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/Craft.h"
#include "content/vehicles/boat/BoatMeshes.h"
#include "content/vehicles/boat/Wake.h"
#include "content/vehicles/craft/Fittings.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "vehicles/parts/HandleTags.h"

namespace content::craft {
namespace {

using namespace boat;
using namespace Corvane;

/// From 0 to 1, through `rounds` of a cosine that starts at 0 and peaks at `height`.
Curve Swell(float height, float rounds) {
    // With 24 steps, two rounds get 12 each, so both peaks, at t = 0.25 and 0.75, fall exactly on
    // a key. Half a round only rises, and ends at the full height when t is 1.
    constexpr int kKeys = 24;
    std::vector<Curve::Key> keys;
    for (int i = 0; i <= kKeys; ++i) {
        const float t = static_cast<float>(i) / kKeys;
        keys.push_back({t, height * (1 - std::cos(2 * kPi * rounds * t)) / 2});
    }
    return Curve{std::move(keys)};
}

/// Patches that lie on the water and drift out along `yaw`.
ParticleSystem& AddFoam(Object& wake, Vec3 place, float yaw, float drift, float size) {
    // The lift of 5 cm keeps the flat patches from lying in the same plane as the water.
    return AddParticles(wake.AddChild("Foam", place + kUp * 0.05f, Euler(0, yaw, 0)), Speck::Glow,
                        Shine::Matt,
                        {.loop = true,
                         .coneAngle = 0,
                         .lifetime = {0.9f, 1.4f},
                         .speed = {drift * 0.7f, drift},
                         .size = size,
                         .sizeSpread = 0.3f,
                         .color = kWhite,
                         .angle = {0, 360},
                         .sizeOverLife = {{0, 0.4f}, {1, 1}},
                         .colorOverLife = FadeFrom(0.1f),
                         .facing = ParticleSettings::Facing::Level});
}

// The drops live in local space, so they move along with the wake's object and keep their place
// beside the hull. Gravity bends them back down to the water.
ParticleSystem& AddSpray(Object& wake, Vec3 place, Quat way) {
    return AddParticles(wake.AddChild("Spray", place, way), Speck::Drop, Shine::Matt,
                        {.loop = true,
                         .radius = 0.2f,
                         .coneAngle = 16,
                         .space = ParticleSettings::Space::Local,
                         .lifetime = {0.3f, 0.5f},
                         .speed = {5, 8},
                         .size = 0.3f,
                         .sizeSpread = 0.4f,
                         .color = kWhite.WithAlpha(0.8f),
                         .angle = {0, 360},
                         .gravity = 1,
                         .sizeOverLife = {{0, 0.4f}, {1, 1}},
                         .colorOverLife = FadeFrom(0.3f)});
}

/// Returns the system that starts and stops all the others.
ParticleSystem& AddWake(Object& root, BoatController& controller) {
    Object& water = root.AddChild("Wake");
    auto& wake = water.Add<Wake>();
    wake.boat = controller;
    // The second number is the rate at top speed. A yaw of 180 sends this foam straight back from
    // the stern.
    wake.emitters.push_back({AddFoam(water, kForward * kStern, 180, 1, 4.2f), 60});
    for (const float side : {-1.0f, 1.0f}) {
        wake.emitters.push_back(
            {AddFoam(water, {side * 0.9f, 0, 0.6f}, side * 90, 3.6f, 2.2f), 70});
        // The pitch of -20 throws the spray upwards, and the yaw of 145 to either side sends it
        // outwards and aft.
        wake.emitters.push_back(
            {AddSpray(water, {side * 0.8f, 0, 0.9f}, Euler(-20, side * 145, 0)), 110});
    }
    // It sits on the parent of all the emitters, so the controller needs to hold only this one.
    return water.Add<ParticleSystem>(ParticleSettings{.loop = true});
}

// The body starts kinematic and without gravity, so neither contacts nor its weight move it. The
// drag and the frozen axes count only while it is not kinematic, and then they let it do no more
// than slide about on the level.
void AddBodyAndColliders(Object& root) {
    Body& body = AddHullBody(root, 900);
    body.SetKinematic(true);
    body.SetGravity(false);
    body.SetDrag(10);
    body.FreezeRotation(kAllAxes);
    body.FreezePosition({.y = true});
    // The cockpit's floor, to stand on, and the foredeck.
    const auto add = [&](float width, float top, float back, float front) {
        constexpr float kDraught = 0.6f;
        // Each box reaches from the draught up to its top. The cockpit's floor at 0.32 gives a
        // height of 0.92 round a centre at -0.14, which spans -0.6 to 0.32.
        root.Add<BoxCollider>(Vec3{width, top + kDraught, front - back},
                              Vec3{0, (top - kDraught) / 2, (front + back) / 2});
    };
    add(2 * kHalfWidth, kFloor, kStern, kDashboard);
    add(1.6f * kHalfWidth, kDeck, kDashboard, kBow - 0.5f);
}

void SetHandling(BoatController& controller) {
    controller.waterLevel = city::kSeaLevel;
    // The wake also takes this as its full speed, so a change here alters how soon the foam is at
    // its thickest.
    controller.maxDeltaSpeed = 21;
    controller.maxSteer = 28;
    controller.speedSteer = 4;
    controller.speedRotStop = 6;
    controller.speedRotate = 2;
    controller.angleUp = 9;
    controller.idleWiggleUpCurve = Swell(1, 0.5f);
    controller.idleLift = Swell(0.08f, 2);
    // The negative height turns the swell over: the curve dips to -0.05 twice and is back at 0 in
    // the middle and at the end.
    controller.forwardLiftCurve = Swell(-0.05f, 2);
}

void BuildBoat(Object& root, int paint) {
    AddBodyAndColliders(root);
    ShowPainted(root, BoatMeshesOf(paint).hull);
    AddGlazed(root, "Windscreen", BoatMeshesOf(paint).glass);
    // Wide enough to be reached from a jetty or the pier.
    AddHandle(root, tags::kBoatHandle, kUp, 5);
    SoundSource& engine = AddPlacedSource(root, 80, Clip(Sound::EngineBoat));
    engine.loop = true;
    engine.minDistance = 12;

    auto& controller = root.Add<BoatController>();
    controller.sit = root.AddChild("Seat", kSeat);
    controller.spray = AddWake(root, controller);
    SetHandling(controller);
}

}  // namespace

Recipe Boat(int paint) {
    // The paint is captured by value, so the recipe can be kept and run long after this call.
    return {"Boat", [paint](Object& root) { BuildBoat(root, paint); }};
}

}  // namespace content::craft
