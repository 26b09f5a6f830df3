/*
 * Gives cars and bikes what they have in common: status, near and distant pictures, handles,
 * lamps, a wreck and smoke. AddStatus has to come first, because ShowDistant, AddHeadlamps and
 * AddDamage fetch its components from the root. AddBrakeLight in turn needs the Headlamps that
 * AddHeadlamps adds. Lamps, smoke and wreck are created dark or inactive and stay so until other
 * code turns them on.
 */
#include "content/vehicles/fleet/CommonParts.h"

#include "content/effects/Effects.h"
#include "content/vehicles/fleet/Headlamps.h"
#include "content/vehicles/models/Finishes.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "population/spawning/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/parts/HandleTags.h"

namespace content::fleet {
namespace {

using namespace Corvane;

// Where the detailed parts stop and the distant mesh starts. Both use this one value, so there is
// neither a gap nor an overlap.
constexpr float kNearRange = 48;
constexpr float kClearMetres = 100;
/// Traffic that has driven off is out of sight from here on, and so can be brought back.
constexpr float kTrafficRange = 160;
constexpr float kWreckClearMetres = 40;
constexpr float kBlastRadius = 9;
/// Light enough for the blast to toss it.
constexpr float kWreckMassKg = 70;
constexpr float kWreckDrag = 0.6f;

/// Every part measures to the vehicle's origin, so that they all change together.
MeshRenderer& Show(Object& part, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = part.Add<MeshRenderer>(std::move(mesh), std::move(material));
    // The anchor is the vehicle's origin in the part's own coordinates: an unturned door at {-0.9,
    // 0, 0.5} gets {0.9, 0, -0.5}. The part must therefore hang in its place under the root before
    // it is shown.
    renderer.drawRange = {.to = kNearRange, .anchor = part.ToLocalPoint(part.Root().Position())};
    return renderer;
}

/// A pool of light 1 m wide, which reaches along +z from the origin.
MeshPtr BeamMesh() {
    // Made once and shared by all vehicles. AddHeadlamps sets the width by scaling, which is why
    // the mesh is 1 m wide.
    static const MeshPtr mesh = [] {
        constexpr float kLength = 22;
        constexpr float kBrightest = 5;
        constexpr float kAboveKerbs = 0.2f;
        MeshBuilder beam;
        beam.Push(kUp * kAboveKerbs).Paint(palette::kLampGlow.WithAlpha(0.42f));
        // The halves of the texture are stretched differently: the first covers 5.6 m up to the
        // brightest line, the second the 17 m beyond it. The light so rises quickly and fades
        // slowly.
        beam.Map({{0, 0}, {1, 0.5f}});
        beam.Quad({-0.5f, 0, -0.6f}, {-0.5f, 0, kBrightest}, {0.5f, 0, kBrightest},
                  {0.5f, 0, -0.6f});
        beam.Map({{0, 0.5f}, {1, 1}});
        beam.Quad({-0.5f, 0, kBrightest}, {-0.5f, 0, kLength}, {0.5f, 0, kLength},
                  {0.5f, 0, kBrightest});
        return beam.Finish();
    }();
    return mesh;
}

Recipe Wreck(const MeshPtr& mesh, Vec3 engine, float fireSize) {
    // Holds its own reference to the mesh, which therefore lives as long as the recipe does.
    return {"Wreck", [=](Object& root) {
                root.SetLayer(layers::kVehicles);
                root.Add<MeshRenderer>(mesh, finish::Paintwork());
                const Bounds& bounds = mesh->bounds;
                // Narrower than the doors that hang open.
                root.Add<BoxCollider>(bounds.Size() * Vec3{0.75f, 1, 0.95f}, bounds.Centre());
                auto& body = root.Add<Body>();
                body.SetMass(kWreckMassKg);
                body.SetDrag(kWreckDrag);
                AddFire(root, engine, fireSize);
                auto& despawner = root.Add<DestroyGameObject>();
                despawner.wreckage = true;
                despawner.clearDistance = kWreckClearMetres;
                // Hidden from the start, so AddDamage can build it along with the vehicle.
                root.SetActive(false);
            }};
}

}  // namespace

AIVehicle& AddStatus(Object& root, Use use, float health) {
    root.SetTag(tags::kVehicle);
    root.SetLayer(layers::kVehicles);
    auto& vehicle = root.Add<AIVehicle>();
    vehicle.vehicleStatus = VehicleStatus::EmptyOff;
    vehicle.health = health;
    vehicle.explsRadius = kBlastRadius;
    // Parked vehicles get both flags, pooled ones neither.
    vehicle.awakeInit = vehicle.destroyAfterCrash = use == Use::Parked;
    root.Add<VehicleHit>();

    auto& despawner = root.Add<DestroyGameObject>();
    despawner.vehicle = true;
    despawner.clearDistance = kClearMetres;
    // `destroyObject` also tells ShowDistant whether this is traffic. The despawner itself starts
    // enabled only on pooled vehicles.
    despawner.destroyObject = use == Use::Parked;
    despawner.SetEnabled(use == Use::Pooled);
    return vehicle;
}

Object& ShowNear(Object& part, MeshPtr mesh) {
    Show(part, std::move(mesh), finish::Paintwork());
    return part;
}

void ShowGlass(Object& parent, MeshPtr mesh) {
    Show(parent.AddChild("Glass"), std::move(mesh), finish::Glazing());
}

void ShowDistant(Object& root, MeshPtr mesh) {
    auto& renderer =
        root.AddChild("Distant").Add<MeshRenderer>(std::move(mesh), finish::Paintwork());
    // The child sits at the root's origin, so zero measures from the same point as the anchors of
    // the near parts.
    renderer.drawRange = {.from = kNearRange, .anchor = Vec3{0}};
    DestroyGameObject& despawner = *root.Get<DestroyGameObject>();
    // Needs a child named "Body" that already has its renderer.
    despawner.myBody = root.FindChild("Body")->Get<Renderer>();
    despawner.distantBody = renderer;
    // Only traffic gets an upper limit. A parked vehicle's distant mesh is given none here.
    if (!despawner.destroyObject) renderer.drawRange.to = kTrafficRange;
}

// The handle is turned to face the vehicle, so its -z points away from it. A bike's handles at x =
// -0.65 and 0.65 get spheres centred at -1.25 and 1.25. With a reach of 0.9 they end 0.35 short of
// the middle on either side.
Object& AddHandle(Object& root, float side, Vec3 place) {
    constexpr float kReach = 0.9f;
    Object& handle = root.AddChild("Handle", place, Euler(0, -side * 90, 0));
    handle.SetLayer(layers::kZones);
    handle.SetTag(side < 0 ? tags::kLeftHandle : tags::kRightHandle);
    // Off to the side, so that the volumes of a bike's two handles do not overlap.
    handle.Add<SphereCollider>(kReach, Vec3{0, 0.8f, -0.6f}).SetTrigger(true);
    return handle;
}

Light& AddBrakeLight(Object& root, Vec3 place) {
    Object& parent = *root.Get<Headlamps>()->brakeLights;
    // Set 0.1 behind the lamp, so that the light falls from outside the bodywork.
    auto& light = parent.AddChild("Brake light", place - kForward * 0.1f).Add<Light>();
    light.color = finish::kRedLens;
    // Dark until the intensity is raised.
    light.intensity = 0;
    light.range = 1;
    light.glowSize = 0.7f;
    return light;
}

void AddHeadlamps(Object& root, Object& body, MeshPtr glow, float nose, float beamWidth) {
    auto& lamps = root.Add<Headlamps>();
    lamps.vehicle = root.Get<AIVehicle>();
    lamps.brakeLights = body.AddChild("Brake lights");
    lamps.glow = body.AddChild("Lamp glow");
    lamps.glow->Add<MeshRenderer>(std::move(glow), finish::Lamplight());
    lamps.beam = root.AddChild("Beam");
    Object& pool = lamps.beam->AddChild("Pool", kForward * nose);
    // The mesh is 1 m wide, so the scale is the width in metres: 10 makes a pool 10 m wide.
    pool.SetLocalScale({beamWidth, 1, 1});
    pool.Add<MeshRenderer>(BeamMesh(), finish::Lamplight()).drawRange.to = kNearRange;
    lamps.glow->SetActive(false);
    lamps.beam->SetActive(false);
}

void AddDamage(Object& root, Vec3 engine, const MeshPtr& wreck, float fireSize) {
    AIVehicle& vehicle = *root.Get<AIVehicle>();
    // The wreck sits at the root's origin, so `engine` marks the same spot for its fire and for
    // the smoke.
    vehicle.destrBody = root.AddChild(Wreck(wreck, engine, fireSize));
    vehicle.smokeParticle = root.AddChild(Recipe{
        "Smoke", [=](Object& smoke) { AddSmoke(smoke, engine, palette::kAsphalt, fireSize); }});
    // The wreck's recipe switches itself off, but the smoke's does not. The smoke has an object of
    // its own, so this leaves the vehicle active.
    vehicle.smokeParticle->SetActive(false);
}

}  // namespace content::fleet
