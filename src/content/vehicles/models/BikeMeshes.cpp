/*
 * Builds a motorbike's meshes in each of four paints and hands out a set by colour number. The
 * frame, handlebar and wheel are separate so that they can move; the distant mesh is one simple
 * piece. Frame and handlebar are each drawn as one half put on both sides, with the central parts
 * added after. The wreck is put together from the finished parts, so it comes last.
 */
#include "content/vehicles/models/BikeMeshes.h"

#include <array>

#include "content/vehicles/models/Finishes.h"

namespace content {
namespace {

using namespace bike;
using namespace finish;
using namespace palette;

// The colour number picks from this order.
constexpr std::array<Color, kPaintCount> kPaints{kSignalRed, kTeal, kCabYellow, kCobalt};
constexpr Vec3 kGrip = kSaddle + Vec3{0.3f, 0.3f, 0.5f};
constexpr Vec3 kPeg = kSaddle + Vec3{0.22f, -0.45f, 0.05f};

void AddTube(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius) {
    mesh.Cylinder(from, to, radius, radius, 5);
}

/// Over a wheel, between two angles in degrees from straight ahead.
void AddMudguard(MeshBuilder& mesh, Vec3 hub, float from, float to) {
    constexpr int kSteps = 4;
    // Five points along the outer edge and five back along the inner one make a closed strip 0.05
    // thick. Step 0 fills places 0 and 9, and step 4 fills 4 and 5. Filling both edges in the same
    // direction would make the outline cross itself.
    std::vector<Vec2> outline(2 * (kSteps + 1));
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = glm::radians(Lerp(from, to, static_cast<float>(step) / kSteps));
        // The outline is in z and y, as seen from the side, so 0 degrees points ahead, 90 up and
        // 180 behind.
        const Vec2 out{std::cos(angle), std::sin(angle)};
        outline[step] = Vec2{hub.z, hub.y} + out * (kWheelRadius + 0.08f);
        outline[outline.size() - 1 - step] = Vec2{hub.z, hub.y} + out * (kWheelRadius + 0.03f);
    }
    mesh.Extrude(std::move(outline), 0.2f);
}

void AddBodywork(MeshBuilder& mesh, Color paint) {
    mesh.Paint(paint).Push({0, 0.79f, 0.15f}, Euler(-10, 0, 0));
    mesh.Ellipsoid(Vec3{0}, {0.19f, 0.15f, 0.32f}, 8, 5).Pop();
    mesh.Extrude({{-0.1f, 0.5f},
                  {-0.45f, 0.54f},
                  {-1, 0.76f},
                  {-0.98f, 0.86f},
                  {-0.68f, 0.84f},
                  {-0.55f, 0.68f},
                  {-0.05f, 0.68f}},
                 0.28f);
    mesh.Paint(kRubber).BevelledBox(kSaddle + Vec3{0, -0.05f, -0.1f}, {0.32f, 0.1f, 0.58f}, 0.035f);
    mesh.Paint(kSteel).Box({0, 0.33f, 0.02f}, {0.3f, 0.24f, 0.5f});
    mesh.Paint(kRedLens).Box(kTailLamp, {0.2f, 0.08f, 0.06f});
}

MeshPtr FrameMesh(Color paint) {
    MeshBuilder half = Blank();
    half.Paint(kPlastic);
    AddTube(half, kSteeringHead, {0.1f, 0.24f, 0.3f}, 0.03f);
    AddTube(half, {0.12f, 0.3f, -0.2f}, kRearHub + kRight * 0.12f, 0.035f);
    AddTube(half, kPeg - kRight * 0.1f, kPeg + kRight * 0.08f, 0.02f);
    AddTube(half.Paint(kOrange), kRearHub + Vec3{0.12f, 0, 0.05f}, {0.12f, 0.62f, -0.5f}, 0.03f);
    AddTube(half.Paint(kChrome), {0.1f, 0.52f, 0.26f}, {0.17f, 0.2f, 0.26f}, 0.03f);
    AddTube(half, {0.17f, 0.2f, 0.28f}, {0.19f, 0.22f, -0.35f}, 0.03f);
    half.Cylinder({0.19f, 0.22f, -0.33f}, {0.21f, 0.38f, -0.92f}, 0.04f, 0.065f, 6);
    half.Cylinder({0.1f, 0.35f, 0}, {0.18f, 0.35f, 0}, 0.1f, 0.08f, 7);

    MeshBuilder mesh = Blank();
    AddBothSides(mesh, half.Draft());
    AddBodywork(mesh, paint);
    for (int fin = 0; fin < 4; ++fin) {
        mesh.Paint(fin % 2 ? kConcrete : kPlastic);
        // The slabs are 0.05 high and 0.05 apart, so they stack without gaps from y = 0.45 to
        // 0.65. Every second one is wider, and these stand out as cooling fins.
        mesh.Box({0, 0.475f + 0.05f * static_cast<float>(fin), 0.12f},
                 {fin % 2 ? 0.3f : 0.24f, 0.05f, fin % 2 ? 0.28f : 0.22f});
    }
    AddMudguard(mesh.Paint(kPlastic), kRearHub, 70, 155);
    AddSign(mesh, Sign::Plate, {0, 0.68f, -1.02f}, {0.26f, 0.09f}, 0);
    return mesh.Finish();
}

MeshPtr HandlebarMesh(Color paint) {
    // These points are in the bike's own space, like the constants they start from.
    const Vec3 clamp = kSteeringHead + Vec3{0.1f, 0.08f, -0.04f};
    const Vec3 bend = kGrip + Vec3{-0.07f, 0, 0.02f};
    const Vec3 mirror = bend + Vec3{0.06f, 0.18f, 0.08f};
    MeshBuilder half = Blank();
    AddTube(half.Paint(kChrome), kFrontHub + kRight * 0.1f, clamp, 0.03f);
    AddTube(half, clamp, bend, 0.018f);
    half.Cylinder(bend, mirror, 0.01f, 0.01f, 3);
    AddTube(half.Paint(kRubber), bend, kGrip + Vec3{0.07f, 0, -0.02f}, 0.026f);
    half.Box(mirror, {0.12f, 0.07f, 0.025f});

    MeshBuilder mesh = Blank();
    // Moves the steering head to the origin, so that turning the mesh steers it. The push is never
    // popped, because the parts below are also given in the bike's space and need the same shift.
    AddBothSides(mesh.Push(-kSteeringHead), half.Draft());
    mesh.Paint(kPlastic).Box({0, clamp.y, clamp.z}, {0.26f, 0.06f, 0.12f});
    AddMudguard(mesh.Paint(paint), kFrontHub, 45, 150);
    mesh.Cylinder(kHeadlamp - kForward * 0.22f, kHeadlamp - kForward * 0.03f, 0.09f, 0.14f, 8);
    mesh.Extrude({{0.64f, 0.98f}, {0.5f, 1.17f}, {0.48f, 1.16f}, {0.52f, 0.98f}}, 0.22f);
    mesh.Paint(kLens).Cylinder(kHeadlamp - kForward * 0.03f, kHeadlamp + kForward * 0.02f, 0.115f,
                               0, 8);
    return mesh.Finish();
}

MeshPtr DistantMesh(Color paint) {
    MeshBuilder mesh = Blank();
    AddBodywork(mesh, paint);
    mesh.Paint(kChrome).Cylinder(kFrontHub, kSteeringHead, 0.07f, 0.09f, 4);
    // A hub is one wheel radius above the ground, so its height serves as the radius.
    for (const Vec3 hub : {kFrontHub, kRearHub})
        mesh.Paint(kRubber).Cylinder(hub - kRight * 0.08f, hub + kRight * 0.08f, hub.y, hub.y, 7);
    return mesh.Finish();
}

MeshPtr WreckMesh(const BikeMeshes& parts) {
    MeshBuilder mesh = Blank();
    // Leans the whole wreck by 12 degrees. It stays in force for all that follows, while the
    // pushes below are popped after each part.
    mesh.Push(Vec3{0}, Euler(0, 0, 12));
    // The handlebar has its origin at the steering head, so it must be moved back there before it
    // joins the frame. The 22 degrees leave it turned to one side.
    mesh.Append(*parts.frame).Push(kSteeringHead, Euler(0, 22, 0)).Append(*parts.handlebar).Pop();
    for (const Vec3 hub : {kFrontHub, kRearHub})
        mesh.Push(hub, Euler(0, 8, 6), Vec3{0.9f}).Append(*parts.wheel).Pop();
    return Burnt(std::move(mesh.Draft()));
}

BikeMeshes BuildBikeMeshes(Color paint) {
    MeshBuilder shadow;
    AddGroundShadow(shadow, 0.24f, kTail + 0.1f, kNose - 0.1f);
    MeshBuilder glow;
    // A wide, half-clear glow with a small white one in its middle. The lamps are placed in the
    // bike's space, not the handlebar's, so this mesh goes with the bike as a whole.
    AddGlow(glow, kHeadlamp + kForward * 0.05f, Vec2{1}, kLampGlow.WithAlpha(0.6f));
    AddGlow(glow, kHeadlamp + kForward * 0.05f, Vec2{0.45f}, kWhite);
    AddGlow(glow, kTailLamp - kForward * 0.06f, {0.55f, 0.4f}, kRedLens);
    BikeMeshes parts{.frame = FrameMesh(paint),
                     .handlebar = HandlebarMesh(paint),
                     .wheel = WheelMesh(kWheelRadius, 0.16f, kChrome, 0),
                     .shadow = shadow.Finish(),
                     .lampGlow = glow.Finish(),
                     .distant = DistantMesh(paint)};
    // Reads the frame, handlebar and wheel, so these must be filled in first.
    parts.wreck = WreckMesh(parts);
    return parts;
}

}  // namespace

const BikeMeshes& BikeMeshesOf(int colour) {
    static const auto kByPaint = [] {
        std::array<BikeMeshes, kPaintCount> all;
        std::ranges::transform(kPaints, all.begin(), BuildBikeMeshes);
        return all;
    }();
    // Colours past the last paint start again: 5 % 4 = 1 gives teal. The number must not be
    // negative, since the remainder would be too.
    return kByPaint[colour % kPaintCount];
}

}  // namespace content
