#include "content/missions/MissionPieces.h"

#include <cmath>
#include <numbers>

#include "character/body/StatesManager.h"
#include "character/weapons/Weapon.h"
#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "content/art/people/Looks.h"
#include "content/city/Places.h"
#include "content/city/plan/Measures.h"
#include "content/sound/Sounds.h"
#include "content/templates/People.h"
#include "content/templates/Pickups.h"
#include "content/weapons/Catalogue.h"
#include "game/Layers.h"
#include "missions/actors/MissionActors.h"
#include "missions/actors/MissionEnemy.h"
#include "missions/zones/MissionZones.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "population/brain/AIManager.h"

namespace content::missions {
namespace {

using namespace Corvane;

// The snipers. Their rifles hit as hard as the player's would, were it not for this share: five
// shots then leave him on his knees, which gives him the time to find cover.
constexpr float kSniperDamageShare = 0.2f;
constexpr int kSniperHealth = 80;

struct Lookout {
    const char* name;
    float viewMetres;
    float viewDegrees;
    float shootMetres;
    float secondsBetweenLooks;
};
/// One stares down the street with a narrow view; the other sweeps the square close by.
constexpr Lookout kLookouts[]{
    {"Sniper", 70, 60, 70, 1.2f},
    {"Spotter", 45, 140, 50, 0.8f},
};

Recipe Sniper(const Lookout& lookout) {
    return {lookout.name, [lookout, arms = WeakenedCatalogue(kSniperDamageShare)](Object& root) {
                AIManager& brain = AddBrainedPerson(root, looks::Sniper());
                brain.aiAgressive = AIAgressive::shooter;
                brain.hashWeapon = weapon_id::kSniper;
                brain.shootDistanceNormal = lookout.shootMetres;
                brain.alwaysStay = true;
                StatesManager& body = *root.Get<StatesManager>();
                body.maxHealth = kSniperHealth;
                body.r_manager = arms;
                auto& eyes = root.Add<MissionEnemy>();
                eyes.FOV = true;
                eyes.viewRadius = lookout.viewMetres;
                eyes.viewAngle = lookout.viewDegrees;
                eyes.delayFOV = lookout.secondsBetweenLooks;
                eyes.counterForMis = true;
            }};
}

// The diamond: a cut stone, point down, that turns over its glow.
constexpr Color kDiamondBlue = Color::Hex(0x8FE8FF);

MeshPtr DiamondMesh() {
    MeshBuilder builder;
    builder.Paint(kDiamondBlue);
    builder.Lathe({{0, -0.32f}, {0.3f, 0.06f}, {0.2f, 0.18f}, {0, 0.18f}}, 8,
                  MeshBuilder::Shading::Flat);
    return builder.Finish();
}

// The course: timber beams over the sea, that rise and narrow towards a lit pad.
constexpr float kBeamThickness = 0.3f;
constexpr float kPadSize = 2.6f;
constexpr float kGoalPadSize = 5;
constexpr Vec3 kGoalAbovePad{0, 0.1f, 0};

struct Stretch {
    Vec3 to;      ///< The top of the next pad.
    float width;  ///< Of the beam that leads there, in metres.
};
/// From the pier's east edge out over the open water. Each beam ends on a pad where the course
/// turns; the last pad holds the goal.
constexpr Vec3 kCourseStart{27, 0.1f, -506};
constexpr Stretch kStretches[]{
    {{44, 0.6f, -506}, 1.6f}, {{52, 2, -520}, 1.3f}, {{70, 2, -520}, 1.2f},  {{78, 4, -506}, 1.1f},
    {{78, 4, -490}, 1},       {{94, 6, -482}, 1},    {{110, 6, -494}, 0.9f}, {{110, 8, -512}, 0.9f},
};
/// The sea under the course, from just past the pier.
constexpr Vec3 kWaterZoneMin{29, city::kSeaLevel - 1, -535};
constexpr Vec3 kWaterZoneMax{125, city::kSeaLevel + 0.6f, -465};

MaterialPtr Painted() {
    static const MaterialPtr material = MakeMaterial({});
    return material;
}

/// A deck of boards `size` large, centred on the origin: boards along z over a darker frame, each
/// a shade of its own. Pads are boarded across, so that a turn of the course shows.
MeshPtr DeckMesh(Vec3 size, bool across) {
    constexpr float kBoard = 0.3f;
    constexpr float kGap = 0.035f;
    constexpr float kBoardDepth = 0.09f;
    constexpr float kShades[]{1.0f, 0.9f, 1.07f, 0.95f, 1.03f};
    MeshBuilder mesh;
    const float top = size.y / 2;
    mesh.Paint(palette::kBark)
        .Box({0, -kBoardDepth / 2, 0}, {size.x - 0.1f, size.y - kBoardDepth, size.z - 0.1f});
    const float span = across ? size.z : size.x;
    const float length = across ? size.x : size.z;
    const int boards = std::max(2, RoundToInt(span / kBoard));
    const float pitch = span / static_cast<float>(boards);
    for (int i = 0; i < boards; ++i) {
        const float at = (static_cast<float>(i) + 0.5f) * pitch - span / 2;
        const Vec3 centre =
            across ? Vec3{0, top - kBoardDepth / 2, at} : Vec3{at, top - kBoardDepth / 2, 0};
        const Vec3 extent = across ? Vec3{length, kBoardDepth, pitch - kGap}
                                   : Vec3{pitch - kGap, kBoardDepth, length};
        mesh.Paint(palette::kTimber.Shaded(1.3f * kShades[i % std::size(kShades)]))
            .Box(centre, extent);
    }
    return mesh.Finish();
}

/// Four piles under a pad whose top is at `top`, from its frame down into the sea bed.
MeshPtr PilesMesh(float size, float top) {
    constexpr float kRadius = 0.14f;
    const float inset = size / 2 - 0.35f;
    const float depth = top - kBeamThickness - city::kSeaBed;
    MeshBuilder mesh;
    for (const float x : {-inset, inset}) {
        for (const float z : {-inset, inset}) {
            const Vec3 head{x, -kBeamThickness / 2, z};
            mesh.Paint(palette::kBark).Cylinder(head - kUp * depth, head, kRadius, kRadius, 8);
            // A band of weed and wet where the sea laps at them.
            const float waterline = city::kSeaLevel - (top - kBeamThickness / 2);
            mesh.Paint(Color::Hex(0x3F5A3C))
                .Cylinder({x, waterline - 0.3f, z}, {x, waterline + 0.25f, z}, kRadius + 0.015f,
                          kRadius + 0.015f, 8);
        }
    }
    return mesh.Finish();
}

Object& AddSlab(Object& parent, std::string name, Vec3 centre, Quat rotation, Vec3 size,
                bool across) {
    Object& slab = parent.AddChild(std::move(name), centre, rotation);
    slab.Add<BoxCollider>(size);
    slab.Add<MeshRenderer>(DeckMesh(size, across), Painted());
    return slab;
}

/// From the edge of one pad to the edge of the next, so that it meets both flush.
void AddBeam(Object& parent, Vec3 from, float fromPad, Vec3 to, float toPad, float width) {
    const Vec3 level = glm::normalize(Vec3{to.x - from.x, 0, to.z - from.z});
    from += level * (fromPad / 2);
    to -= level * (toPad / 2);
    const Vec3 way = to - from;
    const Vec3 centre = (from + to) / 2.0f - kUp * (kBeamThickness / 2);
    AddSlab(parent, "Beam", centre, LookRotation(way, kUp),
            {width, kBeamThickness, glm::length(way)}, false);
}

void AddPad(Object& parent, Vec3 top, float size) {
    Object& pad = AddSlab(parent, "Pad", top - kUp * (kBeamThickness / 2), kNoRotation,
                          {size, kBeamThickness, size}, true);
    pad.AddChild("Piles").Add<MeshRenderer>(PilesMesh(size, top.y), Painted());
}

void BuildCourse(Object& root) {
    // The goal first: the runner marks it on the map.
    Object& goal = root.AddChild("Goal", kStretches[std::size(kStretches) - 1].to + kGoalAbovePad);
    pickups::AddDisplay(goal, DiamondMesh(), kDiamondBlue, 1.4f);
    goal.Add<DiamondMission>();

    Vec3 from = kCourseStart;
    AddPad(root, from, kPadSize);
    for (const Stretch& stretch : kStretches) {
        const bool last = &stretch == &kStretches[std::size(kStretches) - 1];
        const float pad = last ? kGoalPadSize : kPadSize;
        AddBeam(root, from, kPadSize, stretch.to, pad, stretch.width);
        AddPad(root, stretch.to, pad);
        from = stretch.to;
    }

    Object& water = root.AddChild("Water", (kWaterZoneMin + kWaterZoneMax) / 2.0f);
    water.SetLayer(layers::kZones);
    water.Add<BoxCollider>(kWaterZoneMax - kWaterZoneMin).SetTrigger(true);
    water.Add<GameOverZone>();
}

// The rings: hoops of orange light, their hole along +z, which turn to face the flyer.
constexpr float kRingRadius = 3.2f;
constexpr float kRingTube = 0.3f;
constexpr float kRingReach = 3;
constexpr int kRingSides = 24;
constexpr int kTubeSides = 8;

MeshPtr RingMesh() {
    MeshBuilder builder;
    builder.Paint(palette::kOrange);
    std::vector<MeshBuilder::Ring> loops;
    for (int i = 0; i <= kRingSides; ++i) {
        const float around = 2 * std::numbers::pi_v<float> * i / kRingSides;
        const Vec3 out{std::cos(around), std::sin(around), 0};
        MeshBuilder::Ring loop;
        for (int j = 0; j < kTubeSides; ++j) {
            const float tube = 2 * std::numbers::pi_v<float> * j / kTubeSides;
            loop.push_back(out * (kRingRadius + kRingTube * std::cos(tube)) +
                           Vec3{0, 0, kRingTube * std::sin(tube)});
        }
        loops.push_back(std::move(loop));
    }
    builder.Loft(loops, MeshBuilder::Shading::Smooth, MeshBuilder::Ends::Open);
    return builder.Finish();
}

// The gunship's arena: the park and the streets round it, walled by borders of 10 m.
constexpr Vec3 kArenaMin{-200, -5, -300};
constexpr Vec3 kArenaMax{-50, 150, -140};
constexpr float kBorderDepth = 10;
/// A rocket launcher with one rocket, and a vest, in the bandstand's shade.
constexpr Vec3 kLauncherSpot{-126, city::kLandHeight, -210};
/// Rifle magazines round the bandstand: enough to bring the gunship down with a good share
/// missed, for a player who has brought only a pistol.
constexpr int kArenaMagazines = 8;
constexpr float kMagazineRingMetres = 7;
constexpr Vec3 kArmourSpot{-121, city::kLandHeight, -212};
constexpr int kArenaArmour = 100;
constexpr int kDepotArmour = 100;

void AddBorder(Object& arena, HeliBattleBorder::Side side, Vec3 centre, Vec3 size) {
    Object& border = arena.AddChild("Border", centre);
    border.SetLayer(layers::kZones);
    border.Add<BoxCollider>(size).SetTrigger(true);
    border.Add<HeliBattleBorder>().side = side;
}

void BuildGunshipArena(Object& root) {
    using enum HeliBattleBorder::Side;
    const Vec3 middle = (kArenaMin + kArenaMax) / 2.0f;
    const Vec3 span = kArenaMax - kArenaMin;
    root.SetPosition(middle);
    const float half = kBorderDepth / 2;
    AddBorder(root, xLeft, {-span.x / 2 - half, 0, 0},
              {kBorderDepth, span.y, span.z + 2 * kBorderDepth});
    AddBorder(root, xRight, {span.x / 2 + half, 0, 0},
              {kBorderDepth, span.y, span.z + 2 * kBorderDepth});
    AddBorder(root, zDown, {0, 0, -span.z / 2 - half}, {span.x, span.y, kBorderDepth});
    AddBorder(root, zUp, {0, 0, span.z / 2 + half}, {span.x, span.y, kBorderDepth});
    root.Add<BorderManager>();
    root.AddChild(pickups::Ammo(weapon_id::kRpg, pickups::Life::Placed)).SetPosition(kLauncherSpot);
    for (int i = 0; i < kArenaMagazines; ++i) {
        const Vec3 around = Euler(0, 360.0f * i / kArenaMagazines, 0) * kForward;
        root.AddChild(pickups::Ammo(weapon_id::kM16, pickups::Life::Placed))
            .SetPosition(kLauncherSpot + around * kMagazineRingMetres);
    }
    root.AddChild(pickups::Armour(kArenaArmour, pickups::Life::Placed)).SetPosition(kArmourSpot);
}

}  // namespace

std::vector<Recipe> Snipers() {
    std::vector<Recipe> recipes;
    for (const Lookout& lookout : kLookouts) recipes.push_back(Sniper(lookout));
    return recipes;
}

Recipe Diamond() {
    return {"Diamond", [](Object& root) {
                pickups::AddDisplay(root, DiamondMesh(), kDiamondBlue, 1);
                root.Add<DiamondMission>().clip = Clip(Sound::Coins);
            }};
}

Recipe Course() {
    return {"Course", BuildCourse};
}

Object& AddRing(Object& parent, Vec3 position, int misID, int pointID) {
    static const MeshPtr mesh = RingMesh();
    Object& ring = parent.AddChild("Ring", position);
    ring.SetLayer(layers::kZones);
    ring.Add<SphereCollider>(kRingReach).SetTrigger(true);
    auto& point = ring.Add<AirPoint>();
    point.misID = misID;
    point.pointID = pointID;
    ring.AddChild("Hoop").Add<MeshRenderer>(
        mesh,
        MakeMaterial(
            {.color = kWhite, .lit = false, .emission = 1, .emissionColor = palette::kOrange}));
    ring.SetActive(false);
    return ring;
}

Recipe GunshipArena() {
    return {"Gunship arena", BuildGunshipArena};
}

Recipe DepotSupplies() {
    return {"Depot supplies", [](Object& root) {
                for (const Place& launcher : places::kTanksLaunchers) {
                    root.AddChild(pickups::Ammo(weapon_id::kRpg, pickups::Life::Placed))
                        .SetWorldPose(launcher.ToPose());
                }
                root.AddChild(pickups::Armour(kDepotArmour, pickups::Life::Placed))
                    .SetWorldPose(places::kTanksArmour.ToPose());
            }};
}

}  // namespace content::missions
