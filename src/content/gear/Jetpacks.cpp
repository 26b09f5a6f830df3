/*
 * Models two jetpacks and puts each to three uses: worn on a chest bone, standing in the world as
 * a pickup, and plain on display. All three take their mesh from the same cached Design, so an id
 * means the same pack everywhere, and a worn pack carries the recipe of its own pickup. Shapes are
 * drawn in centimetres, mostly as pairs of forward and up, while handles, nozzles and bounds are
 * in metres.
 */
#include "content/gear/Jetpacks.h"

#include "character/jetpack/JetPackPlayer.h"
#include "content/art/Palette.h"
#include "content/effects/Effects.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/weapons/Gunsmith.h"
#include "content/weapons/WeaponShapes.h"
#include "game/map/MapObject.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "vehicles/parts/HandleTags.h"

namespace content {
namespace {

using namespace palette;
using Corvane::JetPackPlayer;

// The models are built round the chest bone.
constexpr Vec3 kRightHandle{0.25f, -0.08f, 0.3f};
constexpr int kMapIcon = 9;
constexpr std::array kSides{-1.0f, 1.0f};

// Only the right nozzle is kept, in metres; the left one is its mirror image, so the model must be
// symmetric about x = 0.
struct Design {
    MeshPtr mesh;
    Vec3 rightNozzle;
    Color flame;
};

/// The back plate, and the two arms that bring the handles round to the front.
void AddFrame(Gunsmith& pack, Color trim) {
    pack.Block(kSlate, {-20, -18}, {-11, 20}, 30);
    for (const float side : kSides) {
        // Metres to centimetres: 0.25 gives 25 on the right and -25 on the left. The dark grip
        // runs from -17 to -1 in height, so kRightHandle, at -8, falls near its middle.
        const float out = kRightHandle.x * 100 * side;
        pack.Block(kSlate, {-19, -19}, {-13, -14}, 14, 20 * side)
            .Rod(kSteel, {-16, -17}, {30, -16}, 1.7f, out)
            .Rod(kInk, {30, -17}, {30, -1}, 1.9f, out)
            .Rod(trim, {30, -1}, {30, 1.5f}, 2.4f, out);
    }
}

// Spins a profile of {radius, height} pairs round an upright axis through `place`.
void AddUpright(Gunsmith& pack, Vec3 place, Color color, const std::vector<Vec2>& profile) {
    pack.Builder().Paint(color).Push(place).Lathe(profile, 12).Pop();
}

/// Two rockets with red noses and fins.
Design TwinRockets() {
    Gunsmith pack;
    AddFrame(pack, kSignalRed);
    pack.Block(kSteel, {-32, -8}, {-19, 14}, 10).Block(kCabYellow, {-33, 2}, {-31, 9}, 5);
    for (const float side : kSides) {
        const Vec3 axis{14 * side, 0, -28};
        AddUpright(pack, axis, kChalk, {{7, -22}, {10, -14}, {10, 18}});
        AddUpright(pack, axis, kSignalRed, {{10.3f, 18}, {9, 26}, {5.5f, 33}, {0.5f, 38}});
        AddUpright(pack, axis, kSignalRed, {{10.4f, -8}, {10.4f, -3}});
        AddUpright(pack, axis, kSlate, {{8.4f, -33}, {7, -27}, {4.5f, -21}});
        // A plate lies in the plane of forward and up, so a yaw of 120 degrees points the fin
        // outwards and back, and `side` mirrors it.
        pack.Builder().Push(axis, Euler(0, 120 * side, 0));
        pack.Plate(kSignalRed, {{9, -2}, {8, -20}, {19, -28}, {19, -16}}, 1.6f).Builder().Pop();
    }
    // The nozzle repeats the tail's numbers: axis at 14 and -28, lowest point -33. It must follow
    // any change to them, or the flame comes away from the rocket.
    return {pack.Finish(), {0.14f, -0.33f, -0.28f}, kOrange};
}

/// A swept wing with a turbine under each half.
Design Turbowing() {
    Gunsmith pack;
    AddFrame(pack, kMint);
    pack.Builder().Paint(kNavy).Ellipsoid({0, 2, -23}, {15, 29, 12}, 10, 6);
    pack.Plate(kCabYellow, {{-32, 16}, {-32, -16}, {-46, -22}, {-43, -6}}, 1.8f);
    for (const float side : kSides) {
        // At 98 degrees the plate points just behind straight out, which sweeps the wing; its
        // first coordinate now counts outwards, up to 72 at the tip.
        pack.Builder().Push({0, 0, -24}, Euler(0, 98 * side, 0));
        pack.Plate(kTeal, {{6, 23}, {6, -6}, {62, -10}, {62, 2}}, 3.4f)
            .Plate(kCabYellow, {{62, 2}, {62, -10}, {72, -19}, {71, -4}}, 3.8f);
        pack.Builder().Pop();
        const Vec3 axis{30 * side, 0, -31};
        AddUpright(pack, axis, kChalk, {{6.5f, -20}, {9, -8}, {9.4f, 12}});
        AddUpright(pack, axis, kNavy, {{9.8f, 12}, {9.6f, 17}, {8, 19}});
        AddUpright(pack, axis, kConcrete, {{4, 19}, {0.3f, 26}});
        AddUpright(pack, axis, kSlate, {{5.2f, -27}, {6.8f, -20}});
    }
    return {pack.Finish(), {0.3f, -0.27f, -0.31f}, Color::Hex(0x45C8FF)};
}

// The meshes are built on the first call and shared from then on. The place in the array is the
// id, and `at` throws for one out of range.
const Design& DesignOf(int id) {
    static const std::array<Design, kJetpackCount> designs{TwinRockets(), Turbowing()};
    return designs.at(id);
}

Vec3 Mirrored(Vec3 point) {
    return {-point.x, point.y, point.z};
}

JetPackPlayer::JetPackObject AddWornPack(Object& chest, int id) {
    const Design& design = DesignOf(id);
    Object& worn = chest.AddChild("Jetpack");
    worn.SetActive(false);
    worn.Add<MeshRenderer>(design.mesh, GearMaterial());
    const auto addFire = [&](Vec3 nozzle) -> ParticleSystem& {
        return AddJetFlame(worn, nozzle, Euler(90, 0, 0), 0.24f, design.flame);
    };
    // The first flame grows as he steers to the right, so it is the left one.
    return {.prefabJetObject = JetpackPickup(id),
            .jetpack = worn,
            .rightHand = worn.AddChild("Right handle", kRightHandle),
            .leftHand = worn.AddChild("Left handle", Mirrored(kRightHandle)),
            .fires = {addFire(Mirrored(design.rightNozzle)), addFire(design.rightNozzle)}};
}

}  // namespace

JetPackPlayer& AddJetpacks(Object& hero, Object& chest) {
    JetPackPlayer& wearer = hero.Add<JetPackPlayer>();
    wearer.source =
        AddFlatSource(hero.AddChild("Jet engine"), mixer::kEffects, Clip(Sound::JetpackLoop));
    wearer.source->loop = true;
    for (int id = 0; id < kJetpackCount; ++id) wearer.packs.push_back(AddWornPack(chest, id));
    return wearer;
}

Recipe JetpackPickup(int id) {
    return {fmt::format("Jet_{}", id + 1), [id](Object& root) {
                constexpr float kReachMetres = 1.5f;
                const Bounds& bounds = DesignOf(id).mesh->bounds;
                const Vec3 size = bounds.max - bounds.min;
                // Half the height puts the underside at the root's origin: the rockets reach from
                // -33 to 38, or 0.71 m, so they are raised by 0.355 m.
                const Vec3 middle = kUp * size.y / 2.0f;
                root.SetTag(tags::kJetPack);
                root.SetLayer(layers::kZones);
                root.Add<SphereCollider>(kReachMetres, middle).SetTrigger(true);
                root.Add<MapObject>(kMapIcon);
                Body& body = root.Add<Body>();
                body.SetMass(80);
                body.FreezeRotation(kAllAxes);

                Object& model = AddJetpackDisplay(root, id);
                model.SetLocalPosition(middle);
                // Needs the finished display, so that its child gets the layer too. The root stays
                // in kZones, which keeps the reach trigger and the solid box on different layers.
                model.SetLayerOfTree(layers::kLooseBodies);
                model.Add<BoxCollider>(size);
            }};
}

Object& AddJetpackDisplay(Object& parent, int id) {
    const MeshPtr& mesh = DesignOf(id).mesh;
    Object& display = parent.AddChild("Jetpack");
    // The centring shift sits on an inner child, so a caller can move the display itself, as the
    // pickup does, and the mesh stays centred on it.
    display.AddChild("Model", -mesh->bounds.Centre()).Add<MeshRenderer>(mesh, GearMaterial());
    return display;
}

}  // namespace content
