/*
 * Builds a small stage with a camera and lamp of its own, and draws the shop's items from it into
 * a texture that a menu can show. `AddShowroom` comes first; `AddPreview` then hangs one hidden
 * model on the stage for an offer, and `WatchShowroom` ties the camera to the picture that shows
 * the texture. Stage and models lie on the showroom layer, the only one that the camera draws.
 * Camera and lamp circle on real time, so the view keeps moving while the game is paused.
 */
#include "content/shop/Showroom.h"

#include "character/special/LaserColor.h"
#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "content/art/PickupShapes.h"
#include "content/art/people/Looks.h"
#include "content/gear/EyeLaser.h"
#include "content/gear/Jetpacks.h"
#include "content/screens/theme/Theme.h"
#include "content/templates/Humanoid.h"
#include "content/vehicles/craft/Fittings.h"
#include "content/vehicles/tank/TankMeshes.h"
#include "content/weapons/Catalogue.h"
#include "content/weapons/WeaponShapes.h"
#include "game/effects/showroom/RotateItemShop.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "services/shop/LaserColorShop.h"

namespace content::shop {
namespace {

using namespace palette;

/// What every preview is scaled to fill, in metres along its longest side.
constexpr float kFitMetres = 1.15f;
// The middle of every preview, the point the camera looks at and the axis it circles, measured
// from the stage. `kEye` is measured from the stage too.
constexpr Vec3 kCentre{0, 0.8f, 0};
constexpr Vec3 kEye{0, 1.05f, 3.1f};
// One round takes 360 / 14, or about 26 seconds.
constexpr float kOrbitDegreesPerSecond = 14;
constexpr IVec2 kPicturePixels{720, 600};

/// Circles the stage, on real time so that it turns in the paused city too.
class Orbit : public Component {
public:
    // Turns about its own origin, which lies at `kCentre`, and carries the camera and the lamp
    // round with it.
    void OnFrame() override { Owner().Turn({0, kOrbitDegreesPerSecond * Clock::RealDelta(), 0}); }
};

/// Switches the showroom's camera with the picture that shows what it sees.
class Lens : public Component {
public:
    explicit Lens(Object& camera) : camera(camera) {}
    void OnEnable() override { camera->SetActive(true); }
    void OnDisable() override {
        // The camera may be gone before the picture, for instance while a scene is torn down, so
        // the reference is tested first.
        if (camera) camera->SetActive(false);
    }

private:
    // A reference only; the camera belongs to the stage.
    Ref<Object> camera;
};

/// Centres `mesh` on the stage and scales it to fit.
Object& Fit(Object& parent, const MeshPtr& mesh, MaterialPtr material, float metres = kFitMetres) {
    // `mesh` must not be null, as its bounds set both the scale and the offset.
    const Vec3 size = mesh->bounds.Size();
    // The longest side decides: a mesh of 2 by 0.5 by 0.3 metres at 1.15 is scaled by 0.575. The
    // 0.01 keeps an empty mesh from dividing by zero.
    const float scale = metres / std::max({size.x, size.y, size.z, 0.01f});
    Object& holder = parent.AddChild("Fitted");
    holder.SetLocalScale(Vec3{scale});
    // The offset sits on a child of the scaled holder, so it is scaled with the mesh and the
    // middle lands on the holder's origin. On a single object the offset would stay in metres of
    // the stage and miss the middle.
    holder.AddChild("Model", -mesh->bounds.Centre()).Add<MeshRenderer>(mesh, std::move(material));
    return holder;
}

// One material for all the models that use it, made at the first call. A change to it would show
// on each of them.
MaterialPtr Painted() {
    static const MaterialPtr material = MakeMaterial({});
    return material;
}

// The unlit counterpart, shared in the same way; the lamp does not shade what wears it.
MaterialPtr Shining() {
    static const MaterialPtr material = MakeMaterial({.lit = false});
    return material;
}

// Two flattened balls side by side make the lobes, and a cylinder that narrows from a radius of
// 0.3 to 0.02 makes the point below them.
MeshPtr HeartMesh() {
    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0xE8384F));
    for (const float side : {-1.0f, 1.0f})
        mesh.Ellipsoid({0.14f * side, 0.1f, 0}, {0.19f, 0.19f, 0.12f}, 16, 10);
    mesh.Cylinder({0, 0.02f, 0}, {0, -0.36f, 0}, 0.3f, 0.02f, 16);
    return mesh.Finish();
}

/// A can of energy drink, with a bolt on its side.
MeshPtr CanMesh() {
    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0x2B7BE0)).Cylinder({0, -0.3f, 0}, {0, 0.3f, 0}, 0.16f, 0.16f, 20);
    mesh.Paint(kChalk).Cylinder({0, 0.3f, 0}, {0, 0.34f, 0}, 0.15f, 0.12f, 20);
    // The band is 5 millimetres wider than the can's radius, so that it covers the blue instead of
    // sharing its surface.
    mesh.Paint(kCabYellow).Cylinder({0, -0.06f, 0}, {0, 0.1f, 0}, 0.165f, 0.165f, 20);
    return mesh.Finish();
}

/// A screen with a red cross over it.
MeshPtr NoAdsMesh() {
    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0x2A2F45)).BevelledBox({0, 0, 0}, {0.9f, 0.6f, 0.08f}, 0.03f);
    // The frame's front lies at 0.04 and this panel reaches from there to 0.05, so it shows in
    // front of the frame.
    mesh.Paint(Color::Hex(0x5FB8F0)).Box({0, 0.02f, 0.045f}, {0.8f, 0.5f, 0.01f});
    mesh.Paint(Color::Hex(0x2A2F45)).Box({0, -0.38f, 0}, {0.1f, 0.18f, 0.06f});
    mesh.Paint(kBrick);
    for (const float angle : {40.0f, -40.0f}) {
        // The bars lie from 0.06 to 0.1 in depth, clear of the panel, and cross at its middle.
        // Each turn is undone by the `Pop` that follows, so the second bar does not add its angle
        // to the first.
        mesh.Push({0, 0.02f, 0.08f}, Euler(0, 0, angle), Vec3{1});
        mesh.Box({0, 0, 0}, {0.78f, 0.1f, 0.04f}).Pop();
    }
    return mesh.Finish();
}

/// The side view of a curved lid that stands open: `across` metres from the hinge up, bulging
/// `bulge` metres to the back, with walls `thickness` thick.
std::vector<Vec2> LidOutline(float across, float bulge, float thickness) {
    // Traces the outer curve from the hinge to the far edge, then the inner curve back, as one
    // closed outline of 22 points. `thickness` must be above zero, since the sign of `grown` tells
    // the passes apart, and less than both `bulge` and half of `across`, or the inner curve turns
    // inside out.
    constexpr int kSteps = 10;
    std::vector<Vec2> outline;
    for (const float grown : {0.0f, -thickness}) {
        const float half = across / 2 + grown;
        const float rise = bulge + grown;
        for (int step = 0; step <= kSteps; ++step) {
            // The inner curve runs backwards, from step 10 to 0. Run forwards, the outline would
            // cross itself.
            const int at = grown < 0 ? kSteps - step : step;
            const float angle = glm::pi<float>() * static_cast<float>(at) / kSteps;
            // At step 0 the outer curve is at height 0, halfway it is `bulge` behind, and at the
            // last step it is at `across`. For 0.5 across and walls of 0.035, the inner one spans
            // heights from 0.035 to 0.465.
            outline.push_back({-rise * std::sin(angle), across / 2 - half * std::cos(angle)});
        }
    }
    return outline;
}

/// A treasure chest of planks bound in brass, its lid thrown open on a heap of coins and gems.
MeshPtr ChestMesh() {
    // Width, height and depth. The chest stands on y = 0 with its middle at x = z = 0, and most
    // other parts are placed from these numbers.
    constexpr Vec3 kBody{0.8f, 0.4f, 0.5f};
    constexpr float kBandX = 0.27f;
    constexpr Color kBrass = Color::Hex(0xD9A532);
    constexpr Color kCoin = Color::Hex(0xFFD45A);
    MeshBuilder mesh;
    mesh.Paint(kTimber).BevelledBox({0, kBody.y / 2, 0}, kBody, 0.02f);
    mesh.Paint(kBark);
    // Dark lines at about a third and two thirds of the height part the planks. They stand out 2
    // millimetres on each side so that they show on the timber.
    for (const float y : {0.135f, 0.27f})
        mesh.Box({0, y, 0}, {kBody.x + 0.004f, 0.012f, kBody.z + 0.004f});
    mesh.Paint(kBrass);
    for (const float x : {-kBandX, kBandX})
        mesh.Box({x, kBody.y / 2, 0}, {0.06f, kBody.y + 0.01f, kBody.z + 0.02f});
    mesh.Box({0, kBody.y - 0.015f, 0}, {kBody.x + 0.02f, 0.03f, kBody.z + 0.02f});
    mesh.Paint(kSteel);
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f})
            mesh.Box({x * kBody.x / 2, kBody.y / 2, z * kBody.z / 2}, {0.05f, kBody.y, 0.05f});
    }
    // Plate and keyhole are stacked outwards from the front at 0.25: the plate reaches 0.272 and
    // the keyhole 0.279, so each shows over the one behind.
    mesh.Paint(kBrass).Box({0, 0.29f, kBody.z / 2 + 0.012f}, {0.12f, 0.14f, 0.02f});
    mesh.Paint(kInk).Box({0, 0.28f, kBody.z / 2 + 0.024f}, {0.025f, 0.05f, 0.01f});

    // The hoard, heaped above the rim, and the coins and stones on top of it.
    mesh.Paint(kCabYellow).Ellipsoid({0, kBody.y - 0.02f, 0}, {0.37f, 0.11f, 0.22f}, 14, 6);
    for (int i = 0; i < 22; ++i) {
        // Steps of 2.4 radians are close to the golden angle, and the square root below spreads
        // the coins evenly over the area instead of crowding the middle. No random numbers are
        // used, so the chest is the same each time.
        const float turn = 2.4f * static_cast<float>(i);
        const float reach = std::sqrt(static_cast<float>(i) / 22);
        const Vec2 spot{0.33f * reach * std::cos(turn), 0.19f * reach * std::sin(turn)};
        // Follows the dome of the heap: 0.11 at the middle, about 0.078 at coin 11, where `reach`
        // squared is a half, and nearly nothing at the rim. The max keeps the root's argument from
        // going below zero.
        const float height = 0.11f * std::sqrt(std::max(0.0f, 1 - reach * reach));
        mesh.Push({spot.x, kBody.y - 0.02f + height, spot.y},
                  Euler(25 * std::sin(3.1f * turn), 0, 25 * std::cos(1.7f * turn)));
        mesh.Paint(i % 3 ? kCoin : kCabYellow)
            .Cylinder({0, -0.006f, 0}, {0, 0.006f, 0}, 0.045f, 0.045f, 10)
            .Pop();
    }
    const std::pair<Vec3, Color> stones[]{{{-0.12f, 0.5f, 0.04f}, Color::Hex(0xE2453C)},
                                          {{0.14f, 0.49f, -0.03f}, Color::Hex(0x3CC47A)},
                                          {{0.02f, 0.52f, 0.1f}, Color::Hex(0x4B8BF0)}};
    // Few sides and flat shading leave visible facets, which makes the stones look cut.
    for (const auto& [at, color] : stones) {
        mesh.Paint(color).Ellipsoid(at, {0.05f, 0.04f, 0.05f}, 6, 3, MeshBuilder::Shading::Flat);
    }

    // The lid, hinged at the back of the rim and tipped a little past upright.
    mesh.Push({0, kBody.y, -kBody.z / 2}, Euler(-18, 0, 0));
    mesh.Paint(kTimber).Extrude(LidOutline(kBody.z, 0.15f, 0.035f), kBody.x);
    mesh.Paint(kBrass);
    // The bands are a little larger than the lid outside and thicker inwards, 0.16 - 0.055 = 0.105
    // against 0.115, so the brass stands out by a centimetre at the bulge on both faces.
    for (const float x : {-kBandX, kBandX}) {
        mesh.Push({x, -0.005f, 0.005f})
            .Extrude(LidOutline(kBody.z + 0.01f, 0.16f, 0.055f), 0.06f)
            .Pop();
    }
    // Ends the lid's frame, which the bands' own frames were nested in.
    mesh.Pop();
    return mesh.Finish();
}

// Built from several parts, so it cannot go through `Fit`, which takes one mesh. The scale and the
// drop are set by hand instead.
void AddTank(Object& model) {
    const TankMeshes& meshes = TankMeshesOf(TankLivery::Own);
    Object& holder = model.AddChild("Tank", {0, -0.5f, 0});
    holder.SetLocalScale(Vec3{0.27f});
    craft::ShowPainted(holder.AddChild("Hull"), meshes.hull);
    Object& turret =
        craft::ShowPainted(holder.AddChild("Turret", tank::kTurretRing), meshes.turret);
    // The mount and the guns each make this half turn, and the two cancel out, so the guns face
    // the way the turret does.
    const Quat about = Euler(0, 180, 0);
    craft::ShowPainted(
        turret.AddChild("Mount", tank::kTrunnion, about).AddChild("Guns", Vec3{0}, about),
        meshes.guns);
    // One track mesh serves both sides, moved but not mirrored.
    for (const float side : {-1.0f, 1.0f}) {
        holder.AddChild("Track", kRight * tank::kTrackOffset * side)
            .Add<MeshRenderer>(meshes.track, meshes.trackMaterial);
    }
}

/// The hero, a little smaller than life, standing in the middle of the stage.
HumanoidParts AddHero(Object& model, int outfit) {
    constexpr float kScale = 0.7f;
    Object& holder = model.AddChild("Hero", {0, -0.68f, 0});
    holder.SetLocalScale(Vec3{kScale});
    HumanoidParts hero = AddHumanoid(holder, looks::Hero(outfit));
    // Keeps the hero moving while the game's clock stands still, as the stage's camera does.
    hero.animator.realTime = true;
    hero.shadow.SetActive(false);
    return hero;
}

/// A beam from the eyes, in the colour of the outfit that is worn.
void AddLaser(Object& model, const std::vector<MaterialPtr>& outfits) {
    // Starts in outfit 0; the component added below holds the skin, the lights and the materials
    // with which the colours can follow the outfit.
    HumanoidParts hero = AddHero(model, 0);
    Corvane::LaserColor& colors = AddLaserLights(*hero.animator.GetBone(Bone::Head));
    // The beam starts at the lights' own origin and drops 0.2 on its way to 2.4 ahead.
    colors.laser->points = {Vec3{0}, Vec3{0, -0.2f, 2.4f}};
    auto& dress = model.Add<Corvane::MainMenu::LaserColorShop>();
    dress.mesh = hero.skin;
    dress.laser = colors;
    // Stops at the shorter of the two lists, so a surplus of materials is ignored and slots
    // without one keep what they held.
    for (int set = 0; set < std::ssize(outfits) && set < std::ssize(dress.materials); ++set)
        dress.materials[set] = outfits[set];
}

// Hangs the shape for the offer's look under `model`. What `variant` means depends on the look: a
// weapon's id, an outfit, a jetpack or a number of bundles; the other looks ignore it.
void AddModel(Object& model, const Offer& offer, const std::vector<MaterialPtr>& outfits) {
    const PickupShapes& shapes = SharedPickupShapes();
    switch (offer.look) {
        case Look::Weapon: Fit(model, ShapeOfWeapon(offer.variant).whole, GearMaterial()); break;
        case Look::Hero: AddHero(model, offer.variant); break;
        case Look::LaserHero: AddLaser(model, outfits); break;
        case Look::MedicalKit: Fit(model, shapes.medicalKit, Shining(), 0.8f); break;
        case Look::Vest: Fit(model, shapes.shield, Shining(), 0.8f); break;
        case Look::Heart: Fit(model, HeartMesh(), Painted(), 0.8f); break;
        case Look::Stamina: Fit(model, CanMesh(), Painted(), 0.8f); break;
        case Look::NoAds: Fit(model, NoAdsMesh(), Painted(), 1.0f); break;
        case Look::Bundle: Fit(model, ChestMesh(), Painted(), 1.0f); break;
        case Look::Tank: AddTank(model); break;
        case Look::Jetpack:
            AddJetpackDisplay(model, offer.variant).SetLocalScale(Vec3{1.4f});
            break;
        case Look::Cash:
            // A variant of 0 would show nothing at all.
            for (int bundle = 0; bundle < offer.variant; ++bundle) {
                // Spreads the stacks evenly about the middle: three lie at -0.22, 0 and 0.22, two
                // at -0.11 and 0.11. Dividing by 2.0f keeps the half that whole numbers would
                // drop.
                const float across = (bundle - (offer.variant - 1) / 2.0f) * 0.22f;
                // Every second stack lies 5 centimetres higher, and each is turned 12 degrees
                // further than the last.
                Object& stack = model.AddChild("Stack", {across, -0.1f + 0.05f * (bundle % 2), 0},
                                               Euler(0, 12.0f * bundle, 0));
                Fit(stack, shapes.banknotes, Shining(), 0.5f);
            }
            break;
    }
}

}  // namespace

Showroom AddShowroom(Scene& scene, Vec3 place) {
    Object& stage = scene.Add("Showroom", place);
    // Placed at the centre so that its turning swings the camera around the model and not around
    // the stage's foot.
    Object& orbit = stage.AddChild("Orbit", kCentre);
    orbit.Add<Orbit>();
    // `kEye` is measured from the stage, but the parent already stands at `kCentre`, so that is
    // taken off: the camera lies 0.25 above the centre and 3.1 in front.
    Object& eye = orbit.AddChild("Camera", kEye - kCentre);
    // Aimed once, at a point in the scene. As a child of the orbit, the camera then keeps facing
    // the centre while it circles.
    eye.LookAt(stage.Position() + kCentre);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 28;
    camera.nearPlane = 0.5f;
    camera.farPlane = 12;
    // Keeps the city out of the picture, and is why each model must be put on this layer.
    camera.cullingMask = MaskOf(layers::kShowroom);
    camera.background = theme::kDeep;
    camera.target = Camera::MakeTarget(kPicturePixels);
    // Hung on the orbit as well, so the light comes from the viewer's side all the way round.
    auto& lamp = orbit.AddChild("Lamp", {1.2f, 1.4f, 2.2f}).Add<Light>();
    lamp.intensity = Light::kFullLampIntensity;
    lamp.range = 6;
    lamp.glowSize = 0;
    // Nothing is drawn until a watched picture is enabled and its `Lens` switches the camera on.
    eye.SetActive(false);
    // Comes after the children are added, so that the whole tree is covered. Models that join the
    // stage later set the layer themselves.
    stage.SetLayerOfTree(layers::kShowroom);
    return {stage, eye, camera.target};
}

// The room must come from `AddShowroom`. The model belongs to the stage, and the returned
// reference is for showing and hiding it.
Object& AddPreview(Showroom& room, const Offer& offer, const std::vector<MaterialPtr>& outfits) {
    Object& model = room.stage.AddChild(fmt::format("Preview {}", offer.item->id), kCentre);
    model.Add<RotateItemShop>();
    AddModel(model, offer, outfits);
    // Has to follow `AddModel`, or the parts that it adds would miss the layer and the camera
    // would not draw them.
    model.SetLayerOfTree(layers::kShowroom);
    // Each preview starts hidden, since all of them stand on the same spot; the caller shows the
    // one it wants.
    model.SetActive(false);
    return model;
}

// From here on the camera is switched on and off with `picture`, so nothing else needs to do it.
void WatchShowroom(Object& picture, const Showroom& room) {
    picture.Add<Lens>(room.camera);
}

}  // namespace content::shop
