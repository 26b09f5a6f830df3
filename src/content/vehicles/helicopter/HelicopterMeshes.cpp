/*
 * Models the helicopter's body, glass, rotors, blurs, shadow and wreck in code, and keeps one
 * shared set. Whatever is symmetrical is built once, on the +x side, and then put on both sides;
 * the tail, engine and cockpit are added whole afterwards. The body and the glass walk the same
 * cabin panels and split them by one test, so that the panes fill exactly the openings left in the
 * body. The wreck is made from the finished body.
 */
#include "content/vehicles/helicopter/HelicopterMeshes.h"

#include "content/vehicles/craft/Fittings.h"
#include "content/vehicles/craft/Shell.h"
#include "content/vehicles/models/Finishes.h"

namespace content {
namespace {

using namespace finish;
using namespace helicopter;
using namespace palette;
using enum MeshBuilder::Shading;

constexpr Color kPaint = kSignalRed;
constexpr float kMainRadius = 4.2f;
constexpr float kTailRadius = 0.78f;
constexpr int kMainBlades = 4;
constexpr int kTailBlades = 3;

/// The cabin's frames differ only in size.
ShellFrame Frame(float z, float bottom, float top, float halfWidth) {
    // The outline runs from the bottom of the centre line, out round the +x side, to the top of
    // the centre line. Each x is a share of the half width, and each y a share of the height: 0.31
    // in a frame from 0.48 to 2.2 lies at 1.01 metres. Nine points leave eight strips between
    // them.
    constexpr Vec2 kShape[]{{0, 0},        {0.62f, 0.04f}, {0.94f, 0.19f}, {1, 0.31f}, {1, 0.39f},
                            {0.92f, 0.7f}, {0.58f, 0.94f}, {0.05f, 1},     {0, 1}};
    ShellFrame frame{z};
    for (const Vec2 share : kShape)
        frame.outline.push_back({share.x * halfWidth, Lerp(bottom, top, share.y)});
    return frame;
}

// Eleven frames from tail to nose give ten bays. The last frame is almost a point, which closes
// the nose. Adding or removing a frame shifts the bay numbers that IsWindow tests.
std::vector<ShellPanel> Cabin() {
    return PanelsOver(std::array{Frame(-2.1f, 1.32f, 1.9f, 0.27f), Frame(-1.4f, 0.8f, 2.1f, 0.72f),
                                 Frame(-0.75f, 0.55f, 2.2f, 0.93f), Frame(-0.1f, 0.48f, 2.24f, 1),
                                 Frame(0.02f, 0.48f, 2.24f, 1), Frame(0.95f, 0.48f, 2.2f, 1),
                                 Frame(1.05f, 0.48f, 2.18f, 0.99f),
                                 Frame(1.7f, 0.54f, 1.95f, 0.86f), Frame(2.2f, 0.66f, 1.52f, 0.58f),
                                 Frame(2.44f, 0.84f, 1.2f, 0.24f), Frame(2.48f, 0.98f, 1, 0.01f)});
}

// Bays count from the tail and strips from the belly. Bay 2 is glazed at the sides only; bays 4, 6
// and 7 also overhead. The narrow bays 3 and 5 stay solid between them as pillars.
bool IsWindow(const ShellPanel& panel) {
    const bool atSide = panel.strip == 4 || panel.strip == 5;
    const bool overhead = panel.strip == 6;
    if (panel.bay == 2) return atSide;
    return (panel.bay == 4 || panel.bay == 6 || panel.bay == 7) && (atSide || overhead);
}

Color PaintOf(const ShellPanel& panel) {
    if (panel.strip < 2) return kChalk;
    return panel.strip == 3 ? kCabYellow : panel.strip == 2 ? kChalk : kPaint;
}

void AddCabin(MeshBuilder& half) {
    for (const ShellPanel& panel : Cabin()) {
        if (IsWindow(panel)) continue;
        half.Paint(PaintOf(panel)).Polygon(panel.corners);
        // The same panel again, facing inwards, so that the cabin has a lining when seen through
        // the glass.
        half.Paint(kSlate).Polygon(panel.FromInside());
    }
    half.Paint(kLens).Ellipsoid({0.27f, 0.86f, 2.33f}, {0.12f, 0.1f, 0.09f}, 6, 3);
}

void AddSkid(MeshBuilder& half) {
    constexpr float kX = 1.05f;
    constexpr float kRadius = 0.075f;
    // The tube's centre is one radius up, so it rests on y = 0, the ground from which the model is
    // measured.
    half.Paint(kSlate).Cylinder({kX, kRadius, -1.35f}, {kX, kRadius, 1.6f}, kRadius, kRadius, 6);
    half.Cylinder({kX, kRadius, 1.57f}, {kX, 0.34f, 2.05f}, kRadius, kRadius * 0.8f, 6);
    for (const float z : {-0.7f, 1.0f}) {
        half.Paint(kChrome).Cylinder({kX, kRadius, z}, {0.9f, 0.5f, z}, 0.055f, 0.055f, 5);
        half.Cylinder({0.91f, 0.48f, z}, {0.5f, 0.68f, z}, 0.055f, 0.055f, 5);
    }
}

void AddTailplane(MeshBuilder& half) {
    // The box is 0.9 wide about x = 0.45, so its inner edge lies on the centre line and meets the
    // other side's.
    half.Paint(kChalk).Box({0.45f, 1.77f, -3.95f}, {0.9f, 0.07f, 0.5f});
    half.Paint(kPaint).Push({0.92f, 1.77f, -3.95f});
    half.Extrude({{0.3f, 0}, {-0.05f, 0.34f}, {-0.36f, 0.34f}, {-0.3f, -0.24f}, {0, -0.24f}}, 0.06f)
        .Pop();
}

void AddTail(MeshBuilder& mesh) {
    // Takes a share of the boom's length, 0 at the cabin and 1 at the tail. The radius is found
    // from the same share, so neighbouring bands meet without a step: at 0.36 both are 0.265 wide
    // from the centre.
    const auto along = [](float t) {
        return Lerp(Vec3{0, 1.61f, -1.95f}, Vec3{0, 1.85f, -5.1f}, t);
    };
    const auto section = [&](Color color, float from, float to) {
        mesh.Paint(color).Cylinder(along(from), along(to), Lerp(0.33f, 0.15f, from),
                                   Lerp(0.33f, 0.15f, to), 8);
    };
    section(kPaint, 0, 0.36f);
    section(kCabYellow, 0.36f, 0.42f);
    section(kChalk, 0.42f, 0.52f);
    section(kPaint, 0.52f, 1);
    mesh.Extrude({{-4.55f, 1.85f},
                  {-5.1f, 2.7f},
                  {-5.56f, 2.7f},
                  {-5.3f, 1.85f},
                  {-5.45f, 1.2f},
                  {-5.15f, 1.2f}},
                 0.14f);
    mesh.Paint(kCabYellow)
        .Extrude({{-5.1f, 2.7f}, {-5.3f, 3.0f}, {-5.65f, 3.0f}, {-5.56f, 2.7f}}, 0.14f);
    mesh.Paint(kRedLens).Ellipsoid({0, 3.04f, -5.48f}, Vec3{0.08f}, 5, 3);
}

void AddEngine(MeshBuilder& mesh) {
    mesh.Paint(kChalk).BevelledBox({0, 2.24f, -0.6f}, {0.95f, 0.62f, 1.7f}, 0.2f);
    AddSign(mesh, Sign::Grille, {0.48f, 2.28f, -0.75f}, {0.7f, 0.16f}, 270);
    AddSign(mesh, Sign::Grille, {-0.48f, 2.28f, -0.75f}, {0.7f, 0.16f}, 90);
    for (const float x : {-0.2f, 0.2f}) {
        const Vec3 mouth{x * 1.2f, 2.36f, -1.8f};
        mesh.Paint(kSteel).Cylinder({x, 2.25f, -1.35f}, mouth, 0.13f, 0.16f, 6);
        // A dark disc just behind the pipe's end makes it look hollow. It stands 12 millimetres
        // off so as not to flicker against the end, and is narrower, which leaves a steel rim.
        mesh.Paint(kShade).Cylinder(mouth, mouth + Vec3{0, 0.003f, -0.012f}, 0.12f, 0.12f, 6);
    }
    // The mast starts at y = 2.5, just inside the engine's box, whose top is at 2.55, and ends at
    // the hub.
    mesh.Paint(kSlate).Cylinder(kMainHub - kUp * 0.45f, kMainHub, 0.2f, 0.08f, 6);
}

void AddCockpit(MeshBuilder& mesh) {
    mesh.Paint(kPlastic).Box({0, kSeat.y - 0.03f, 0.55f}, {1.15f, 0.06f, 1.9f});
    mesh.Paint(kShade).BevelledBox({0, 1.1f, 1.42f}, {0.9f, 0.46f, 0.4f}, 0.1f);
    mesh.Paint(kMint).Box({0, 1.2f, 1.22f}, {0.5f, 0.12f, 0.02f});
    craft::ModelSeat(mesh, kSeat, kCream);
    craft::ModelWheel(mesh, kSeat);
}

MeshPtr Fuselage() {
    MeshBuilder half = Blank();
    AddCabin(half);
    AddSkid(half);
    AddTailplane(half);
    MeshBuilder mesh = Blank();
    // Only the half goes on both sides. The parts added after this cross the centre line already
    // and would be doubled if they were put in the half.
    AddBothSides(mesh, *half.Finish());
    AddTail(mesh);
    AddEngine(mesh);
    AddCockpit(mesh);
    return mesh.Finish();
}

MeshPtr Glass() {
    MeshBuilder half;
    for (const ShellPanel& panel : Cabin()) {
        if (IsWindow(panel))
            half.Paint(kSky.WithAlpha(panel.strip == 6 ? 0.55f : 0.36f)).Polygon(panel.corners);
    }
    MeshBuilder mesh;
    AddBothSides(mesh, *half.Finish());
    return mesh.Finish();
}

/// A rotor about the y axis of `attitude`.
MeshPtr Rotor(float radius, float chord, int blades, Quat attitude) {
    MeshBuilder mesh = Blank();
    mesh.Push(Vec3{0}, attitude).Paint(kChrome);
    mesh.Lathe({{0, -0.3f * chord},
                {chord * 0.8f, -0.2f * chord},
                {chord * 0.7f, 0.3f * chord},
                {0, 0.6f * chord}},
               8);
    for (int blade = 0; blade < blades; ++blade) {
        // Draws the blade between two shares of the radius. On the main rotor, 0.86 to 1 becomes a
        // tip 0.588 long, centred 3.906 from the hub.
        const auto stretch = [&](Color color, float from, float to, float width) {
            mesh.Paint(color).Box({0, 0, radius * (from + to) / 2},
                                  {width, 0.05f, radius * (to - from)});
        };
        // Spaces the blades evenly round the hub, every 90 degrees for four, and tilts each by 6
        // degrees about its own length.
        mesh.Push(Vec3{0}, Euler(0, 360.0f * blade / blades, -6));
        stretch(kSteel, 0, 0.16f, chord * 0.4f);
        stretch(kSlate, 0.16f, 0.86f, chord);
        stretch(kCabYellow, 0.86f, 1, chord);
        mesh.Pop();
    }
    return mesh.Finish();
}

MeshPtr Blur(float radius, int blades, Quat attitude) {
    constexpr int kSlices = 5;
    // Five slices to a blade: four blades give 20 slices of 18 degrees, three give 15 of 24.
    const float slice = 360.0f / static_cast<float>(blades * kSlices);
    MeshBuilder mesh;
    // The ring is drawn with a radius of one and scaled here.
    mesh.Push(Vec3{0}, attitude, Vec3{radius});
    for (int i = 0; i < blades * kSlices; ++i) {
        const Vec3 from = Euler(0, slice * i, 0) * kForward;
        const Vec3 to = Euler(0, slice * (i + 1), 0) * kForward;
        // Within each blade's share the alpha climbs by the square, 0.06, 0.08, 0.14, 0.23, 0.36,
        // and then drops back, so each streak thickens towards the next blade.
        const float alpha = Lerp(0.06f, 0.36f, std::pow((i % kSlices) / (kSlices - 1.0f), 2.0f));
        // The shares 0.16 and 0.86 are those at which Rotor changes colour. They must change
        // together, or the streaks no longer match the blades.
        mesh.Paint(kSlate.WithAlpha(alpha))
            .Quad(from * 0.16f, from * 0.86f, to * 0.86f, to * 0.16f);
        mesh.Paint(kCabYellow.WithAlpha(alpha + 0.12f)).Quad(from * 0.86f, from, to, to * 0.86f);
    }
    return mesh.Finish();
}

MeshPtr Shadow() {
    MeshBuilder mesh;
    AddGroundShadow(mesh, 0.95f, -1.7f, 2.2f);
    AddGroundShadow(mesh, 0.2f, -5.2f, -1.9f);
    return mesh.Finish();
}

/// Two of its blades are left, and hang down.
MeshPtr BurntOut(const Mesh& body) {
    MeshBuilder mesh = Blank();
    mesh.Append(body).Paint(kSlate);
    for (const Vec3 droop : {Vec3{24, 70, 10}, Vec3{14, 215, -20}})
        mesh.Push(kMainHub, Euler(droop)).Box({0, 0, 1.5f}, {0.32f, 0.05f, 3}).Pop();
    return Burnt(*mesh.Finish());
}

HelicopterMeshes Model() {
    // Turns y onto x, so that the builders that work about y also serve the tail rotor.
    const Quat sideways = FromToRotation(kUp, kRight);
    const MeshPtr body = Fuselage();
    return {.body = body,
            .glass = Glass(),
            .mainRotor = Rotor(kMainRadius, 0.34f, kMainBlades, kNoRotation),
            .tailRotor = Rotor(kTailRadius, 0.17f, kTailBlades, sideways),
            .mainBlur = Blur(kMainRadius, kMainBlades, kNoRotation),
            .tailBlur = Blur(kTailRadius, kTailBlades, sideways),
            .shadow = Shadow(),
            .wreck = BurntOut(*body)};
}

}  // namespace

const HelicopterMeshes& SharedHelicopterMeshes() {
    static const HelicopterMeshes meshes = Model();
    return meshes;
}

}  // namespace content
