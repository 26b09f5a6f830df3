/*
 * Models six meshes from simple solids and hands them out as one shared set. Several motifs are
 * made by letting a wider solid stand out of a narrower one, which shows them on both x faces.
 * Five of the meshes end in `Shaded`, which bakes light into the vertex colours; the aura writes
 * its own alpha instead.
 */
#include "content/art/PickupShapes.h"

#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"

namespace content {
namespace {

using namespace palette;

// Multiplies each colour by a light worked out from the normal alone: 1.06 facing up, 0.66 facing
// down, 1 along either x direction, 0.92 along +z and 0.8 along -z. It must follow the last solid,
// as it reaches just the vertices drafted so far and then empties the builder.
MeshPtr Shaded(MeshBuilder& builder) {
    for (Vertex& vertex : builder.Draft().vertices) {
        const Vec3 normal = vertex.normal;
        const float light = 0.86f + 0.2f * normal.y + 0.14f * std::abs(normal.x) + 0.06f * normal.z;
        vertex.color = ToBytes(ToColor(vertex.color).Shaded(light));
    }
    return builder.Finish();
}

MeshPtr MedicalKit() {
    constexpr Color kCross = Color::Hex(0x2FC465);
    MeshBuilder builder;
    builder.Paint(kWhite).BevelledBox(Vec3{0}, {0.26f, 0.54f, 0.7f}, 0.06f);
    builder.Paint(kCross).Box(Vec3{0}, {0.29f, 0.38f, 0.13f}).Box(Vec3{0}, {0.29f, 0.13f, 0.38f});
    builder.Box({0, 0.36f, 0}, {0.07f, 0.05f, 0.3f});
    for (float z : {-0.125f, 0.125f}) builder.Box({0, 0.3f, z}, {0.07f, 0.08f, 0.05f});
    return Shaded(builder);
}

MeshPtr Shield() {
    const std::vector<Vec2> outline{{0, 0.42f},       {0.33f, 0.3f}, {0.33f, -0.02f},
                                    {0.22f, -0.26f},  {0, -0.44f},   {-0.22f, -0.26f},
                                    {-0.33f, -0.02f}, {-0.33f, 0.3f}};
    MeshBuilder builder;
    builder.Paint(kChalk).Extrude(outline, 0.1f);
    // The frame shrinks height and depth but not width, so the blue panel leaves a pale rim yet
    // still stands out. The half widths are 0.05, 0.075 and, for the chevron, 0.09.
    builder.Paint(kCobalt.Shaded(1.25f)).Push(Vec3{0}, kNoRotation, {1, 0.82f, 0.8f});
    builder.Extrude(outline, 0.15f).Pop().Paint(kChalk);
    builder.Extrude(
        {{0, 0.16f}, {0.18f, 0}, {0.18f, -0.12f}, {0, 0.03f}, {-0.18f, -0.12f}, {-0.18f, 0}},
        0.18f);
    return Shaded(builder);
}

MeshPtr Banknotes() {
    constexpr Color kNote = Color::Hex(0x58C46A);
    MeshBuilder builder;
    builder.Push(Vec3{0}, Euler(0, 0, 50));
    // At 0.09 apart, the 0.07 thick notes leave gaps while their 0.09 thick bands just meet.
    for (float level : {-1.0f, 0.0f, 1.0f}) {
        builder.Push(kUp * (level * 0.09f), Euler(0, level * 16, 0));
        builder.Paint(kNote).Box(Vec3{0}, {0.36f, 0.07f, 0.72f});
        builder.Paint(kMint).Box(Vec3{0}, {0.27f, 0.078f, 0.62f});
        builder.Paint(kCabYellow).Box(Vec3{0}, {0.38f, 0.09f, 0.17f}).Pop();
    }
    return Shaded(builder);
}

MeshPtr Star() {
    // Index 0 points straight up; even indices are tips, odd ones notches. Index 10 is 360 degrees
    // and even, so the last facet closes on the first tip.
    const auto point = [](int index) {
        const float angle = Radians(36.0f * index);
        return Vec3{0, std::cos(angle), std::sin(angle)} * (index % 2 ? 0.22f : 0.48f);
    };
    constexpr Vec3 kBoss{0.13f, 0, 0};
    MeshBuilder builder;
    for (int i = 0; i < 10; ++i) {
        builder.Paint(i % 2 ? kCabYellow.Shaded(1.1f) : Lerp(kCabYellow, kOrange, 0.5f));
        builder.Triangle(kBoss, point(i), point(i + 1)).Triangle(-kBoss, point(i + 1), point(i));
    }
    return Shaded(builder);
}

MeshPtr House() {
    MeshBuilder builder;
    builder.Paint(kWhite).Box({0, -0.16f, 0}, {0.4f, 0.48f, 0.62f});
    builder.Box({0, 0.34f, 0.24f}, {0.12f, 0.26f, 0.12f});
    builder.Paint(kTeal.Shaded(1.2f)).Extrude({{-0.47f, 0.06f}, {0.47f, 0.06f}, {0, 0.5f}}, 0.5f);
    builder.Box({0, -0.245f, 0}, {0.43f, 0.3f, 0.2f}).Box({0, -0.12f, 0}, {0.16f, 0.16f, 0.65f});
    return Shaded(builder);
}

MeshPtr Aura() {
    constexpr int kSides = 20;
    const MeshBuilder::Ring rings[]{MeshBuilder::Oval(kUp * 0.04f, Vec2{0.72f}, kSides),
                                    MeshBuilder::Oval(kUp * 0.04f, Vec2{1}, kSides),
                                    MeshBuilder::Oval(kUp, Vec2{1}, kSides)};
    MeshBuilder builder;
    builder.Loft(rings, MeshBuilder::Shading::Smooth, MeshBuilder::Ends::Open);
    for (Vertex& vertex : builder.Draft().vertices) {
        // Picks out the middle ring alone: the inner one is just 0.72 from the origin, and the top
        // one fails the height test. Alpha thus fades from 0.7 both inwards and upwards.
        const bool onRing = vertex.position.y < 0.5f && Length(vertex.position) > 0.9f;
        vertex.color = ToBytes(kWhite.WithAlpha(onRing ? 0.7f : 0));
    }
    return builder.Finish();
}

}  // namespace

const PickupShapes& SharedPickupShapes() {
    // The initialisers follow the order of the fields; as all share one type, a swap would still
    // compile.
    static const PickupShapes shapes{MedicalKit(), Shield(), Banknotes(), Star(), House(), Aura()};
    return shapes;
}

}  // namespace content
