/*
 * Builds the street furniture as meshes of few polygons, with the sizes that go with them. Each
 * model function paints and shapes its pieces, which stay separate so that they can come apart
 * when the prop is hit, and returns them in a PropModel. The pieces share one origin at ground
 * level, so their heights must agree where they meet. A `variant` picks a paint from a table and
 * must lie from 0 to kPropVariants - 1.
 */
#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "content/city/props/PropModels.h"

namespace content::city {
namespace {

using namespace palette;
using enum MeshBuilder::Shading;

constexpr Color kLampGlass = Color::Hex(0xFFF4D6, 0);
constexpr Color kPost = Color::Hex(0x566A86);
constexpr Color kIron = Color::Hex(0x2F5552);
constexpr Color kSlat = kTimber.Shaded(1.35f);

/// A stick and a glowing head.
MeshPtr FarLamp(Color post, float height, Vec3 head, Vec3 headRadii) {
    MeshBuilder builder;
    builder.Paint(post).Cylinder(Vec3{0}, kUp * height, 0.17f, 0.1f, 3);
    builder.Paint(kLampGlass).Ellipsoid(head, headRadii, 3, 2);
    return builder.Finish();
}

}  // namespace

PropModel StreetLampModel() {
    constexpr float kHeight = 6.2f;
    constexpr Vec3 kElbow{0, 6.85f, 0.55f};
    constexpr Vec3 kHead{0, 7, 2};
    MeshBuilder post;
    post.Paint(kPost).Lathe({{0.19f, 0}, {0.16f, 0.9f}, {0.1f, 1.1f}, {0.07f, kHeight}}, 6);
    MeshBuilder arm;
    // The arm starts at 6.17, 0.03 below the post's top, so that no gap shows at the joint. The
    // Push stretches the head along z: a radius of 0.3 becomes 0.57.
    arm.Paint(kPost)
        .Cylinder(kUp * (kHeight - 0.03f), kElbow, 0.07f, 0.06f, 4)
        .Cylinder(kElbow, kHead, 0.06f, 0.05f, 4)
        .Push(kHead, kNoRotation, {1, 1, 1.9f})
        .Lathe({{0.3f, -0.05f}, {0.18f, 0.12f}}, 6, Flat)
        .Paint(kLampGlass)
        .Lathe({{0.14f, -0.2f}, {0.25f, -0.05f}}, 6);
    // The far head stands for arm and head together: centred at z = 1.1 with a radius of 1.3, it
    // reaches from -0.2 to 2.4.
    return {.pieces = {post.Finish(), arm.Finish()},
            .far = FarLamp(kPost, kHead.y, {0, kHead.y, 1.1f}, {0.35f, 0.25f, 1.3f}),
            .height = kHeight,
            .shadeRadius = 0.6f,
            .effect = "Light",
            .lamp = kHead - kUp * 0.2f};
}

PropModel LanternModel() {
    constexpr float kHeight = 3.5f;
    MeshBuilder post;
    post.Paint(kIron).Lathe(
        {{0.22f, 0}, {0.13f, 0.75f}, {0.07f, 0.95f}, {0.05f, kHeight - 0.25f}, {0.18f, kHeight}},
        6);
    MeshBuilder head;
    // From here y counts from the post's top. The glass ends at 0.55, where the wider roof begins,
    // so kFlame at 0.3 is inside the glass.
    head.Push(kUp * kHeight, Euler(0, 45, 0))
        .Paint(kLampGlass)
        .Lathe({{0.19f, 0}, {0.33f, 0.55f}}, 4, Flat)
        .Paint(kIron)
        .Lathe({{0.43f, 0.55f}, {0.1f, 0.8f}, {0, 1.05f}}, 4, Flat);
    constexpr Vec3 kFlame{0, kHeight + 0.3f, 0};
    return {.pieces = {post.Finish(), head.Finish()},
            .far = FarLamp(kIron, kHeight, kFlame, {0.42f, 0.5f, 0.42f}),
            .height = kHeight,
            .shadeRadius = 0.6f,
            .effect = "Light",
            .lamp = kFlame};
}

PropModel TrafficLightModel() {
    // Listed from the bottom up: lamp 0 is placed one step below kSignalCentre and lamp 2 one step
    // above.
    constexpr Color kUnlit[]{Color::Hex(0x2C684C), Color::Hex(0x866C28), Color::Hex(0x863032)};
    constexpr Vec3 kMiddle{0, kSignalCentre.y, 0};
    MeshBuilder post;
    post.Paint(kPost).Lathe({{0.16f, 0}, {0.14f, 0.7f}, {0.07f, 0.85f}, {0.07f, 2.7f}}, 6);
    MeshBuilder head;
    head.Paint(kCabYellow).Box(kMiddle, {0.56f, 1.42f, 0.26f});
    // Narrower but deeper than the yellow box, so it stands out by 0.03 at front and back and
    // leaves a yellow rim.
    head.Paint(kInk).Box(kMiddle, {0.46f, 1.3f, 0.32f});
    // It shows its lamps to the front and to the back.
    for (float yaw : {0.0f, 180.0f}) {
        head.Push(Vec3{0}, Euler(0, yaw, 0));
        for (int lamp = 0; lamp < 3; ++lamp) {
            const Vec3 centre = kSignalCentre + kUp * (kSignalStep * (lamp - 1));
            head.Paint(kUnlit[lamp]).Cylinder(centre - kForward * 0.035f, centre, 0.15f, 0, 8);
            head.Paint(kInk).Box(centre + Vec3{0, 0.18f, 0.06f}, {0.34f, 0.03f, 0.22f});
        }
        head.Pop();
    }
    return {.pieces = {post.Finish(), head.Finish()},
            .height = 4,
            .shadeRadius = 0.6f,
            .effect = "Light"};
}

PropModel HydrantModel() {
    MeshBuilder body;
    body.Paint(kSignalRed).Lathe({{0.22f, 0}, {0.15f, 0.1f}, {0.15f, 0.66f}}, 6);
    body.Paint(kChalk).Cylinder({-0.26f, 0.48f, 0}, {0.26f, 0.48f, 0}, 0.07f, 0.07f, 5);
    // Still chalk, as the builder keeps its paint until the next Paint.
    body.Cylinder({0, 0.42f, 0}, {0, 0.42f, 0.24f}, 0.09f, 0.09f, 5);
    MeshBuilder cap;
    cap.Paint(kSignalRed)
        .Lathe({{0.21f, 0.66f}, {0.14f, 0.81f}, {0.04f, 0.87f}, {0.04f, 0.94f}}, 6);
    return {.pieces = {body.Finish(), cap.Finish()}, .radius = 0.2f, .shadeRadius = 0.55f};
}

PropModel BinModel(int variant) {
    constexpr Color kPaints[kPropVariants]{kLeaf, kTeal, kSteel};
    MeshBuilder can;
    can.Paint(kPaints[variant]).Lathe({{0.26f, 0}, {0.33f, 0.85f}}, 8, Flat);
    MeshBuilder lid;
    lid.Paint(kSlate.Shaded(1.3f)).Lathe({{0.37f, 0.85f}, {0.35f, 1}, {0.14f, 1.12f}}, 8);
    lid.Paint(kInk).Box({0, 0.94f, 0.3f}, {0.28f, 0.1f, 0.12f});
    return {.pieces = {can.Finish(), lid.Finish()},
            .radius = 0.33f,
            .height = 1.1f,
            .shadeRadius = 0.75f,
            .effect = "Box"};
}

PropModel BenchModel() {
    constexpr float kLength = 1.9f;
    MeshBuilder seat;
    MeshBuilder back;
    for (float z : {-0.14f, 0.02f, 0.18f}) {
        seat.Paint(kSlat).Box({0, 0.46f, z}, {kLength, 0.05f, 0.13f});
    }
    for (float y : {0.66f, 0.86f}) back.Paint(kSlat).Box({0, y, -0.24f}, {kLength, 0.15f, 0.05f});
    for (float x : {-0.75f, 0.75f}) {
        // The legs end at 0.44, just above the slats' underside at 0.435, so the two join without
        // a gap.
        seat.Paint(kIron).Box({x, 0.22f, 0}, {0.07f, 0.44f, 0.44f});
        back.Paint(kIron).Box({x, 0.64f, -0.29f}, {0.07f, 0.6f, 0.05f});
    }
    return {.pieces = {seat.Finish(), back.Finish()},
            .radius = 0.42f,
            .height = 1.1f,
            .shadeRadius = 1.25f,
            .effect = "Box"};
}

PropModel NewsBoxModel(int variant) {
    constexpr Color kPaints[kPropVariants]{kCobalt, kSignalRed, kCabYellow};
    MeshBuilder stand;
    stand.Paint(kSlate).Box({0, 0.22f, 0}, {0.4f, 0.44f, 0.3f});
    MeshBuilder box;
    box.Paint(kPaints[variant]).BevelledBox({0, 0.82f, 0}, {0.62f, 0.78f, 0.5f}, 0.05f);
    // The sheet is 0.02 deeper than the box and the print 0.02 deeper again. Each layer therefore
    // shows by 0.01 at front and back, and is never level with the one beneath it.
    box.Paint(kChalk).Box({0, 0.88f, 0}, {0.44f, 0.44f, 0.52f});
    box.Paint(kSlate).Box({0, 1.01f, 0}, {0.34f, 0.07f, 0.54f});
    box.Paint(kGlass).Box({-0.08f, 0.82f, 0}, {0.18f, 0.18f, 0.54f});
    return {.pieces = {stand.Finish(), box.Finish()},
            .radius = 0.32f,
            .height = 1.2f,
            .shadeRadius = 0.75f,
            .effect = "News"};
}

PropModel ParasolModel(int variant) {
    constexpr Color kStripes[kPropVariants]{kSignalRed, kTeal, kOrange};
    // Must be even, or two panels of one colour would meet where the ring closes.
    constexpr int kPanels = 10;
    constexpr Vec3 kPeak{0, 2.75f, 0};
    const MeshBuilder::Ring rim = MeshBuilder::Oval(kUp * 2.15f, Vec2{1.6f}, kPanels);
    MeshBuilder canopy;
    for (int panel = 0; panel < kPanels; ++panel) {
        const Vec3 next = rim[(panel + 1) % kPanels];
        // Both windings are drawn, so the canopy shows from below as well as from above.
        canopy.Paint(panel % 2 ? kStripes[variant] : kChalk)
            .Triangle(rim[panel], kPeak, next)
            .Triangle(next, kPeak, rim[panel]);
    }
    const MeshPtr shade = canopy.Finish();
    MeshBuilder pole;
    pole.Paint(kChalk).Cylinder(Vec3{0}, kPeak + kUp * 0.15f, 0.04f, 0.04f, 4);
    MeshBuilder lounger;
    // Takes the next paint in the table; variant 2 wraps round to the first. This Push holds for
    // the legs too, as only the backrest's own is popped.
    lounger.Push({0.85f, 0.3f, 0}).Paint(kStripes[(variant + 1) % kPropVariants]);
    lounger.Box({0, 0, 0.3f}, {0.68f, 0.07f, 1.3f});
    lounger.Push({0, 0.19f, -0.62f}, Euler(35, 0, 0)).Box(Vec3{0}, {0.68f, 0.07f, 0.72f}).Pop();
    for (float z : {-0.3f, 0.8f}) lounger.Paint(kChalk).Box({0, -0.17f, z}, {0.62f, 0.3f, 0.06f});
    // The canopy mesh serves twice, as a piece and as the whole far model. The radius allows for
    // the pole, not for the canopy, whose rim is 1.6 out.
    return {.pieces = {pole.Finish(), shade, lounger.Finish()},
            .far = shade,
            .radius = 0.08f,
            .height = 2.2f};
}

PropModel BarrelModel(int variant) {
    constexpr Color kPaints[kPropVariants]{kCobalt, kOrange, kTeal};
    constexpr float kRadius = 0.4f;
    MeshBuilder drum;
    drum.Paint(kPaints[variant]).Cylinder(Vec3{0}, kUp * 1.1f, kRadius, kRadius, 9);
    // The band is 0.02 wider than the drum and the lid 0.03, so both stand clear of its side. All
    // have nine sides, which keeps their flats in line.
    drum.Paint(kChalk).Cylinder(kUp * 0.42f, kUp * 0.68f, kRadius + 0.02f, kRadius + 0.02f, 9);
    MeshBuilder lid;
    lid.Paint(kSteel).Cylinder(kUp * 1.1f, kUp * 1.16f, kRadius + 0.03f, kRadius + 0.03f, 9);
    return {.pieces = {drum.Finish(), lid.Finish()},
            .radius = kRadius,
            .height = 1.3f,
            .shadeRadius = 0.9f,
            .effect = "Box"};
}

}  // namespace content::city
