/*
 * Builds the meshes of the tank in two liveries. TankMeshesOf makes both sets on its first call;
 * for each, Model runs the builders for hull, turret, guns and track, then derives the shadow and
 * the burnt wrecks from the results. Hull, turret and guns stay separate so that each can turn on
 * its own, and the track has its own repeating material so that its links can scroll. The outlines
 * given to Extrude are side views in (z, y), pushed out along x.
 */
#include "content/vehicles/tank/TankMeshes.h"

#include "content/vehicles/models/Finishes.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

using namespace finish;
using namespace palette;
using namespace tank;
using enum MeshBuilder::Shading;

struct Colours {
    Color armour;
    Color patches;
    Color markings;
    /// The player rides with his head out.
    bool hatchOpen;
};

constexpr Colours kOwn{Color::Hex(0xDDBB78), Color::Hex(0xB08850), kTeal, true};
constexpr Colours kArmy{Color::Hex(0x7F8F52), Color::Hex(0x55653C), kSignalRed, false};

constexpr float kTrackWidth = 0.72f;
/// The side view of a track, as (z, y), from the front along the ground.
const std::vector<Vec2> kBelt{{1.85f, 0},     {-1.85f, 0},   {-2.62f, 0.42f}, {-2.76f, 0.74f},
                              {-2.5f, 1.04f}, {2.5f, 1.04f}, {2.78f, 0.76f},  {2.64f, 0.44f}};

/// An open ring about the y axis, between two (radius, height) points.
void AddBand(MeshBuilder& mesh, Color color, Vec2 from, Vec2 to, int sides) {
    // A radius of 0 draws the ring to a point, which is how the hubs and the floor of the hatch
    // are closed.
    const auto circle = [sides](Vec2 at) {
        return MeshBuilder::Oval(kUp * at.y, Vec2{at.x}, sides);
    };
    mesh.Paint(color).Loft(std::array{circle(from), circle(to)}, Smooth, MeshBuilder::Ends::Open);
}

void AddRoadWheel(MeshBuilder& half, Vec2 centre, float radius, Color paint) {
    // `centre` is (z, y), like the belt outline. The scale leaves the axle direction alone, so in
    // the bands below radii are fractions of the wheel but heights are metres. The first band
    // starts at 0.2 + 0.06 = 0.26, flush with the side of the dark filling in AddRunningGear.
    half.Push({kTrackOffset + 0.2f, centre.y, centre.x}, FromToRotation(kUp, kRight),
              Vec3{radius, 1, radius});
    AddBand(half, kAsphalt, {1, 0.06f}, {0.8f, 0.15f}, 9);
    AddBand(half, paint, {0.8f, 0.15f}, {0.25f, 0.1f}, 9);
    AddBand(half, kSlate, {0.36f, 0.1f}, {0, 0.2f}, 5);
    half.Pop();
}

void AddRunningGear(MeshBuilder& half, const Colours& colours) {
    // A dark filling inside the belt. It is shrunk, lifted by 0.02 and 0.2 narrower than the
    // track, so that it never pokes through the links drawn by Track.
    half.Push({kTrackOffset, 0.02f, 0}, kNoRotation, {1, 0.96f, 0.98f});
    half.Paint(kShade).Extrude(kBelt, kTrackWidth - 0.2f).Pop();
    for (const float z : {-1.4f, -0.47f, 0.47f, 1.4f})
        AddRoadWheel(half, {z, 0.45f}, 0.42f, colours.armour);
    for (const float z : {-2.25f, 2.25f}) AddRoadWheel(half, {z, 0.66f}, 0.35f, colours.patches);
}

void AddWing(MeshBuilder& half, const Colours& colours) {
    half.Push({kTrackOffset, 0, 0}).Paint(colours.armour);
    // The underside runs at 1.1, which is 0.06 above the top of the belt, and the extra 0.1 of
    // width overhangs the track by 0.05 on each side.
    half.Extrude({{2.92f, 0.92f},
                  {2.55f, 1.24f},
                  {-2.55f, 1.24f},
                  {-2.86f, 0.98f},
                  {-2.8f, 0.94f},
                  {-2.5f, 1.1f},
                  {2.5f, 1.1f},
                  {2.86f, 0.88f}},
                 kTrackWidth + 0.1f);
    for (int plate = -1; plate <= 1; ++plate) {
        half.Paint(plate == 0 ? colours.patches : colours.armour);
        // Plates 1.3 long at intervals of 1.36 leave gaps of 0.06 between them. Their inner face
        // at 0.38 clears the track's edge at 0.36.
        half.Box({0.42f, 1.02f, plate * 1.36f}, {0.08f, 0.4f, 1.3f});
    }
    // Slightly higher and 0.02 wider than the wing, so that the stripe does not share a plane with
    // it.
    half.Paint(colours.markings).Box({0, 1.245f, 2.1f}, {kTrackWidth + 0.12f, 0.02f, 0.3f});
    half.Paint(colours.patches).Box({0.08f, 1.36f, -1.6f}, {0.5f, 0.26f, 1.1f}).Pop();

    // The frame of the track has been popped, so x counts from the middle of the tank again.
    half.Paint(kSlate).Cylinder({0.72f, 1.25f, 2.1f}, {0.72f, 1.25f, 2.42f}, 0.13f, 0.17f, 6);
    half.Paint(kLens).Cylinder({0.72f, 1.25f, 2.42f}, {0.72f, 1.25f, 2.47f}, 0.14f, 0, 6);
    half.Paint(kRedLens).Box({kTrackOffset, 1.16f, -2.7f}, {0.3f, 0.12f, 0.1f});
    half.Paint(kSlate).Cylinder({0.08f, 1.22f, -2.78f}, {0.84f, 1.22f, -2.78f}, 0.25f, 0.25f, 8);
    half.Paint(colours.markings)
        .Cylinder({0.38f, 1.22f, -2.78f}, {0.54f, 1.22f, -2.78f}, 0.265f, 0.265f, 8);
}

MeshPtr Hull(const Colours& colours) {
    MeshBuilder half = Blank();
    AddRunningGear(half, colours);
    AddWing(half, colours);
    MeshBuilder mesh = Blank();
    // Only the running gear and wings are mirrored. The body spans the centre line and is added
    // once, afterwards.
    AddBothSides(mesh, *half.Finish());
    mesh.Paint(colours.armour);
    mesh.Extrude({{2.1f, 0.35f},
                  {2.75f, 0.9f},
                  {1.55f, 1.45f},
                  {-2.35f, 1.45f},
                  {-2.62f, 1},
                  {-2.2f, 0.35f}},
                 2.05f);
    // The angle is that of the front slope, which drops 0.55 over a length of 1.2: atan(0.55 /
    // 1.2) is about 24.6 degrees. At z = 1.98 the slope is 1.25 high, so the hatch sits half sunk
    // in it. A change to the hull outline must be carried over here.
    mesh.Paint(colours.patches).Push({-0.1f, 1.27f, 1.98f}, Euler(24.6f, 0, 0));
    mesh.Box(Vec3{0}, {0.7f, 0.14f, 0.55f})
        .Paint(kShade)
        .Box({0, 0.06f, 0.2f}, {0.45f, 0.08f, 0.18f})
        .Pop();
    // Turned by 90 degrees the upright picture lies flat, 0.01 above the rear deck at 1.45.
    mesh.Push({0, 1.46f, -1.9f}, Euler(90, 0, 0));
    AddSign(mesh, Sign::Grille, Vec3{0}, {1.5f, 0.7f}, 0);
    mesh.Pop().Paint(kSlate).Cylinder(kTurretRing, kTurretRing + kUp * 0.1f, 0.98f, 0.98f, 10);
    return mesh.Finish();
}

// Every level has the same eight corners in the same order, so that Loft can join any two of them
// without a twist.
MeshBuilder::Ring TurretOutline(float height, float scale) {
    constexpr Vec2 kPlan[]{{1.2f, -0.75f}, {1.2f, 0.5f},    {0.72f, 1.2f},   {-0.72f, 1.2f},
                           {-1.2f, 0.5f},  {-1.2f, -0.75f}, {-0.8f, -1.35f}, {0.8f, -1.35f}};
    MeshBuilder::Ring ring;
    for (const Vec2 point : kPlan) ring.push_back({point.x * scale, height, point.y * scale});
    return ring;
}

void AddCupola(MeshBuilder& mesh, const Colours& colours) {
    mesh.Push(kHatch).Paint(colours.patches);
    mesh.Lathe({{0.52f, -0.04f}, {0.48f, 0.14f}}, 10, Flat);
    AddBand(mesh, kShade, {0.38f, 0.145f}, {0, 0.15f}, 10);
    // The first push sets the hinge at the rim and turns about it; the second moves from the hinge
    // to the middle of the lid. Closed, the two shifts cancel and the lid sits centred. In the
    // other order the lid would spin about its own middle instead of swinging open.
    mesh.Push({-0.44f, 0.14f, 0}, Euler(0, 0, colours.hatchOpen ? 125 : 0)).Push({0.44f, 0, 0});
    mesh.Paint(colours.armour).Lathe({{0, 0}, {0.42f, 0}, {0.34f, 0.09f}, {0, 0.13f}}, 8, Flat);
    mesh.Pop().Pop().Pop();
}

MeshPtr Turret(const Colours& colours) {
    MeshBuilder mesh = Blank();
    // Here a Vec2 is (height, scale of the outline). Each band begins with the values that ended
    // the one below, and the last stops at kHatch.y, where the cupola stands.
    const auto band = [&](Color color, Vec2 from, Vec2 to) {
        mesh.Paint(color).Loft(std::array{TurretOutline(from.x, from.y), TurretOutline(to.x, to.y)},
                               Flat);
    };
    band(colours.patches, {0.08f, 0.86f}, {0.28f, 1});
    band(colours.armour, {0.28f, 1}, {0.52f, 0.96f});
    band(colours.markings, {0.52f, 0.96f}, {0.68f, 0.93f});
    band(colours.armour, {0.68f, 0.93f}, {kHatch.y, 0.8f});
    AddCupola(mesh, colours);

    mesh.Paint(colours.patches).BevelledBox({0, 0.5f, -1.45f}, {1.35f, 0.48f, 0.5f}, 0.08f);
    mesh.Paint(kCream).Cylinder({-0.5f, 0.85f, -1.42f}, {0.35f, 0.85f, -1.42f}, 0.14f, 0.14f, 6);
    mesh.Paint(colours.patches).Box({0.48f, 1, 0.3f}, {0.36f, 0.22f, 0.36f});
    mesh.Paint(kSky).Box({0.48f, 1.02f, 0.48f}, {0.28f, 0.12f, 0.02f});
    // Shared by the aerial and its pennant, so both move together if it changes.
    const Vec3 tip{0.8f, 2.1f, -1};
    mesh.Paint(kSlate).Cylinder({0.72f, 0.85f, -0.8f}, tip, 0.03f, 0.015f, 4);
    mesh.Paint(colours.markings)
        .Push(tip)
        .Extrude({{0, 0}, {0.04f, -0.26f}, {-0.5f, -0.16f}}, 0.02f)
        .Pop();
    return mesh.Finish();
}

MeshPtr Guns(const Colours& colours) {
    MeshBuilder mesh = Blank();
    // Each tube runs along z, on the line of the given muzzle; only x and y are taken from it.
    const auto tube = [&](Color color, Vec3 muzzle, float from, float to, float radius) {
        mesh.Paint(color).Cylinder({muzzle.x, muzzle.y, from}, {muzzle.x, muzzle.y, to}, radius,
                                   radius, 8);
    };
    mesh.Paint(colours.patches).BevelledBox({0, 0, 0.1f}, {0.85f, 0.62f, 0.66f}, 0.14f);
    tube(colours.armour, kCannonMuzzle, 0.4f, 1.35f, 0.21f);
    tube(colours.patches, kCannonMuzzle, 1.35f, 2.8f, 0.15f);
    tube(colours.markings, kCannonMuzzle, 2.3f, 2.5f, 0.165f);
    // The collar stops 0.01 short of the muzzle and the dark tube after it reaches the full
    // length, so the bore shows as a disc in front. The coloured ring before it is 0.015 thicker
    // than the barrel for the same reason.
    tube(kSlate, kCannonMuzzle, 2.8f, kCannonMuzzle.z - 0.01f, 0.23f);
    tube(kShade, kCannonMuzzle, kCannonMuzzle.z - 0.02f, kCannonMuzzle.z, 0.15f);

    mesh.Paint(kSlate).Box({kSecondMuzzle.x, kSecondMuzzle.y, 0.2f}, {0.32f, 0.32f, 0.9f});
    tube(kSteel, kSecondMuzzle, 0.6f, 1.9f, 0.07f);
    tube(kSlate, kSecondMuzzle, 1.9f, kSecondMuzzle.z, 0.11f);
    return mesh.Finish();
}

MeshPtr Track() {
    MeshBuilder mesh;
    const auto edge = [](Vec2 point, float side) {
        return Vec3{side * kTrackWidth / 2, point.y, point.x};
    };
    float links = 0;
    for (std::size_t i = 0; i < kBelt.size(); ++i) {
        const Vec2 from = kBelt[i];
        const Vec2 to = kBelt[(i + 1) % kBelt.size()];
        // The texture coordinate counts links, not corners, so links keep their size on long and
        // short stretches alike. RollingTrack divides by the same kLinkMetres, which makes the
        // links move as fast as the ground.
        const float next = links + Distance(from, to) / kLinkMetres;
        mesh.Map({{0, links}, {1, next}});
        mesh.Quad(edge(from, -1), edge(to, -1), edge(to, 1), edge(from, 1));
        // The ends of the links, seen from each side.
        const Vec2 middle{0, 0.52f};
        // Pulls the outline towards the middle to get the inner edge of the side strip: (1.85, 0)
        // becomes about (1.77, 0.12).
        const Vec2 fromIn = middle + (from - middle) * Vec2{0.955f, 0.76f};
        const Vec2 toIn = middle + (to - middle) * Vec2{0.955f, 0.76f};
        mesh.Map({{0, links}, {0.1f, next}});
        mesh.Quad(edge(from, 1), edge(to, 1), edge(toIn, 1), edge(fromIn, 1));
        // The corners run the opposite way round from the other side, so that this strip faces
        // outwards too.
        mesh.Quad(edge(fromIn, -1), edge(toIn, -1), edge(to, -1), edge(from, -1));
        links = next;
    }
    return mesh.Finish();
}

MaterialPtr TrackMaterial() {
    Painter link({32, 32}, kRubber);
    link.Polygon({{0, 4}, {16, 11}, {32, 4}, {32, 19}, {16, 26}, {0, 19}})
        .Fill(kAsphalt.Shaded(1.15f));
    // Track's coordinates run far beyond 1, so the texture has to repeat.
    return MakeMaterial({.texture = link.Finish(Texture::Wrap::Repeat)});
}

TankMeshes Model(const Colours& colours) {
    TankMeshes meshes{Hull(colours), Turret(colours), Guns(colours), Track(), TrackMaterial()};
    // This builder serves twice, first for the shadow and then for the wreck, which counts on
    // Finish leaving it empty. It does not come from Blank, as the shadow needs no spot on the
    // sign sheet.
    MeshBuilder mesh;
    AddGroundShadow(mesh, 1.75f, -2.8f, 2.8f);
    meshes.shadow = mesh.Finish();
    meshes.burntHull = Burnt(*meshes.hull);
    // In the wreck turret and guns become one mesh, with the guns frozen at 9 degrees about the
    // trunnion. Joining them before Burnt lets one pass buckle both.
    mesh.Paint(kWhite).Append(*meshes.turret).Push(kTrunnion, Euler(9, 0, 0)).Append(*meshes.guns);
    meshes.burntTurret = Burnt(*mesh.Finish());
    return meshes;
}

}  // namespace

const TankMeshes& TankMeshesOf(TankLivery livery) {
    // The order must match the values of TankLivery, which serve as the index.
    static const std::array meshes{Model(kOwn), Model(kArmy)};
    return meshes[static_cast<int>(livery)];
}

}  // namespace content
