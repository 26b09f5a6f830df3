/*
 * Puts together the pieces that a car's or a bike's chassis hangs on its root: rigid body, wheel
 * hubs, camera framing, sounds, tyre smoke and nitro flames. The Add functions create a piece and
 * return a reference for further set-up, while the Fit functions store references in the
 * MotorControl struct that they are given. Loops, smoke and flames start unheard or unseen, and
 * wait for other code to raise a volume, a rate or the `emitting` flag.
 */
#include "content/vehicles/chassis/Fittings.h"

#include "content/effects/Effects.h"
#include "content/effects/Particles.h"
#include "content/sound/AudioService.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace content::chassis {
namespace {

// In metres.
constexpr float kEngineReach = 45;
constexpr float kHornReach = 70;
constexpr float kSmokeDrawnWithin = 70;
constexpr float kFlameWidth = 0.24f;

/// Low, so that a vehicle which grazes a wall slides along it.
constexpr float kHullFriction = 0.2f;

constexpr Color kTyreSmoke = Color::Hex(0xE4E4E8, 0.45f);
constexpr Color kNitroBlue = Color::Hex(0x4FA8FF);

}  // namespace

// The spring carries the wheel's share of the weight when pressed in by half the travel, so
// `travel` must be above zero. With 300 kg, a travel of 0.2 m and gravity of 10, it is 300 * 10 /
// 0.1 = 30000 N/m.
Suspension Suspension::For(float massPerWheel, float travel, float damping) {
    const float spring = massPerWheel * -Physics::kGravity.y / (travel / 2);
    // Twice the root of spring times mass is critical damping. In the same example that is 2 *
    // sqrt(30000 * 300) = 6000, so a `damping` of 0.5 gives 3000.
    return {travel, spring, 2 * damping * std::sqrt(spring * massPerWheel)};
}

Body& AddBody(Object& root, float massKg, Vec3 centreOfMass, Vec3 size) {
    // Reaches only the colliders that exist by now, so the hull has to be built before this call.
    for (const Ref<Collider>& hull : root.GetAllInChildren<Collider>())
        hull->SetFriction(kHullFriction);
    auto& body = root.Add<Body>();
    body.SetMass(massKg);
    body.SetCentreOfMass(centreOfMass);
    const Vec3 squares = size * size;
    // For a solid box, the inertia about an axis is a twelfth of the mass times the squares of the
    // two other sides. A box of {2, 1, 4} has squares {4, 1, 16} with a sum of 21, which leaves
    // {17, 20, 5}. At 1200 kg that makes {1700, 2000, 500}.
    body.SetInertia((Vec3{squares.x + squares.y + squares.z} - squares) * (massKg / 12));
    return body;
}

Object& AddHub(Object& parent, Object& model) {
    // The name and the position are read while the model still has its old parent. The position
    // goes through world space, so the model need not be a direct child of `parent`.
    Object& hub = parent.AddChild(model.Name() + " hub", parent.ToLocalPoint(model.Position()));
    model.SetParent(hub);
    return hub;
}

CarCameraSettings& AddFraming(Object& root, float length, float roof) {
    auto& camera = root.Add<CarCameraSettings>();
    // A car 4 m long with its roof at 1.5 m gets a distance of 1.6 + 2.8 + 1.5 = 5.9 and a height
    // of 0.25 + 1.575 = 1.825.
    camera.framing.distance = 1.6f + 0.7f * length + roof;
    camera.framing.height = 0.25f + 1.05f * roof;
    return camera;
}

SoundSource& AddLoop(Object& root, Sound sound) {
    SoundSource& source = AddPlacedSource(root, kEngineReach, Clip(sound));
    source.loop = true;
    // Silent until other code raises the volume.
    source.volume = 0;
    return source;
}

SoundSource& AddHorn(Object& root, Sound sound) {
    return AddPlacedSource(root, kHornReach, Clip(sound));
}

ParticleSystem& AddTyreSmoke(Object& object) {
    // The system runs from the start, so setting `emitting` is enough to make smoke. At 22 puffs a
    // second that live 0.8 s at most, about 18 are alive at once, which stays under the limit of
    // 20.
    ParticleSystem& smoke = AddParticles(object, Speck::Puff, Shine::Matt,
                                         {.loop = true,
                                          .playOnEnable = true,
                                          .emitting = false,
                                          .rate = 22,
                                          .maxParticles = 20,
                                          .shape = ParticleSettings::Shape::Sphere,
                                          .radius = 0.15f,
                                          .lifetime = {0.45f, 0.8f},
                                          .speed = {0.2f, 0.7f},
                                          .size = 1.2f,
                                          .sizeSpread = 0.25f,
                                          .color = kTyreSmoke,
                                          .angle = {0, 360},
                                          .gravity = -0.12f,
                                          .sizeOverLife = {{0, 0.3f}, {1, 1}},
                                          .colorOverLife = FadeFrom(0.2f)});
    smoke.drawRange.to = kSmokeDrawnWithin;
    return smoke;
}

void FitSounds(Object& root, Sound engine, MotorControl::Sounds& sounds) {
    sounds.IdleEngine = AddLoop(root, engine);
    // The engine loop already runs when its volume rises. The nitro loop is not given this flag
    // here.
    sounds.IdleEngine->playOnEnable = true;
    sounds.nitro = AddLoop(root, Sound::Nitro);
    sounds.crash = AddPlacedSource(root, kHornReach, Clip(Sound::Crash));
    sounds.horn = AddHorn(root, Sound::Horn);
}

void FitFlames(Object& root, Vec3 place, float spread, MotorControl::Flames& flames) {
    // `side` is a signed offset along the root's x axis, so one lambda makes both flames.
    const auto add = [&](float side) -> ParticleSystem& {
        ParticleSystem& flame =
            AddJetFlame(root, place + kRight * side, Euler(0, 180, 0), kFlameWidth, kNitroBlue);
        // No particles come until the rate is raised, though the system is in place.
        flame.settings.rate = 0;
        return flame;
    };
    flames.shiftParticle1 = add(-spread);
    flames.shiftParticle2 = add(spread);
}

MotorControl::HitGround Street() {
    return {.brakeSound = Clip(Sound::SkidLoop),
            .groundSound = Clip(Sound::RollingLoop),
            .brakeColor = kTyreSmoke};
}

const Recipe& SkidEffect() {
    // Built on the first call and then shared, so the reference stays valid for callers that keep
    // it. The smoke it makes has `emitting` off, and whoever spawns it has to switch that on.
    static const Recipe recipe{"Skid", [](Object& skid) { AddTyreSmoke(skid); }};
    return recipe;
}

}  // namespace content::chassis
