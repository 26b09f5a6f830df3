/*
 * Assembles the flyable helicopter as a recipe: the physics body and its boxes, the controller
 * with its sound, seat and exit, the wreck, and the visible model. The controller is made before
 * the model, because building the model fills in the controller's two rotors. Downwash is given
 * the same main rotor, and the blur material, shadow and dust that it drives each frame. Handling
 * is set last, on the body and controller together.
 */
#include "content/art/Palette.h"
#include "content/effects/Particles.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/Craft.h"
#include "content/vehicles/craft/Fittings.h"
#include "content/vehicles/helicopter/Downwash.h"
#include "content/vehicles/helicopter/HelicopterMeshes.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/helicopter/HelicopterController.h"
#include "vehicles/parts/HandleTags.h"

namespace content::craft {
namespace {

using namespace Corvane;
using namespace helicopter;

constexpr float kMassKg = 1200;
/// Light, so that the blast throws it.
constexpr float kWreckMassKg = 70;

// One box covers the cabin down to the ground, from z = -1.55 to 2.25, and a thin one the tail,
// from -5.3 to -1.5, so the two just overlap. The wreck uses the same boxes.
void AddColliders(Object& root) {
    root.Add<BoxCollider>(Vec3{2.1f, 2.4f, 3.8f}, Vec3{0, 1.2f, 0.35f});
    root.Add<BoxCollider>(Vec3{0.4f, 0.6f, 3.8f}, Vec3{0, 1.8f, -3.4f});
}

Recipe Wreck() {
    return {"Wreck", [](Object& root) {
                MakeWreck(root, SharedHelicopterMeshes().wreck, kUp * 1.6f);
                AddColliders(root);
                root.Add<Body>().SetMass(kWreckMassKg);
            }};
}

HeliRotorController& AddRotor(Object& root, Vec3 hub, HeliRotorController::Axis axis,
                              MeshPtr blades, MeshPtr streaks, MaterialPtr blur) {
    Object& rotor = ShowPainted(root.AddChild("Rotor", hub), std::move(blades));
    // As a child of the rotor, the streaks turn with the blades and share the origin at the hub.
    rotor.AddChild("Blur").Add<MeshRenderer>(std::move(streaks), std::move(blur));
    auto& spinner = rotor.Add<HeliRotorController>();
    spinner.RotateAxis = axis;
    return spinner;
}

// The system plays from the start but emits nothing: Downwash switches the emission on when the
// rotor is fast and the ground near.
ParticleSystem& AddDust(Object& ground) {
    return AddParticles(ground.AddChild("Dust", kUp * 0.4f, Upwards()), Speck::Puff, Shine::Matt,
                        {.loop = true,
                         .playOnEnable = true,
                         .emitting = false,
                         .rate = 26,
                         .shape = ParticleSettings::Shape::Ring,
                         .radius = 2.5f,
                         .lifetime = {0.5f, 0.8f},
                         .speed = {6, 9},
                         .size = 1.5f,
                         .sizeSpread = 0.3f,
                         .color = palette::kChalk.WithAlpha(0.3f),
                         .angle = {0, 360},
                         .drag = 1.5f,
                         .sizeOverLife = {{0, 0.3f}, {1, 1}},
                         .colorOverLife = FadeFrom(0.3f)});
}

void AddModel(Object& root, HelicopterController& controller) {
    using enum HeliRotorController::Axis;
    const HelicopterMeshes& meshes = SharedHelicopterMeshes();
    ShowPainted(root, meshes.body);
    AddGlazed(root, "Glass", meshes.glass);

    auto& wash = root.Add<Downwash>();
    // Both rotors draw their streaks with this one material, so the single alpha that Downwash
    // writes fades them together. A material for each would leave one of them unchanged.
    wash.blur = MakeMaterial({.blend = Material::Blend::Alpha, .twoSided = true});
    // Though a child of the helicopter, the shadow has its world pose set by Downwash each late
    // frame, which cancels the craft's height and tilt. The dust hangs from the shadow and so
    // stays on the ground with it.
    wash.shadow = AddGlazed(root, "Shadow", meshes.shadow);
    wash.dust = AddDust(*wash.shadow);
    // The main rotor goes to both the controller and Downwash. The tail rotor goes to the
    // controller alone, so its blur follows the main rotor's speed.
    wash.rotor = controller.MainRotorController =
        AddRotor(root, kMainHub, Y, meshes.mainRotor, meshes.mainBlur, wash.blur);
    controller.SubRotorController =
        AddRotor(root, kTailHub, X, meshes.tailRotor, meshes.tailBlur, wash.blur);
}

/// It cruises at about 80 km/h, and turns about in three seconds. The nose dips only a little,
/// because all that it dips by is lost in height.
void SetHandling(HelicopterController& controller, Body& body) {
    body.SetCentreOfMass({0, 0.6f, 0.2f});
    // The same inertia about each axis, whatever the shape of the boxes. It grows with the mass,
    // so a new mass also changes how the craft turns.
    body.SetInertia(Vec3{kMassKg});
    body.SetAngularDrag(4);
    controller.ForwardForce = 21;
    controller.ForwardTiltForce = 9;
    controller.TurnTiltForce = 18;
    controller.TurnForce = 3.4f;
    controller.turnTiltForcePercent = 2;
    controller.turnForcePercent = 4.6f;
    controller.camDistance = 9;
    controller.camHeight = 2.3f;
    controller.camAngle = 7;
}

void BuildHelicopter(Object& root) {
    Body& body = AddHullBody(root, kMassKg);
    AddColliders(root);
    root.Add<VehicleHit>();
    AddHandle(root, tags::kHelicHandle, {0, 1, 0.4f}, 3);

    auto& controller = root.Add<HelicopterController>();
    controller.HelicopterModel = body;
    controller.HelicopterSound = AddPlacedSource(root, 120, FastRotor());
    controller.HelicopterSound->loop = true;
    controller.HelicopterSound->minDistance = 15;
    controller.HelicopterSound->pitch = 0;
    controller.sitPoint = root.AddChild("Seat", kSeat);
    controller.exitPoint = root.AddChild("Exit", {-1.9f, 0.05f, 0.5f});
    controller.health = 900;
    controller.destrBody = root.AddChild(Wreck());
    controller.smokeParticle = AddDamageSmoke(root, kExhaust, 1.3f);
    AddModel(root, controller);
    SetHandling(controller, body);
}

}  // namespace

Recipe Helicopter() {
    return {"Helicopter", BuildHelicopter};
}

}  // namespace content::craft
