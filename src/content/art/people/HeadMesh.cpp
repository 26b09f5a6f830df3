/*
 * Builds the neck, skull, nose, ears, hair and headgear into a body skin. The skull profile is the
 * common base: hair, caps and the goggle strap take their shape from it and are pushed outwards,
 * so changing it moves them too. Hair and hats are sampled by row and by degrees from the front,
 * with curves giving the height of their lower edge. Apart from the neck, all of it follows the
 * head bone and is enlarged in one last step.
 */
#include "content/art/people/HeadMesh.h"

#include "platform/core/Curve.h"

namespace content {
namespace {

using namespace tailoring;
using Tube = SkinBuilder::Tube;

constexpr float kCrown = 1.792f;
constexpr float kWidestHeight = 1.7f;
constexpr float kSkullBoxiness = 0.16f;

// Slices run from chin to crown, each giving height, half width, front and back. The last has to
// close at `kCrown`, where the domes of hair and hats also come together.
const Profile kSkull{Slice::Tip(1.536f, 0.058f),        {1.544f, 0.036f, 0.092f, 0.012f},
                     {1.574f, 0.069f, 0.103f, -0.04f},  {1.615f, 0.085f, 0.106f, -0.08f},
                     {1.66f, 0.092f, 0.102f, -0.102f},  {kWidestHeight, 0.094f, 0.105f, -0.108f},
                     {1.745f, 0.085f, 0.094f, -0.098f}, {1.778f, 0.054f, 0.058f, -0.066f},
                     Slice::Tip(kCrown, -0.005f)};

// The heights at which hair and hats end, by degrees from the front.
const Curve kShortHairline{{0, 1.738f},  {45, 1.732f},  {60, 1.71f},   {75, 1.655f},
                           {90, 1.685f}, {120, 1.635f}, {150, 1.602f}, {180, 1.598f}};
const Curve kTiedHairline{{0, 1.742f},  {30, 1.73f},   {60, 1.69f},
                          {90, 1.675f}, {120, 1.625f}, {180, 1.6f}};
// The steep drop between 35 and 60 degrees, from 1.712 to 1.575, leaves a fringe above the face
// and lets the hair hang beside it.
const Curve kBobHairline{{0, 1.716f}, {35, 1.712f}, {60, 1.575f}, {90, 1.555f}, {180, 1.545f}};
const Curve kHatLine{{0, 1.722f}, {90, 1.705f}, {180, 1.68f}};
const Curve kHelmetLine{{0, 1.712f}, {55, 1.705f}, {90, 1.645f}, {180, 1.625f}};

Tube OnHead(Swatch swatch, int sides, Pose placement = {}, float boxiness = 0) {
    return {.cover = swatch,
            .anchors = FixedTo(Bone::Head),
            .sides = sides,
            .boxiness = boxiness,
            .placement = placement};
}

// Describes a cap of hair or cloth over the skull. It keeps a reference to its edge curve, which
// must outlive it; the curves above live as long as the program.
struct Dome {
    Swatch swatch;
    const Curve& edge;
    float thickness;
    /// More of it, towards the top.
    float volume = 0;
    /// Falls straight from the widest part of the head.
    bool hangs = false;
};

// Lays rows from the edge curve up to the crown. Angles are folded to 0 to 180 degrees, so both
// sides share one curve: 270 reads the height at 90. With an edge at 1.738, the row at 0.4 lies at
// 1.738 + 0.4 * 0.054, about 1.76.
void AddDome(SkinBuilder& skin, const Dome& dome, int sides) {
    constexpr std::array kRise{0.0f, 0.04f, 0.4f, 0.7f, 0.91f, 1.0f};
    const Vec3 middle{0, 1.68f, 0};
    skin.Add(OnHead(dome.swatch, sides), kRise.size(), [&](int row, float degrees) {
        const float y =
            Lerp(dome.edge.Evaluate(std::abs(DeltaAngle(0, degrees))), kCrown, kRise[row]);
        // Hanging rows borrow the outline of the widest slice instead of following the skull
        // inwards below it. The edge row is left out, so it turns back in to the head and closes
        // the underside.
        const bool hanging = dome.hangs && row > 0 && y < kWidestHeight;
        Vec3 point = SliceAt(kSkull, hanging ? kWidestHeight : y).Point(degrees, kSkullBoxiness);
        // Taken before the real height is put back: a hanging point is still at 1.7 here, so it is
        // pushed almost level rather than downwards.
        const Vec3 outwards = Normalize(point - middle);
        point.y = y;
        // The edge is sunk 4 mm into the skull, so no gap shows beneath it.
        if (row == 0) return SkinBuilder::Sample{point - outwards * 0.004f, 0.6f};
        // The root makes volume build up early: at a rise of 0.4 it is already 63 percent, which
        // gives a round shape rather than a pointed one.
        const float fullness = std::sqrt(kRise[row]);
        return SkinBuilder::Sample{point + outwards * (dome.thickness + dome.volume * fullness),
                                   Lerp(0.78f, 1, kRise[row] * 1.4f)};
    });
}

/// A pointed lock of hair. With no pitch it stands up; a negative one lays it back.
void AddLock(SkinBuilder& skin, Vec3 root, float pitch, float yaw, float length, float halfWidth) {
    const float depth = halfWidth * 0.62f;
    // Modelled upright from a root at y = 0, then tilted, so a pitch of -80 lies almost level and
    // -118 hangs down behind.
    skin.Add(OnHead(Swatch::Hair, 4, {root, Euler(pitch, yaw, 0)}),
             {Slice{0, halfWidth * 0.8f, depth, -depth}.Shaded(0.8f),
              {length * 0.45f, halfWidth, depth * 1.3f, -depth * 0.7f},
              Slice::Tip(length, -depth * 0.3f)});
}

void AddWindsweptLocks(SkinBuilder& skin) {
    skin.UseSide(Side::Right);
    AddLock(skin, {0.004f, 1.765f, 0.066f}, -12, -14, 0.092f, 0.04f);
    AddLock(skin, {0, 1.782f, 0.026f}, -52, 8, 0.115f, 0.046f);
    AddLock(skin, {0, 1.782f, -0.03f}, -80, -6, 0.125f, 0.046f);
    AddLock(skin, {0, 1.75f, -0.075f}, -118, 0, 0.085f, 0.044f);
    for (const Side side : rig::kSides) {
        skin.UseSide(side);
        AddLock(skin, {0.044f, 1.762f, 0.048f}, -42, -30, 0.098f, 0.034f);
        AddLock(skin, {0.055f, 1.76f, -0.015f}, -80, -18, 0.118f, 0.036f);
    }
}

void AddHair(SkinBuilder& skin, const PersonShape& shape, int sides) {
    // Goggles leave the top of the head bare, so they don't count as a cover. Under other hats the
    // extra volume is dropped: short hair is then 7 mm thick, inside a cap of at least 16 mm.
    const bool covered = shape.hat != Hat::None && shape.hat != Hat::Goggles;
    const float volume = covered ? 0 : 0.012f;
    switch (shape.hair) {
        case Hair::Bald: break;
        case Hair::Short:
            AddDome(skin, {Swatch::Hair, kShortHairline, 0.007f, volume}, sides);
            if (!covered)
                skin.AddLump(OnHead(Swatch::Hair, 6, {{0.008f, 1.774f, 0.066f}, Euler(14, 0, -8)}),
                             {0.074f, 0.032f, 0.052f});
            break;
        case Hair::Windswept:
            AddDome(skin, {Swatch::Hair, kShortHairline, 0.007f, 0.004f}, sides);
            if (!covered) AddWindsweptLocks(skin);
            break;
        case Hair::Afro:
            AddDome(skin, {Swatch::Hair, kTiedHairline, 0.02f, volume * 3}, sides);
            break;
        case Hair::Bob:
            AddDome(skin, {Swatch::Hair, kBobHairline, 0.012f, volume, true}, sides);
            break;
        case Hair::Ponytail:
            AddDome(skin, {Swatch::Hair, kTiedHairline, 0.008f, volume}, sides);
            skin.Add(OnHead(Swatch::Hair, 6), {Slice::Tip(1.49f, -0.135f),
                                               {1.58f, 0.03f, -0.125f, -0.18f, 0, 0, 0.85f},
                                               {1.68f, 0.038f, -0.12f, -0.19f},
                                               {1.735f, 0.022f, -0.095f, -0.155f},
                                               Slice::Tip(1.745f, -0.1f)});
            break;
        case Hair::Bun:
            AddDome(skin, {Swatch::Hair, kTiedHairline, 0.008f, volume}, sides);
            skin.AddLump(OnHead(Swatch::Hair, 8, {{0, 1.785f, -0.095f}, Euler(-45, 0, 0)}),
                         Vec3{0.046f});
    }
}

void AddPeak(SkinBuilder& skin, Swatch swatch, float length) {
    // The positive pitch dips the front edge of the peak.
    skin.AddLump(OnHead(swatch, 8, {{0, 1.722f, 0.1f}, Euler(5, 0, 0)}, 0.3f),
                 {0.084f, 0.007f, length});
}

void AddHelmet(SkinBuilder& skin, int sides) {
    // Heights here are shares of the way from helmet edge to top, not metres. The first two slices
    // share height 0 but differ in width, which makes the flat underside of the rim.
    const Profile shell{
        {0, 0.08f, 0.09f, -0.09f, 0, 0, 0.4f}, {0, 0.128f, 0.148f, -0.138f, 0, 0, 0.8f},
        {0.35f, 0.115f, 0.124f, -0.128f},      {0.7f, 0.097f, 0.104f, -0.11f},
        {0.93f, 0.052f, 0.055f, -0.062f},      Slice::Tip(1)};
    skin.Add(OnHead(Swatch::Hat, sides), static_cast<int>(shell.size()),
             [&](int row, float degrees) {
                 Vec3 point = shell[row].Point(degrees, 0.1f);
                 // The root raises the middle rows for a fuller dome. At the front, a share of
                 // 0.35 becomes 0.59, or 1.712 + 0.59 * 0.105, about 1.774.
                 point.y = Lerp(kHelmetLine.Evaluate(std::abs(DeltaAngle(0, degrees))),
                                kCrown + 0.025f, std::sqrt(point.y));
                 return SkinBuilder::Sample{point, shell[row].shade};
             });
}

void AddGoggles(SkinBuilder& skin, int sides) {
    constexpr std::array kAcross{-0.013f, -0.011f, 0.011f, 0.013f};
    skin.Add(OnHead(Swatch::Hat, sides), kAcross.size(), [&](int row, float degrees) {
        // The strap tilts from 1.742 at the front, level with the cups, to 1.682 at the back.
        const float y = 1.712f + 0.03f * std::cos(Radians(degrees)) + kAcross[row];
        // The outer rows lie on the skull and the inner two stand 17 mm off it, which clears short
        // hair, about 15 mm thick at the back.
        const float proud = row == 1 || row == 2 ? 0.017f : 0;
        return SkinBuilder::Sample{SliceAt(kSkull, y).Grown(proud).Point(degrees, kSkullBoxiness)};
    });
    for (const Side side : rig::kSides) {
        skin.UseSide(side);
        const Pose cup{{0.036f, 1.742f, 0.09f}, Euler(68, 18, 0)};
        skin.Add(OnHead(Swatch::Accent, 8, cup), {{0, 0.036f, 0.029f, -0.029f, 0, 0, 0.7f},
                                                  {0.033f, 0.034f, 0.027f, -0.027f},
                                                  {0.033f, 0.026f, 0.02f, -0.02f}});
        // The lens is 0.028 wide at its base, more than the 0.026 opening, and starts 2 mm below
        // the rim, so its edge stays hidden.
        skin.Add(OnHead(Swatch::Lens, 8, cup),
                 {{0.031f, 0.028f, 0.022f, -0.022f, 0, 0, 0.7f}, Slice::Tip(0.039f)});
    }
}

void AddHat(SkinBuilder& skin, Hat hat, int sides) {
    switch (hat) {
        case Hat::None: break;
        case Hat::Cap:
            AddDome(skin, {Swatch::Hat, kHatLine, 0.016f, 0.006f}, 10);
            AddPeak(skin, Swatch::Hat, 0.095f);
            break;
        case Hat::PeakedCap:
            // The crown flares from 0.108 to 0.132 above the band before closing, and the negative
            // pitch tips the whole cap back.
            skin.Add(OnHead(Swatch::Hat, 10, {{0, 1.712f, 0}, Euler(-7, 0, 0)}),
                     {{0, 0.108f, 0.118f, -0.122f, 0, 0, 0.55f},
                      {0.04f, 0.108f, 0.118f, -0.12f, 0, 0, 0.6f},
                      {0.075f, 0.132f, 0.145f, -0.135f},
                      {0.092f, 0.11f, 0.125f, -0.115f},
                      Slice::Tip(0.1f)});
            AddPeak(skin, Swatch::Leather, 0.072f);
            skin.AddLump(OnHead(Swatch::Accent, 4, {{0, 1.775f, 0.124f}}), {0.02f, 0.024f, 0.012f});
            break;
        case Hat::Beanie: AddDome(skin, {Swatch::Hat, kHatLine, 0.018f, 0.014f}, sides); break;
        case Hat::Helmet: AddHelmet(skin, sides); break;
        case Hat::Goggles: AddGoggles(skin, sides);
    }
}

void AddSkull(SkinBuilder& skin, const PersonShape& shape, int sides) {
    Profile skull = kSkull;
    const float jaw = (shape.sex == Sex::Man ? 1 : 0.86f) + 0.06f * shape.build;
    // Alters a copy, so hair and hats still fit the common skull. The change fades out by 1.66:
    // with a jaw of 0.86, the slice at 1.615 is halfway and is scaled by 0.93.
    for (Slice& slice : skull) slice.halfWidth *= Lerp(jaw, 1, InverseLerp(1.57f, 1.66f, slice.y));
    Tube tube = OnHead(Swatch::Skin, sides, {}, kSkullBoxiness);
    tube.cover = kFace;
    tube.backCover = Swatch::Skin;
    skin.Add(tube, skull);
}

/// A head a little larger than life, with less shade under the cheeks, reads better from afar.
void Stylise(std::span<Vertex> head) {
    constexpr float kScale = 1.09f;
    const Vec3 centre{0, 1.76f, 0};
    for (Vertex& vertex : head) {
        // The centre is near the crown, so growth goes mainly outwards and down: the crown rises 3
        // mm, while the chin drops 20 mm.
        vertex.position = centre + (vertex.position - centre) * kScale;
        // Flattens downward normals, then restores their length: one at 45 degrees, (0, -0.71,
        // 0.71), becomes about (0, -0.37, 0.93).
        if (vertex.normal.y < 0) vertex.normal = Normalize(vertex.normal * Vec3{1, 0.4f, 1});
    }
}

}  // namespace

void AddHead(SkinBuilder& skin, const PersonShape& shape) {
    const int sides = shape.courierGear ? 16 : 12;
    const float size = shape.sex == Sex::Man ? 1 : 0.8f;
    const float neck = 0.05f * size + 0.005f * shape.build;
    skin.UseSide(Side::Right);
    // The neck is tied to three bones by height, unlike the rigid head. Its top ring, at 1.61,
    // ends inside the skull, which hides the join.
    skin.Add({.cover = Swatch::Skin,
              .anchors = {{1.47f, Bone::Chest}, {1.53f, Bone::Neck}, {1.6f, Bone::Head}},
              .placement = {{0, 0, -0.012f}}},
             {Slice::Round(1.46f, neck * 1.2f), Slice::Round(1.52f, neck).Shaded(0.9f),
              Slice::Round(1.61f, neck * 1.1f).Shaded(0.72f)});
    // Marks where the head begins, so that enlarging it leaves the neck in place. Whatever is
    // added from here on gets enlarged too.
    const std::size_t firstOfHead = skin.Vertices().size();
    AddSkull(skin, shape, sides);
    skin.Add(OnHead(Swatch::Skin, 4, {{0, 0, 0.1f}}),
             {Slice::Tip(1.616f).Shaded(0.7f),
              {1.627f, 0.019f * size, 0.028f * size, -0.016f},
              {1.675f, 0.007f, 0.005f, -0.01f}});
    for (const Side side : rig::kSides) {
        skin.UseSide(side);
        // A bob hangs over the ears, so none are made.
        if (shape.hair == Hair::Bob) continue;
        skin.AddLump(OnHead(Swatch::Skin, 4, {{0.094f, 1.652f, -0.008f}, Euler(-10, -25, -10)}),
                     Vec3{0.011f, 0.029f, 0.019f} * size);
    }
    AddHair(skin, shape, sides);
    AddHat(skin, shape.hat, sides);
    // Has to come last, so that skull, hair and hat grow about the same centre and keep their fit.
    Stylise(skin.Vertices().subspan(firstOfHead));
}

}  // namespace content
