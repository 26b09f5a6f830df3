/*
 * Models the boats in three paints, each as an opaque hull and a separate pane of glass. Model
 * builds one half of what is symmetrical, mirrors it, and then adds the cockpit and the lifebuoy
 * to the whole. The hull's skin is stretched over a row of frames from stern to bow, and each
 * panel gets its colour from its bay between two frames and its strip along the outline. The
 * number and order of the frames and of their points are therefore tied to the numbers in PaintOf.
 */
#include "content/vehicles/boat/BoatMeshes.h"

#include "content/vehicles/craft/Fittings.h"
#include "content/vehicles/craft/Shell.h"
#include "content/vehicles/models/Finishes.h"

namespace content {
namespace {

using namespace boat;
using namespace finish;
using namespace palette;

constexpr Color kTeak = Color::Hex(0xC9925A);
constexpr float kAftDeck = -1.55f;

/// The strips of the hull, from the keel.
enum Strip { Bottom, BootTop, Topside, Sheer, Rail, SideDeck, Coaming, Planks, KingPlank };

/// `well` is the depth of the cockpit there.
ShellFrame Frame(float z, float keel, float deck, float halfWidth, float well = 0) {
    // Heights go from 0 at the keel to 1 at the deck. The ten points of the outline leave nine
    // strips between them, in the order of Strip, so a point more or less shifts the colours of
    // all that follow.
    const auto at = [&](float x, float y) { return Vec2{x * halfWidth, Lerp(keel, deck, y)}; };
    // In the cockpit the middle sinks by the depth of the well. Elsewhere it rises by a tenth of
    // the half width, 12 cm at 1.2 m, so that the deck is arched.
    const float crown = well > 0 ? -well : 0.1f * halfWidth;
    return {z,
            {at(0, 0), at(0.74f, 0.3f), at(0.85f, 0.52f), at(0.96f, 0.8f), at(1, 0.92f),
             at(1.02f, 0.98f), Vec2{0.79f * halfWidth, deck + 0.04f},
             Vec2{0.74f * halfWidth, deck + (well > 0 ? crown : 0.05f)},
             Vec2{0.16f * halfWidth, deck + crown}, Vec2{0, deck + crown}}};
}

std::vector<ShellFrame> Frames() {
    // 0.86 - 0.32 = 0.54, which brings the bottom of the well down to kFloor, where the seats and
    // the collider expect it. At both ends of the cockpit two frames stand 2 cm apart, one without
    // the well and one with it, and the panels between them become its steep end walls.
    constexpr float kWell = kDeck - kFloor;
    return {Frame(kStern, -0.5f, kDeck - 0.1f, 1.05f),
            Frame(kAftDeck - 0.02f, -0.55f, kDeck, 1.14f),
            Frame(kAftDeck, -0.55f, kDeck, 1.14f, kWell),
            Frame(-0.2f, -0.6f, kDeck, kHalfWidth, kWell),
            Frame(kDashboard, -0.6f, kDeck, kHalfWidth, kWell),
            Frame(kDashboard + 0.02f, -0.6f, kDeck, kHalfWidth),
            Frame(2, -0.52f, kDeck + 0.04f, 1.06f),
            Frame(2.9f, -0.3f, kDeck + 0.09f, 0.72f),
            Frame(3.55f, 0.2f, kDeck + 0.13f, 0.32f),
            Frame(kBow, 0.85f, kDeck + 0.15f, 0.02f)};
}

Color PaintOf(const ShellPanel& panel, Color paint) {
    // Bays 1 to 4 lie between the second frame and the sixth, which takes in both end walls. A
    // frame added ahead of the sixth needs new numbers here.
    const bool inCockpit = panel.bay >= 1 && panel.bay <= 4;
    switch (panel.strip) {
        case Bottom: return kNavy;
        case Topside:
        case SideDeck: return paint;
        case Rail: return kChrome;
        case Planks: return inCockpit ? kTeak : kChalk;
        case KingPlank: return inCockpit ? kTeak : paint;
        default: return kChalk;
    }
}

/// The foot and the top of the windscreen's right half, from the middle outwards.
constexpr Vec3 kScreen[][2]{{{0, 0.97f, 1.5f}, {0, 1.4f, 1.1f}},
                            {{0.68f, 0.92f, 1.36f}, {0.58f, 1.38f, 1}},
                            {{1.02f, 0.89f, 0.85f}, {0.9f, 1.32f, 0.62f}},
                            {{1.04f, 0.89f, -0.3f}, {1.03f, 0.95f, -0.3f}}};

void AddHull(MeshBuilder& half, Color paint) {
    const std::vector<ShellFrame> frames = Frames();
    for (const ShellPanel& panel : PanelsOver(frames))
        half.Paint(PaintOf(panel, paint)).Polygon(panel.corners);
    MeshBuilder::Ring transom;
    // Inserting at the front reverses the outline, so that the transom faces aft and not into the
    // hull.
    for (const Vec2 point : frames.front().outline)
        transom.insert(transom.begin(), {point, kStern});
    half.Paint(paint).Polygon(transom);
}

void AddDeckFittings(MeshBuilder& half) {
    const auto rod = [&](Vec3 from, Vec3 to) { half.Cylinder(from, to, 0.025f, 0.025f, 4); };
    half.Paint(kChrome);
    // Four pairs of points make three spans. The last pair gets no post, as its foot and top are
    // only 6 cm apart.
    for (int i = 0; i < 3; ++i) {
        rod(kScreen[i][1], kScreen[i + 1][1]);
        rod(kScreen[i][0], kScreen[i][1]);
    }
    const Vec3 stanchion{0.58f, 1.25f, 2.9f};
    rod({0.92f, 0.92f, 1.9f}, stanchion);
    rod(stanchion, {0.6f, 0.97f, 2.9f});
    rod(stanchion, {0, 1.34f, 3.75f});
    half.Paint(kRedLens).Box({0.8f, 0.58f, kStern}, {0.22f, 0.1f, 0.05f});
}

void AddOutboard(MeshBuilder& half, Color paint) {
    // Mirroring turns this into two engines. Each cowling's band is 0.5 wide about x = 0.36, so
    // its inner edge is at 0.11 and a gap of 22 cm stays between them.
    half.Push({0.36f, 0, kStern - 0.22f});
    half.Paint(kSlate).BevelledBox({0, 0.88f, 0}, {0.48f, 0.52f, 0.7f}, 0.13f);
    half.Paint(paint).Box({0, 0.86f, 0}, {0.5f, 0.1f, 0.5f});
    half.Paint(kSteel)
        .Extrude({{0.2f, 0.65f}, {-0.2f, 0.65f}, {-0.1f, -0.55f}, {0.14f, -0.55f}}, 0.16f)
        .Pop();
}

// This goes on the finished whole and not on a half, because the steering wheel belongs to one
// seat only. The other seat is the same place with its x negated.
void AddCockpit(MeshBuilder& mesh) {
    craft::ModelSeat(mesh, kSeat, kCream);
    craft::ModelSeat(mesh, kSeat * Vec3{-1, 1, 1}, kCream);
    craft::ModelWheel(mesh, kSeat);
    mesh.Paint(kSlate).BevelledBox({0, 0.9f, kDashboard - 0.02f}, {1.7f, 0.24f, 0.3f}, 0.07f);
    mesh.Paint(kCream).BevelledBox({0, kFloor + 0.12f, -1.2f}, {1.66f, 0.26f, 0.55f}, 0.06f);
    mesh.BevelledBox({0, 0.76f, -1.47f}, {1.66f, 0.5f, 0.2f}, 0.07f);
}

void AddLifebuoy(MeshBuilder& mesh) {
    mesh.Push({0, kDeck + 0.08f, -1.86f}, Euler(-9, 0, 0)).Paint(kOrange);
    // The profile runs from the outer edge over the top to the inner one, which leaves a hole of
    // 13 cm radius and no underside.
    mesh.Lathe({{0.27f, 0}, {0.24f, 0.09f}, {0.16f, 0.09f}, {0.13f, 0}}, 10).Pop();
}

MeshPtr Windscreen() {
    MeshBuilder half;
    half.Paint(kSky.WithAlpha(0.42f));
    for (int i = 0; i < 3; ++i) {
        const auto& [foot, top] = kScreen[i];
        const auto& [nextFoot, nextTop] = kScreen[i + 1];
        // Each pane is laid twice with opposite windings, so that it shows from inside as well as
        // outside.
        half.Quad(nextFoot, nextTop, top, foot).Quad(foot, top, nextTop, nextFoot);
    }
    MeshBuilder mesh;
    AddBothSides(mesh, *half.Finish());
    return mesh.Finish();
}

BoatMeshes Model(Color paint) {
    MeshBuilder half = Blank();
    AddHull(half, paint);
    AddDeckFittings(half);
    AddOutboard(half, paint);
    MeshBuilder mesh = Blank();
    AddBothSides(mesh, *half.Finish());
    AddCockpit(mesh);
    AddLifebuoy(mesh);
    return {mesh.Finish(), Windscreen()};
}

}  // namespace

const BoatMeshes& BoatMeshesOf(int paint) {
    // The first call builds all three paints, and other threads that ask meanwhile wait for it.
    // Paint 4 gives 4 % 3 = 1, the cobalt one.
    static const std::array meshes{Model(kSignalRed), Model(kCobalt), Model(kCabYellow)};
    return meshes[paint % meshes.size()];
}

}  // namespace content
