/*
 * Models the weapons out of simple solids and keeps the finished meshes. One function per weapon
 * feeds blocks, plates, rods and turned shapes to a Gunsmith; for all but the goggles, Finished
 * then makes a WeaponShape with its places in metres. The first call of ShapeOfWeapon runs all
 * these functions and stores the shapes by id in a static map. Later calls only look them up, so
 * the references stay good until the program ends. Icons use the joined `whole` mesh, carried
 * weapons the body and the part apart.
 */
#include "content/weapons/WeaponShapes.h"

#include <map>

#include "character/weapons/Weapon.h"
#include "content/art/Palette.h"
#include "content/weapons/Gunsmith.h"
#include "platform/scene/World.h"

namespace content {
namespace {

using namespace palette;

constexpr Color kGunmetal = Color::Hex(0x566178);
constexpr Color kBlued = Color::Hex(0x343C50);
constexpr Color kChrome = Color::Hex(0xCDD5DF);
constexpr Color kWalnut = Color::Hex(0xA9683A);
constexpr Color kDesert = Color::Hex(0xCDAE76);
constexpr Color kBrass = Color::Hex(0xE0B04A);

// Both places are given as {forward, up} in the Gunsmith's units, the same plane the weapon is
// drawn in. Call it last, since it takes the body as it then stands. Without a part, `part` stays
// null and `partPlace` zero.
WeaponShape Finished(Gunsmith& body, Vec2 muzzle, MeshPtr part = {}, Vec2 partPlace = Vec2{0}) {
    WeaponShape shape{.body = body.Finish(),
                      .part = std::move(part),
                      .partPlace = Gunsmith::InMetres(partPlace),
                      .muzzle = Gunsmith::InMetres(muzzle)};
    // The part is moved to its place before joining, so a picture shows the weapon complete. With
    // no part, `whole` and `body` point to the same mesh.
    shape.whole =
        shape.part
            ? MeshBuilder{}.Append(*shape.body).Push(shape.partPlace).Append(*shape.part).Finish()
            : shape.body;
    return shape;
}

// Points are {forward, up} from the grip, and the number after a block's corners is its width
// across the gun. Pieces may overlap, and where two sides would coincide the smaller piece is made
// a little wider so that it shows: the steel slide is 3.8 wide and the dark block set in it 4, so
// 0.1 stands out on each side.
WeaponShape Pistol() {
    Gunsmith gun;
    gun.Grip(kBlued)
        .Block(kBlued, {-3.5f, 3.2f}, {15, 5.4f}, 3.3f)
        .Block(kSteel, {-4.5f, 5}, {18, 9.2f}, 3.8f)
        .Block(kBlued, {4, 7.4f}, {8.5f, 8.8f}, 4)
        .Block(kInk, {-3.6f, 9}, {-2.2f, 10.2f}, 2)
        .Block(kOrange, {15.6f, 9}, {16.8f, 10.2f}, 0.8f)
        .Block(kSteel, {-4.6f, -7.5f}, {1.2f, -6.4f}, 3.6f)
        .Barrel(kGunmetal, 18, 19.4f, 7.2f, 1.2f);
    // Three ribs of 0.6 with gaps of 0.8 between them: -3 to -2.4, -1.6 to -1 and -0.2 to 0.4.
    for (const float at : {-3.0f, -1.6f, -0.2f})
        gun.Block(kBlued, {at, 5.8f}, {at + 0.6f, 8.4f}, 4);
    // The muzzle lies just past the barrel's end, 20 against 19.4, and at the barrel's own height,
    // so that flash and tracers start outside the metal. The rifles below do the same with 1 unit
    // to spare.
    return Finished(gun, {20, 7.2f});
}

// The cylinder is a rod of radius 3, so 6 across, and the dark block through it is 6.2 wide to
// leave a stripe on both sides. The red sight ends at 26.6, just short of the barrel's end at 27.
WeaponShape Revolver() {
    Gunsmith gun;
    gun.Grip(kWalnut)
        .Plate(kWalnut, {{-6.2f, -7}, {-1, -7.6f}, {0, 2}, {-3, 3.4f}, {-5.4f, -1}}, 3.6f)
        .Plate(kChrome, {{-3.4f, 3}, {10, 3}, {10, 10.4f}, {0, 10.4f}, {-1.4f, 7}}, 2.6f)
        .Rod(kSteel, {1.6f, 6.8f}, {8, 6.8f}, 3)
        .Block(kBlued, {3.4f, 6.3f}, {8.1f, 7.3f}, 6.2f)
        .Barrel(kChrome, 10, 27, 8.4f, 1.5f)
        .Rod(kSteel, {10, 5.8f}, {20, 5.8f}, 1)
        .Block(kChrome, {10, 9.4f}, {27, 10.4f}, 1.2f)
        .Plate(kSignalRed, {{23.5f, 10.4f}, {26.6f, 10.4f}, {26.6f, 12}}, 0.7f)
        .Plate(kBlued, {{-1, 7}, {0, 10}, {-3.8f, 11.6f}, {-2.6f, 9.4f}}, 1);
    return Finished(gun, {28, 8.4f});
}

WeaponShape Uzi() {
    Gunsmith gun;
    gun.Grip(kInk)
        .Block(kGunmetal, {-11, 3.4f}, {16, 10.6f}, 4.8f)
        .Block(kBlued, {8.5f, 2}, {16.5f, 7}, 5.4f)
        .Block(kSteel, {-3.2f, -17}, {0.2f, -6}, 2.4f)
        .Block(kBlued, {-8, 7.6f}, {4, 8.6f}, 5)
        .Block(kInk, {-10, 10.4f}, {-8, 12.6f}, 2.6f)
        .Block(kInk, {13, 10.4f}, {15, 12.8f}, 2.2f)
        .Block(kCabYellow, {1, 10.4f}, {4, 12}, 1.8f)
        .Rod(kBlued, {16, 7.2f}, {18.5f, 7.2f}, 2)
        .Barrel(kSteel, 18, 24, 7.2f, 1.1f);
    return Finished(gun, {25, 7.2f});
}

WeaponShape Scorp() {
    Gunsmith gun;
    gun.Grip(kWalnut)
        .Block(kBlued, {-5, 3.4f}, {18, 9.4f}, 4.2f)
        .Block(kSteel, {3, 6.4f}, {12, 7.8f}, 4.5f)
        .Plate(kSteel, {{9, 3.6f}, {13.4f, 3.6f}, {14.4f, -3}, {17, -9.4f}, {13, -11}, {10.2f, -4}},
               2.4f)
        .Barrel(kGunmetal, 18, 26, 6.8f, 1.1f)
        .Block(kOrange, {16, 9.2f}, {17.2f, 11}, 0.9f);
    // The wire stock, folded forward over the top.
    for (const float side : {-1.9f, 1.9f}) {
        // Three rods a side run end to end, each starting where the last one stopped. The long one
        // climbs from 12 to 12.6 with a radius of 0.55, so it clears the orange sight, which tops
        // out at 11.
        gun.Rod(kChrome, {-5.5f, 6}, {-5, 12}, 0.55f, side)
            .Rod(kChrome, {-5, 12}, {20, 12.6f}, 0.55f, side)
            .Rod(kChrome, {20, 12.6f}, {21.5f, 8}, 0.55f, side);
    }
    return Finished(gun, {27, 6.8f});
}

WeaponShape Shotgun() {
    Gunsmith gun;
    gun.Grip(kWalnut)
        .Plate(kWalnut, {{-3, 9}, {-3, 3.4f}, {-10, 2.6f}, {-24, -3.5f}, {-24, 7.5f}, {-9, 7}}, 4)
        .Block(kInk, {-26, -4}, {-23.8f, 8}, 4.4f)
        .Block(kGunmetal, {-3.5f, 3.2f}, {16, 10.4f}, 4.6f)
        .Barrel(kBlued, 16, 56, 8.6f, 1.7f)
        .Rod(kSteel, {16, 5.2f}, {49, 5.2f}, 1.4f)
        .Block(kWalnut, {19, 2.4f}, {36, 7.4f}, 5.6f)
        .Block(kGunmetal, {46, 4}, {48, 10}, 2.6f)
        .Block(kBrass, {53.5f, 10.2f}, {54.7f, 11.4f}, 0.8f);
    for (const float at : {3.0f, 6.0f, 9.0f}) {
        // The last argument shifts a rod sideways. At 2.8 with a radius of 1.1 a shell spans 1.7
        // to 3.9, while the receiver ends at 2.3, so the shells sit partly sunk in one side only.
        // The brass base is 0.05 thicker than the red case above it.
        gun.Rod(kSignalRed, {at, 5.2f}, {at, 9.4f}, 1.1f, 2.8f)
            .Rod(kBrass, {at, 4}, {at, 5.2f}, 1.15f, 2.8f);
    }
    return Finished(gun, {57, 8.6f});
}

// The sight's red glass is narrower than its housing, 2 against 3.4, but 0.2 longer at both ends,
// so it appears only at the front and the back.
WeaponShape Apc9() {
    Gunsmith gun;
    gun.Grip(kBlued)
        .Block(kDesert, {-6, 3.4f}, {30, 10.6f}, 4.8f)
        .Block(kBlued, {9, -13}, {12.8f, 3.6f}, 2.6f)
        .Block(kDesert, {8, 0}, {14, 4}, 3.6f)
        .Block(kBlued, {-4, 10.4f}, {28, 11.6f}, 2.4f)
        .Block(kInk, {3, 11.4f}, {10, 16}, 3.4f)
        .Block(kSignalRed, {2.8f, 12.6f}, {10.2f, 15}, 2)
        .Barrel(kBlued, 30, 44, 7.2f, 2.2f)
        .Rod(kSteel, {-20, 8.4f}, {-6, 8.4f}, 1)
        .Rod(kSteel, {-20, 2}, {-6, 5}, 1)
        .Block(kBlued, {-23, -1}, {-19.5f, 10.4f}, 3.8f);
    for (const float at : {18.0f, 22.0f, 26.0f}) gun.Block(kInk, {at, 6.4f}, {at + 2.4f, 8}, 5);
    return Finished(gun, {45, 7.2f});
}

// The carrying handle is one plate whose outline runs over the top and back along the underside,
// which leaves the window open. The two barrel pieces overlap from 56 to 57, so no gap opens
// between the barrel and its thicker end.
WeaponShape M16() {
    Gunsmith gun;
    gun.Grip(kInk)
        .Plate(kBlued, {{-4, 9.6f}, {-4, 4.4f}, {-25, -2.6f}, {-25, 9.6f}}, 4)
        .Block(kGunmetal, {-5, 3.2f}, {17, 10}, 4.4f)
        .Plate(kSteel, {{8.6f, 3.4f}, {14.6f, 3.4f}, {16, -9}, {10, -10}}, 2.6f)
        .Plate(kGunmetal,
               {{-3, 10}, {-2, 15}, {14, 14}, {16, 10}, {13, 10}, {12, 12.4f}, {1, 12.8f}, {0, 10}},
               1.8f)
        .Turned(kOlive, 7, {{17, 3.4f}, {24, 3.6f}, {41, 2.5f}})
        .Barrel(kBlued, 41, 57, 7, 1.1f)
        .Barrel(kGunmetal, 56, 61, 7, 1.6f)
        .Plate(kBlued, {{42, 8}, {47, 8}, {46.4f, 14.6f}, {45, 14.6f}}, 1.2f);
    return Finished(gun, {62, 7});
}

// The magazine's bend comes from three pairs of points, one on the rear edge and one on the front
// edge, joined in a single outline. They must stay listed in order around that outline.
WeaponShape Ak47() {
    Gunsmith gun;
    gun.Grip(kWalnut)
        .Plate(kWalnut, {{-4, 8.6f}, {-4, 3.8f}, {-25, -4}, {-25, 6.6f}, {-12, 6.6f}}, 3.8f)
        .Block(kBlued, {-5, 3.2f}, {19, 10.2f}, 4.4f)
        .Block(kSteel, {2, 7.2f}, {12, 8.4f}, 4.7f)
        .Plate(kTerracotta,
               {{9, 3.4f}, {15, 3.4f}, {17, -4}, {22.5f, -11}, {17.5f, -15}, {11.4f, -6.5f}}, 2.8f)
        .Block(kWalnut, {19, 3.4f}, {33, 8.2f}, 5)
        .Rod(kWalnut, {21, 9.8f}, {32, 9.8f}, 1.8f)
        .Rod(kGunmetal, {32, 10}, {41, 9.4f}, 1.1f)
        .Block(kBlued, {40, 6}, {42.4f, 10.4f}, 2)
        .Barrel(kGunmetal, 33, 56, 6.6f, 1.2f)
        .Plate(kBlued, {{50, 7}, {53.4f, 7}, {53, 12.6f}, {51.6f, 12.6f}}, 1.4f);
    return Finished(gun, {57, 6.6f});
}

WeaponShape SniperRifleShape() {
    Gunsmith gun;
    gun.Grip(kPine)
        .Plate(kPine, {{-3, 8}, {-3, 3}, {-12, 2}, {-16, -4}, {-25, -4}, {-25, 8}}, 4)
        .Block(kBlued, {-21, 7.6f}, {-10, 10.4f}, 4.3f)
        .Block(kInk, {-27, -4.5f}, {-24.8f, 8.6f}, 4.4f)
        .Block(kPine, {-4, 2.8f}, {40, 7.8f}, 4.8f)
        .Rod(kGunmetal, {-3, 8.4f}, {18, 8.4f}, 2)
        .Block(kChrome, {0, 7}, {1.6f, 8.6f}, 4, 3.4f)
        .Block(kBlued, {9, -1.6f}, {16, 3}, 2.8f)
        .Rod(kBlued, {18, 8.4f}, {74, 8.4f}, 1.3f)
        .Barrel(kGunmetal, 72, 80, 8.4f, 2)
        .Rod(kSteel, {38, 2.4f}, {56, 3.6f}, 0.6f, 1.6f)
        .Rod(kSteel, {38, 2.4f}, {56, 3.6f}, 0.6f, -1.6f);
    // The scope is drawn in the rifle's own coordinates, so its place stays zero. Its two mounts
    // belong to it and not to the rifle: they bridge the top of the barrel at 10.4 and the
    // underside of the tube at 12.7, and would be left standing if only the tube were hidden.
    Gunsmith scope;
    scope
        .Turned(kInk, 14.4f,
                {{-6, 2.5f}, {-1, 2.5f}, {1, 1.7f}, {15, 1.7f}, {20, 3.2f}, {26, 3.2f}})
        .Rod(kSky, {26, 14.4f}, {26.3f, 14.4f}, 2.6f)
        .Rod(kSky, {-6.3f, 14.4f}, {-6, 14.4f}, 1.9f)
        .Rod(kBrass, {8, 15}, {8, 18}, 1.2f)
        .Block(kSteel, {2, 10}, {4, 14}, 2)
        .Block(kSteel, {12, 10}, {14, 14}, 2);
    return Finished(gun, {81, 8.4f}, scope.Finish());
}

WeaponShape GrenadeShape() {
    Gunsmith bomb;
    // Lathe turns about the upright axis, where Turned goes along the barrel, so the body is made
    // on the builder directly. The push stays in force and moves the pieces added afterwards
    // forward by 1.5 as well.
    MeshBuilder& builder = bomb.Builder().Push({0, 0, 1.5f});
    // Profiles are {radius, height}, unlike Turned's {forward, radius}. Each band begins with the
    // point that ended the one before, as {4.7, 1.6} does for the yellow one, so the colours meet
    // without a gap.
    const auto band = [&builder](Color color, const std::vector<Vec2>& profile) {
        builder.Paint(color).Lathe(profile, 10, MeshBuilder::Shading::Flat);
    };
    band(kOlive, {{2, -5.6f}, {4.2f, -3.4f}, {4.8f, -0.6f}, {4.7f, 1.6f}});
    band(kCabYellow, {{4.7f, 1.6f}, {4.4f, 2.9f}});
    band(kOlive, {{4.4f, 2.9f}, {2, 5.4f}});
    bomb.Rod(kSteel, {0, 5}, {0, 8.2f}, 1.7f)
        .Plate(kChrome,
               {{1.6f, 9},
                {-3, 9},
                {-6.2f, 3},
                {-6, -3},
                {-5.2f, -3},
                {-5.2f, 2.8f},
                {-2.4f, 8},
                {1.6f, 8}},
               1.8f)
        .Rod(kSignalRed, {1.6f, 7}, {4.4f, 6}, 0.9f);
    return Finished(bomb, {12, 2});
}

WeaponShape RocketLauncherShape() {
    // Tube, sleeve, muzzle and the rocket's place all use this height, so they stay on one line
    // when it changes.
    constexpr float kAxis = 13;
    Gunsmith gun;
    gun.Grip(kInk)
        .Block(kBlued, {-3, 3.4f}, {9, 10}, 3)
        .Block(kInk, {18, -5}, {22, 10}, 3.2f)
        .Turned(kOlive, kAxis, {{-42, 3.6f}, {34, 3.6f}})
        .Turned(kBlued, kAxis, {{-56, 6.6f}, {-53, 6.6f}, {-42, 3.8f}})
        .Rod(kInk, {-56.2f, kAxis}, {-56, kAxis}, 5.4f)
        .Turned(kWalnut, kAxis, {{-32, 3.8f}, {-30, 4.8f}, {-6, 4.8f}, {-4, 3.8f}})
        .Barrel(kBlued, 31, 36, kAxis, 4.4f)
        .Block(kBlued, {4, 16}, {13, 21.5f}, 3)
        .Block(kSignalRed, {3.8f, 18}, {13.2f, 20.4f}, 1.8f);
    // Drawn about height 0 and moved into place by the last argument of Finished. Shifted forward
    // by 50, its tail at -16 lands at 34, where the olive tube ends, and its tip at 18 lands at
    // 68. The head's radius is 6 against the tube's 3.6, so it has to stay in front.
    Gunsmith rocket;
    rocket.Turned(kSteel, 0, {{-16, 2.2f}, {-10, 2.2f}})
        .Turned(kPine, 0, {{-10, 2.2f}, {-3, 6}, {2, 6}})
        .Turned(kCabYellow, 0, {{2, 6}, {4, 6}})
        .Turned(kSignalRed, 0, {{4, 6}, {14, 2}, {18, 0.8f}});
    return Finished(gun, {40, kAxis}, rocket.Finish(), {50, kAxis});
}

/// The bar that the left hand carries a hip-fired weapon by.
void AddCarryingBar(Gunsmith& gun) {
    // The posts lean towards each other and meet the bar at 21 and 31, which leaves 1 of it past
    // each.
    gun.Rod(kBlued, {19, 3}, {21, 10}, 1).Rod(kBlued, {33, 3}, {31, 10}, 1);
    gun.Rod(kInk, {20, 10}, {32, 10}, 1.6f);
}

// The tank is three turned pieces end to end about height -8: red to 19, yellow to 24, red to 36.
// The yellow band's radius of 6.5 against 6.2 makes it stand out as a hoop.
WeaponShape FlameThrowerShape() {
    Gunsmith gun;
    gun.Grip(kInk)
        .Block(kGunmetal, {-6, 3.4f}, {12, 8.6f}, 5)
        .Block(kGunmetal, {9, -2}, {36, 5}, 5.6f)
        .Turned(kSignalRed, -8, {{7, 2.6f}, {10, 6.2f}, {19, 6.2f}})
        .Turned(kSignalRed, -8, {{24, 6.2f}, {33, 6.2f}, {36, 2.6f}})
        .Turned(kCabYellow, -8, {{19, 6.5f}, {24, 6.5f}})
        .Rod(kBrass, {36, -8}, {41, -7}, 1.1f)
        .Rod(kBrass, {41, -7}, {44, 1}, 1.1f)
        .Rod(kSteel, {36, 2}, {52, 2}, 2)
        .Turned(kChrome, 2, {{48, 2.4f}, {51, 4}, {64, 4}, {68, 2.8f}})
        .Rod(kInk, {68, 2}, {68.1f, 2}, 2.1f)
        .Rod(kBrass, {52, -3}, {70, -2}, 0.7f)
        .Rod(Color::Hex(0x59C8FF), {70, -2}, {72.5f, -0.6f}, 0.9f);
    // The chrome shroud has a radius of 4, so it is 8 across; blocks 8.1 wide come out by 0.05 on
    // each side and look like slots.
    for (const float at : {53.0f, 57.0f, 61.0f}) gun.Block(kInk, {at, 1}, {at + 1.8f, 3}, 8.1f);
    AddCarryingBar(gun);
    return Finished(gun, {72, 2});
}

WeaponShape MinigunShape() {
    // The body uses this axis directly, but the barrels are drawn about height 0 and placed at it,
    // so that their object's origin lies on the line they turn around.
    constexpr float kAxis = -2;
    Gunsmith gun;
    gun.Grip(kInk)
        .Block(kBlued, {-5, 3.4f}, {12, 6.6f}, 3.4f)
        .Turned(kGunmetal, kAxis, {{8, 4}, {10, 6.8f}, {27, 6.8f}})
        .Turned(kGunmetal, kAxis, {{30, 6.8f}, {32, 6.8f}, {36, 5.4f}})
        .Turned(kOrange, kAxis, {{27, 7.1f}, {30, 7.1f}})
        .Block(kOlive, {11, -20}, {28, -8}, 11)
        .Block(kCabYellow, {14, -15.4f}, {25, -13}, 11.3f);
    for (const float at : {13.0f, 16.0f, 19.0f, 22.0f})
        gun.Rod(kBrass, {at, -9}, {at, -1}, 1.2f, 6.6f);
    AddCarryingBar(gun);

    Gunsmith barrels;
    for (int i = 0; i < 6; ++i) {
        // The pop undoes this turn before the next one. Without it the turns would add up to 0,
        // 60, 180, 360, and barrels would land on each other. Each barrel sits 3.3 from the axis,
        // hence 3.3 from its neighbours, and at 2.5 thick leaves a gap of 0.8.
        barrels.Builder().Push(Vec3{0}, Euler(0, 0, 60.0f * i));
        barrels.Barrel(i % 2 == 0 ? kChrome : kSteel, 34, 78, 3.3f, 1.25f).Builder().Pop();
    }
    // The barrels reach 3.3 + 1.25 = 4.55 from the axis, so rings of radius 5.3 enclose them.
    for (const float at : {48.0f, 70.0f}) barrels.Turned(kBlued, 0, {{at, 5.3f}, {at + 3, 5.3f}});
    return Finished(gun, {80, kAxis}, barrels.Finish(), {0, kAxis});
}

// Sets `whole` alone, so body and part are null. `side` mirrors the pieces: lenses and beams at
// 5.6 and straps at 11 on either side of the middle.
WeaponShape LaserGoggles() {
    constexpr Color kGlow = Color::Hex(0x59D8FF);
    Gunsmith goggles;
    goggles.Block(kChalk, {2, -4}, {9, 4}, 24).Block(kCobalt, {-12, -2}, {-10.6f, 2}, 22);
    for (const float side : {-1.0f, 1.0f}) {
        goggles.Block(kCobalt, {-12, -2}, {3, 2}, 1.4f, 11 * side)
            .Rod(kBlued, {9, 0}, {11, 0}, 4.2f, 5.6f * side)
            .Rod(kGlow, {11, 0}, {11.4f, 0}, 3.3f, 5.6f * side)
            .Rod(kGlow, {11, 0}, {32, 0}, 1, 5.6f * side);
    }
    return {.whole = goggles.Finish()};
}

struct GearPaint final : System {
    MaterialPtr material = MakeMaterial({});
};

}  // namespace

const WeaponShape& ShapeOfWeapon(int id) {
    using namespace Corvane::weapon_id;
    // Fists have an empty entry so that asking for them succeeds and yields null meshes. For an id
    // that is not listed `at` throws std::out_of_range, so a new weapon needs its line here.
    static const std::map<int, WeaponShape> shapes{{kFists, {}},
                                                   {kPistol, Pistol()},
                                                   {kRevolver, Revolver()},
                                                   {kUzi, Uzi()},
                                                   {kScorp, Scorp()},
                                                   {kShotgun, Shotgun()},
                                                   {kApc9, Apc9()},
                                                   {kM16, M16()},
                                                   {kAk47, Ak47()},
                                                   {kSniper, SniperRifleShape()},
                                                   {kGrenade, GrenadeShape()},
                                                   {kRpg, RocketLauncherShape()},
                                                   {kFlame, FlameThrowerShape()},
                                                   {kMinigun, MinigunShape()},
                                                   {kLaser, LaserGoggles()}};
    return shapes.at(id);
}

MaterialPtr GearMaterial() {
    return World::Use<GearPaint>().material;
}

}  // namespace content
