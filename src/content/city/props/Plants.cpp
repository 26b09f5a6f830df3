/*
 * Builds the trees and bushes. Leaves are shaped first and then tinted by height as one mesh,
 * while wood is kept in a mesh of its own, which the tint does not touch. Trees return their wood
 * first and foliage last, an order BatchedProp relies on, along with a simpler far mesh. The
 * variant picks the leaf colours and, for plants made of clumps, also seeds the main foliage, so a
 * variant has the same shape each time.
 */
#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "content/city/props/PropModels.h"

namespace content::city {
namespace {

using enum MeshBuilder::Shading;
using enum MeshBuilder::Ends;

/// Leaves are dark below and bright on top.
struct Leaves {
    Color low;
    Color high;
};

constexpr Leaves kBroadLeaves[kPropVariants]{{Color::Hex(0x3C8F55), Color::Hex(0x94D45C)},
                                             {Color::Hex(0x348458), Color::Hex(0x6FC25E)},
                                             {Color::Hex(0x579A48), Color::Hex(0xC0DC5C)}};
constexpr Leaves kNeedles[kPropVariants]{{Color::Hex(0x266A58), Color::Hex(0x52AC70)},
                                         {Color::Hex(0x2A7560), Color::Hex(0x4CA884)},
                                         {Color::Hex(0x30744C), Color::Hex(0x6CB860)}};
constexpr Leaves kBlossom[kPropVariants]{{Color::Hex(0xE07CA0), Color::Hex(0xFFD0DC)},
                                         {Color::Hex(0xE892A8), Color::Hex(0xFFE6E8)},
                                         {Color::Hex(0xA880D0), Color::Hex(0xE6C8F6)}};
// Lighter than palette::kBark: in this file the bare name means this one.
constexpr Color kBark = palette::kBark.Shaded(1.3f);
constexpr Color kPalmBark = Color::Hex(0xB98F62);

/// One ball of foliage.
struct Clump {
    Vec3 centre;
    Vec3 radii;
};

// Tints by height over the whole mesh, from its lowest point to its highest, not clump by clump.
// The tint multiplies the colour already there, so the slight differences in shade from AddClump
// survive.
MeshPtr Graded(MeshBuilder& builder, const Leaves& leaves) {
    Mesh& mesh = builder.Draft();
    mesh.Commit();
    for (Vertex& vertex : mesh.vertices) {
        const float height = InverseLerp(mesh.bounds.min.y, mesh.bounds.max.y, vertex.position.y);
        vertex.color = ToBytes(Lerp(leaves.low, leaves.high, height) * ToColor(vertex.color));
    }
    return builder.Finish();
}

/// A rough, faceted ball.
void AddClump(MeshBuilder& builder, const Clump& clump, RandomGenerator& random) {
    constexpr int kSides = 6;
    constexpr Vec2 kProfile[]{{0, -0.85f}, {0.8f, -0.55f}, {1.05f, 0.1f}, {0.68f, 0.74f}, {0, 1}};
    std::vector<MeshBuilder::Ring> rings;
    for (Vec2 level : kProfile) {
        MeshBuilder::Ring ring = MeshBuilder::Oval(kUp * level.y, Vec2{level.x}, kSides);
        // Each ring is turned 30 degrees further than the last, half a side, so its corners sit
        // above the middles of the sides below. rings.size() is the level's number only because
        // the ring is added afterwards.
        const Quat twist = Euler(0, 180.0f / kSides * rings.size(), 0);
        // The jitter shrinks with the radius, so the end rings of radius 0 stay single points and
        // the ball stays closed.
        for (Vec3& point : ring) point = twist * point + random.InUnitSphere() * (0.13f * level.x);
        rings.push_back(std::move(ring));
    }
    builder.Push(clump.centre, Euler(0, random.Float(0, 360), 0), clump.radii);
    for (size_t level = 1; level < rings.size(); ++level) {
        const MeshBuilder::Ring& low = rings[level - 1];
        const MeshBuilder::Ring& high = rings[level];
        for (int side = 0; side < kSides; ++side) {
            const int next = (side + 1) % kSides;
            builder.Paint(kWhite.Shaded(random.Float(0.93f, 1)))
                .Triangle(low[side], high[side], high[next])
                .Triangle(low[side], high[next], low[next]);
        }
    }
    builder.Pop();
}

// One generator serves the clumps in turn, so they differ while the seed still fixes the result.
// Changing the order of clumps or draws reshapes them.
MeshPtr Foliage(std::span<const Clump> clumps, const Leaves& leaves, int seed) {
    RandomGenerator random(seed);
    MeshBuilder builder;
    for (const Clump& clump : clumps) AddClump(builder, clump, random);
    return Graded(builder, leaves);
}

void AddStem(MeshBuilder& builder, Vec3 from, Vec3 to, Vec2 radii, int sides) {
    const MeshBuilder::Ring rings[]{MeshBuilder::Oval(from, Vec2{radii.x}, sides),
                                    MeshBuilder::Oval(to, Vec2{radii.y}, sides)};
    builder.Loft(rings, Smooth, Open);
}

/// `crown` on a three-sided stick.
MeshPtr FarTree(const MeshPtr& crown, Vec3 top, Color bark) {
    MeshBuilder builder;
    // The crown comes in already graded and the stick is added after it, so the bark is neither
    // tinted nor counted in the height range.
    builder.Append(*crown).Paint(bark);
    AddStem(builder, Vec3{0}, top, {0.32f, 0.22f}, 3);
    return builder.Finish();
}

/// The first clump is the main one; a bough leads to each of the others.
PropModel LeafyTree(std::initializer_list<Clump> clumps, const Leaves& leaves, int variant) {
    // The list must not be empty. The main clump's centre is the top of the trunk, and boughs
    // leave the trunk at 0.45 of that height: 2.25 for a top at 5.
    const Vec3 top = clumps.begin()->centre;
    MeshBuilder wood;
    wood.Paint(kBark);
    AddStem(wood, Vec3{0}, kUp * 0.45f, {0.38f, 0.25f}, 6);
    AddStem(wood, kUp * 0.45f, top, {0.25f, 0.15f}, 6);
    for (const Clump& clump : std::span{clumps}.subspan(1)) {
        AddStem(wood, top * 0.45f, clump.centre, {0.13f, 0.07f}, 3);
    }
    const MeshPtr foliage = Foliage(clumps, leaves, variant);

    const Vec3 half = foliage->bounds.Size() * 0.5f;
    MeshBuilder crown;
    // The profile is a unit shape from -1 to 1, which `half` scales to the bounds of the real
    // foliage.
    crown.Push(foliage->bounds.Centre(), kNoRotation, half)
        .Lathe({{0, -1}, {0.95f, -0.5f}, {0.8f, 0.45f}, {0, 1}}, 5);
    return {.pieces = {wood.Finish(), foliage},
            .far = FarTree(Graded(crown, leaves), top, kBark),
            .radius = 0.28f,
            .height = top.y,
            .shadeRadius = half.x * 1.5f,
            .tree = true};
}

/// A leaf that arches out along +z from the origin, folded along its rib and seen from both sides.
void AddFrond(MeshBuilder& builder, std::span<const Vec3> ribs) {
    const auto spine = [](Vec3 rib) { return Vec3{0, rib.y, rib.z}; };
    for (size_t i = 1; i < ribs.size(); ++i) {
        for (float hand : {-1.0f, 1.0f}) {
            // The edge hangs below the spine by half of x, which makes the fold: a rib of {0.55,
            // 0.6, 1.2} has its edges at y = 0.325.
            const auto edge = [hand](Vec3 rib) {
                return Vec3{rib.x * hand, rib.y - rib.x * 0.5f, rib.z};
            };
            const Vec3 a = spine(ribs[i - 1]), b = spine(ribs[i]);
            const Vec3 c = edge(ribs[i]), d = edge(ribs[i - 1]);
            builder.Triangle(a, b, c).Triangle(a, c, d).Triangle(c, b, a).Triangle(d, c, a);
        }
    }
}

}  // namespace

PropModel RoundTreeModel(int variant) {
    return LeafyTree({{{0, 5, 0}, {2.1f, 1.9f, 2.1f}},
                      {{1.45f, 3.9f, 0.5f}, {1.4f, 1.2f, 1.4f}},
                      {{-1.2f, 4.1f, 1}, {1.35f, 1.2f, 1.35f}},
                      {{-0.3f, 3.9f, -1.45f}, {1.4f, 1.15f, 1.4f}}},
                     kBroadLeaves[variant], variant);
}

PropModel PoplarModel(int variant) {
    return LeafyTree({{{0, 4.4f, 0}, {1.45f, 2.3f, 1.45f}}, {{0.1f, 6.6f, 0}, {0.95f, 2, 0.95f}}},
                     kBroadLeaves[variant], variant);
}

PropModel BlossomTreeModel(int variant) {
    return LeafyTree({{{0, 4.3f, 0}, {1.8f, 1.3f, 1.8f}},
                      {{1.6f, 3.4f, 0.3f}, {1.3f, 0.95f, 1.3f}},
                      {{-1.2f, 3.5f, 1.2f}, {1.3f, 0.95f, 1.3f}},
                      {{-0.6f, 3.3f, -1.5f}, {1.25f, 0.9f, 1.25f}}},
                     kBlossom[variant], variant);
}

PropModel PineModel(int variant) {
    constexpr int kTiers = 4;
    constexpr float kTop = 9.4f;
    MeshBuilder wood;
    AddStem(wood.Paint(kBark), Vec3{0}, kUp * 6.0f, {0.32f, 0.1f}, 6);
    MeshBuilder needles;
    for (int tier = 0; tier < kTiers; ++tier) {
        // The radii run 2.5, 2.02, 1.54 and 1.06. The last tier sits at 6.7 and is 2.7 high, so
        // its tip is at 9.4, which kTop has to match.
        const float radius = 2.5f - 0.48f * tier;
        needles.Push(kUp * (1.9f + 1.6f * tier), Euler(0, 26.0f * tier, 0))
            .Lathe({{0, 0.35f}, {radius, 0}, {0, 3.3f - 0.2f * tier}}, 7, Flat)
            .Pop();
    }
    MeshBuilder crown;
    crown.Lathe({{0, 2}, {2.5f, 1.9f}, {0, kTop}}, 5);
    return {.pieces = {wood.Finish(), Graded(needles, kNeedles[variant])},
            .far = FarTree(Graded(crown, kNeedles[variant]), kUp * 2.0f, kBark),
            .radius = 0.3f,
            .height = 6,
            .shadeRadius = 3.4f,
            .tree = true};
}

PropModel PalmModel(int variant) {
    constexpr int kJoints = 6;
    constexpr int kFronds = 9;
    // x is half the leaf's width.
    constexpr Vec3 kRibs[]{{0, 0, 0}, {0.55f, 0.6f, 1.2f}, {0.5f, 0.45f, 2.4f}, {0, -0.55f, 3.6f}};
    const Vec3 top{0.5f + 0.4f * variant, 6.6f + 0.6f * variant, 0};
    const auto along = [&](int joint) {
        const float share = static_cast<float>(joint) / kJoints;
        // The square lets the trunk start upright and lean more towards the top: halfway up, it
        // has moved a quarter of the way out.
        return Vec3{top.x * share * share, top.y * share, 0};
    };
    MeshBuilder wood;
    for (int joint = 0; joint < kJoints; ++joint) {
        // Each joint is narrow below and wide above, which leaves a lip where the next begins: the
        // first ends at 0.275 and the second starts at 0.197.
        const float radius = 0.25f - 0.018f * joint;
        AddStem(wood.Paint(kPalmBark.Shaded(joint % 2 ? 1 : 0.9f)), along(joint), along(joint + 1),
                {radius * 0.85f, radius * 1.1f}, 5);
    }
    wood.Paint(palette::kBark).Ellipsoid(top - kUp * 0.15f, {0.42f, 0.32f, 0.42f}, 5, 3);

    MeshBuilder leaves;
    MeshBuilder crown;
    for (int frond = 0; frond < kFronds; ++frond) {
        // The tilt cycles through -26, -4 and 18 degrees while the fronds turn in steps of 40.
        // With nine fronds the cycle of three closes evenly. The far crown uses the same splay, so
        // its fronds point the same way.
        const Quat splay = Euler(frond % 3 * 22.0f - 26, 360.0f * frond / kFronds, 0);
        AddFrond(leaves.Push(top, splay), kRibs);
        leaves.Pop();
        constexpr Vec3 kLeft{-0.7f, 0.2f, 1.5f}, kTip{0, 0, 3.5f}, kRightEdge{0.7f, 0.7f, 1.3f};
        crown.Push(top, splay).Triangle(Vec3{0}, kLeft, kTip).Triangle(Vec3{0}, kTip, kRightEdge);
        crown.Triangle(kTip, kLeft, Vec3{0}).Triangle(kRightEdge, kTip, Vec3{0}).Pop();
    }
    return {.pieces = {wood.Finish(), Graded(leaves, kBroadLeaves[variant])},
            .far = FarTree(Graded(crown, kBroadLeaves[variant]), top, kPalmBark),
            .radius = 0.25f,
            .height = 4,
            .shadeRadius = 2.6f,
            .tree = true};
}

PropModel BushModel(int variant) {
    constexpr Clump kMain[]{{{0, 0.55f, 0}, {0.95f, 0.8f, 0.95f}}};
    constexpr Clump kSide[]{{{0.8f, 0.35f, 0.3f}, {0.65f, 0.55f, 0.65f}}};
    // Only variant 0 is in bloom. The others take the first broad leaves, which differ from those
    // of their main clump. The fixed seed 9 gives the side clump one shape for all variants.
    const Leaves& side = variant == 0 ? kBlossom[0] : kBroadLeaves[0];
    return {.pieces = {Foliage(kMain, kBroadLeaves[variant], variant), Foliage(kSide, side, 9)},
            .radius = 0.55f,
            .height = 1.3f,
            .shadeRadius = 1.8f};
}

}  // namespace content::city
