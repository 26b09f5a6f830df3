/*
 * Builds the skinned mesh of a person from tubes, each described by a profile: a list of
 * cross-sections at rising heights, in the same measures that the texture is painted in. A bare
 * body profile is first scaled for sex and build, then widened where clothes cover it, and then
 * handed to the SkinBuilder with the bones that move it. BuildPerson fixes the order: trunk and
 * neckwear first, then the limbs once per side, then the head and the hero's gear. The near and
 * the far mesh go through the same steps and differ only in the flag given to the builder.
 */
#include "content/art/people/PersonMesh.h"

#include "content/art/people/CourierGear.h"
#include "content/art/people/HeadMesh.h"

namespace content {
namespace {

using namespace tailoring;
using enum Bone;

// Each row gives a height, a half width, and how far the body reaches to the front and, as a
// negative number, to the back. At height 1.0 the man is 0.314 wide and 0.203 deep. Rows must stay
// in rising order, and moving a height also moves it against the bone anchors and the painted
// clothes.
const Profile kManTrunk{Slice::Tip(0.835f, -0.01f),       {0.852f, 0.105f, 0.062f, -0.08f},
                        {0.93f, 0.166f, 0.094f, -0.118f}, {1.0f, 0.157f, 0.097f, -0.106f},
                        {1.07f, 0.143f, 0.096f, -0.088f}, {1.16f, 0.148f, 0.104f, -0.090f},
                        {1.27f, 0.168f, 0.122f, -0.104f}, {1.37f, 0.180f, 0.113f, -0.112f},
                        {1.44f, 0.19f, 0.07f, -0.088f},   {1.482f, 0.110f, 0.046f, -0.074f},
                        {1.505f, 0.040f, 0.020f, -0.050f}};

// Has the man's number of rows, but the waist is narrower, 0.116 at height 1.09, and the neck ends
// 0.01 lower, which is why the collar has a lower foot for women.
const Profile kWomanTrunk{Slice::Tip(0.845f, -0.01f),       {0.858f, 0.105f, 0.058f, -0.082f},
                          {0.93f, 0.170f, 0.086f, -0.122f}, {1.0f, 0.156f, 0.086f, -0.108f},
                          {1.09f, 0.116f, 0.076f, -0.070f}, {1.21f, 0.122f, 0.088f, -0.074f},
                          {1.29f, 0.142f, 0.134f, -0.082f}, {1.37f, 0.150f, 0.100f, -0.088f},
                          {1.435f, 0.164f, 0.05f, -0.07f},  {1.474f, 0.096f, 0.032f, -0.060f},
                          {1.495f, 0.030f, 0.012f, -0.042f}};

// Measured around the arm's own axis, with the arm hanging down: the first row is at the wrist and
// the last has no width, which closes the tube at the shoulder.
const Profile kBareArm{{0.865f, 0.023f, 0.028f, -0.028f},
                       {0.95f, 0.030f, 0.034f, -0.034f},
                       {1.06f, 0.042f, 0.045f, -0.045f},
                       {1.13f, 0.039f, 0.036f, -0.044f},
                       {1.20f, 0.043f, 0.046f, -0.046f},
                       {1.31f, 0.050f, 0.056f, -0.054f},
                       {1.395f, 0.055f, 0.058f, -0.058f, -0.002f},
                       {1.44f, 0.042f, 0.042f, -0.044f, -0.008f, -14},
                       {1.462f, 0, 0, 0, -0.016f}};

const Profile kBareLeg{
    {0.07f, 0.031f, 0.034f, -0.038f},         {0.19f, 0.034f, 0.034f, -0.042f},
    {0.36f, 0.052f, 0.046f, -0.070f},         {0.45f, 0.050f, 0.050f, -0.056f},
    {0.51f, 0.052f, 0.060f, -0.048f},         {0.57f, 0.057f, 0.062f, -0.056f},
    {0.72f, 0.073f, 0.080f, -0.076f},         {0.85f, 0.081f, 0.086f, -0.098f},
    {0.93f, 0.07f, 0.072f, -0.084f, -0.004f}, {1.0f, 0.025f, 0.030f, -0.040f, -0.02f}};

// Lists the thin tops, so a value newly added to Top counts as bulky until it is named here. The
// answer picks the thickness of the cloth on both trunk and arms.
bool IsBulky(Top top) {
    return top != Top::Tee && top != Top::Shirt && top != Top::Uniform;
}

// Works on its own copy, so the shared constants stay as they are. Only the cross-section changes:
// the heights must not, or hems, joints and paint would no longer line up.
Profile Scaled(Profile profile, float factor) {
    for (Slice& slice : profile) {
        slice.halfWidth *= factor;
        slice.front *= factor;
        slice.back *= factor;
    }
    return profile;
}

float LimbGirth(const PersonShape& shape, float ofWoman) {
    return (shape.sex == Sex::Man ? 1 : ofWoman) * (1 + 0.1f * shape.build);
}

int LimbSides(const PersonShape& shape) {
    return shape.courierGear ? 10 : 8;
}

// The body before clothes, shared by AddTrunk and AddSkirt so that the skirt fits whatever build
// the trunk has.
Profile BareTrunk(const PersonShape& shape) {
    Profile trunk =
        Scaled(shape.sex == Sex::Man ? kManTrunk : kWomanTrunk, 1 + 0.07f * shape.build);
    for (Slice& slice : trunk) {
        // A tent that peaks at height 1.1 and is gone 0.22 above and below. For build 1, the row
        // at 1.07 gets a belly of about 0.86, which adds 0.043 to the front and 0.022 to the half
        // width. A slight build gets none, since max() turns negative values into 0.
        const float belly =
            std::max(shape.build, 0.0f) * Clamp01(1 - std::abs(slice.y - 1.1f) / 0.22f);
        slice.halfWidth += 0.025f * belly;
        slice.front += 0.05f * belly;
    }
    return trunk;
}

// Must be the first piece added: the loop at its end goes through the builder's vertices, and on a
// fresh builder those are the trunk's alone.
void AddTrunk(SkinBuilder& skin, const PersonShape& shape) {
    skin.Add({.cover = kChest,
              .anchors = {{1.0f, Hips}, {1.15f, Spine}, {1.31f, Chest}},
              .sides = shape.courierGear ? 16 : 12,
              .boxiness = 0.3f,
              .backCover = kBack,
              .followsThighsBelow = 0.96f},
             Clothed(BareTrunk(shape), TopHem(shape), IsBulky(shape.top) ? 0.014f : 0.005f));
    // Lit as the thighs are, the seat and the legs read as one pair of trousers.
    constexpr float kSeatHeight = 0.95f;
    // Flattens the normals of the seat. Those that point almost straight down are left alone,
    // because hardly anything level would remain of them to normalise.
    for (Vertex& vertex : skin.Vertices()) {
        if (vertex.position.y > kSeatHeight || vertex.normal.y < -0.99f) continue;
        vertex.normal = Normalize(Level(vertex.normal));
    }
}

// The flared rows repeat the cross-section of the seat at other heights, so the skirt keeps the
// shape of the hips all the way down. The first row lies 0.03 above the hem and is drawn in by
// 0.07: it is the dark inside, turned up so that one doesn't look into an open tube.
void AddSkirt(SkinBuilder& skin, const PersonShape& shape) {
    const Profile trunk = BareTrunk(shape);
    const float hem = LegwearHem(shape);
    const Slice seat = SliceAt(trunk, 0.93f).Grown(0.016f);
    const auto flared = [&](float y, float by) { return SliceAt({seat}, y).Grown(by); };
    skin.Add({.cover = Swatch::Legwear,
              .anchors = FixedTo(Hips),
              .sides = 12,
              .boxiness = 0.3f,
              .followsThighsBelow = 0.99f},
             {flared(hem + 0.03f, -0.07f).Shaded(0.4f), flared(hem, 0.03f).Shaded(0.85f),
              flared(0.78f, 0.018f), seat, SliceAt(trunk, 1.035f).Grown(0.005f)});
}

/// It stands up behind the neck and opens towards the front.
void AddCollar(SkinBuilder& skin, const PersonShape& shape) {
    // In the rows below, the first number isn't a height but a share of the collar's height: 0 at
    // the foot, 1 at the upper edge, and 0.2 for the inner side, which folds back down and is
    // shaded darker.
    const bool standing = shape.top == Top::CourierJacket;
    const float size = shape.sex == Sex::Man ? 1 : 0.84f;
    const float foot = shape.sex == Sex::Man ? 1.485f : 1.47f;
    const float height = standing ? 0.058f : 0.04f;
    const Profile rows{{0, 0.088f, 0.085f, -0.094f, 0, 0, 0.85f},
                       {1, standing ? 0.086f : 0.068f, 0.072f, standing ? -0.1f : -0.082f},
                       {0.2f, 0.045f, 0.035f, -0.055f, 0, 0, 0.55f}};
    const bool contrasts = standing || shape.top == Top::Jacket;
    skin.Add(
        {.cover = contrasts ? Swatch::Trim : Swatch::Top, .anchors = FixedTo(Chest), .sides = 12},
        3, [&](int row, float degrees) {
            // Turn is 0 at the throat and 180 behind the neck. At 0 the foot is lowered by the
            // full 0.035 and the collar has no height, so it opens there. At 35 degrees it has
            // reached full height and the foot is still about 0.023 low; at 100 degrees that drop
            // is gone.
            const float turn = std::abs(DeltaAngle(0, degrees));
            Vec3 point = rows[row].Point(degrees, 0) * size;
            point.y = foot - 0.005f - 0.035f * InverseLerp(100, 0, turn) +
                      rows[row].y * height * InverseLerp(0, 35, turn);
            // At the throat it sinks out of sight.
            if (turn < 1) point.z -= 0.04f;
            return SkinBuilder::Sample{point, rows[row].shade};
        });
}

void AddHood(SkinBuilder& skin) {
    skin.AddLump({.cover = Swatch::Top,
                  .anchors = FixedTo(Chest),
                  .sides = 8,
                  .placement = {{0, 1.475f, -0.075f}, Euler(-35, 0, 0)}},
                 {0.115f, 0.05f, 0.09f});
}

// Uses body heights for the arm as it hangs, so SleeveHem means the same here as in the texture.
// The two anchors lie on either side of the elbow. The bones named are the left ones for both
// arms; the side set with UseSide decides which arm is made.
void AddArm(SkinBuilder& skin, const PersonShape& shape) {
    const Profile bare = Scaled(kBareArm, LimbGirth(shape, 0.8f));
    skin.Add({.cover = kArm,
              .anchors = {{1.07f, LeftForearm}, {1.19f, LeftUpperArm}},
              .sides = LimbSides(shape),
              .placement = {{ShoulderReach(shape), 0, 0}}},
             Clothed(bare, SleeveHem(shape), IsBulky(shape.top) ? 0.011f : 0.006f));
}

/// The fingers are made half closed, so that their one bone can both open them and make a fist.
void AddHand(SkinBuilder& skin, const PersonShape& shape) {
    // Scales only the thickness of the hand, since Scaled() keeps heights, so a woman's fingers
    // are slimmer but just as long.
    const float size = shape.sex == Sex::Man ? 1 : 0.86f;
    const Vec3 arm{ShoulderReach(shape), 0, 0};
    skin.Add({.cover = Swatch::Hands,
              .anchors = {{0.765f, LeftFingers},
                          {0.805f, LeftWrist},
                          {0.86f, LeftWrist},
                          {0.9f, LeftForearm}},
              .sides = 6,
              .boxiness = 0.6f,
              .placement = {arm}},
             Scaled({{0.722f, 0, 0.004f, 0.004f, -0.05f},
                     {0.724f, 0.013f, 0.036f, -0.028f, -0.04f, -80, 0.9f},
                     {0.74f, 0.018f, 0.043f, -0.037f, -0.006f, -45},
                     {0.785f, 0.022f, 0.046f, -0.042f, 0.002f},
                     {0.84f, 0.026f, 0.042f, -0.038f},
                     {0.885f, 0.020f, 0.027f, -0.027f}},
                    size));
    // The thumb. Its heights start at 0 because it is made at the origin and then turned and moved
    // to the palm. It hangs on the wrist alone, so closing the fingers leaves it in place.
    skin.Add({.cover = Swatch::Hands,
              .anchors = FixedTo(LeftWrist),
              .sides = 4,
              .placement = {arm + Vec3{-0.008f, 0.855f, 0.02f * size}, Euler(150, -42, 0)}},
             Scaled({Slice::Round(0, 0.021f), Slice::Round(0.045f, 0.018f),
                     Slice::Round(0.078f, 0.014f), Slice::Tip(0.088f)},
                    size));
}

// Under a skirt the leg stays bare, and above 0.7 it is made thinner so that the thighs don't poke
// through the cloth. Otherwise it is widened below 0.3, dressed down to the hem, and then drawn in
// above 0.8 to tuck its top into the trunk.
Profile DressedLeg(const PersonShape& shape) {
    Profile leg = Scaled(kBareLeg, LimbGirth(shape, 0.94f));
    if (shape.legwear == Legwear::Skirt) {
        for (Slice& slice : leg) slice = slice.Grown(slice.y > 0.7f ? -0.012f : 0);
        return leg;
    }
    const bool boots = shape.legwear == Legwear::TuckedInBoots;
    if (shape.legwear != Legwear::Shorts) {
        // Trousers hang straight from the calf, and boots are stiff.
        for (Slice& slice : leg)
            slice = slice.Grown(slice.y < 0.3f ? (boots ? 0.017f : 0.009f) : 0);
    }
    leg = Clothed(leg, LegwearHem(shape), 0.008f);
    for (Slice& slice : leg) slice = slice.Grown(slice.y > 0.8f ? -0.007f : 0);
    return leg;
}

void AddLeg(SkinBuilder& skin, const PersonShape& shape) {
    // The pieces of a leg are laid out at the right thigh's place, on the positive side, with the
    // left bones named; UseSide turns that into either leg.
    const Vec3 axis{rig::RestPosition(RightThigh).x, 0, 0};
    skin.Add({.cover = kLeg,
              .anchors = {{0.03f, LeftFoot},
                          {0.16f, LeftShin},
                          {0.45f, LeftShin},
                          {0.57f, LeftThigh},
                          {0.84f, LeftThigh},
                          {1.02f, Hips}},
              .sides = LimbSides(shape),
              .placement = {axis}},
             DressedLeg(shape));
}

void AddShoe(SkinBuilder& skin, const PersonShape& shape) {
    const float width = shape.sex == Sex::Man ? 1 : 0.82f;
    // The tube lies on its face: its slices run from heel to toe, and their fronts are the sole.
    const auto slice = [&](float z, float halfWidth, float top, float sole = 0) {
        // For example slice(0.025f, 0.048f, 0.122f) has its front at 0, on the ground, and its
        // back at -0.122, which the turn by 90 degrees makes the upper side. Width alone depends
        // on sex, so women's shoes are narrower but as long.
        return Slice{z, halfWidth * width, -sole, -top};
    };
    const Vec3 axis{rig::RestPosition(RightThigh).x, 0, 0};
    skin.Add({.cover = kShoe,
              .anchors = {{0.1f, LeftFoot}, {0.13f, LeftToes}},
              .sides = 8,
              .boxiness = 0.6f,
              .placement = {axis, Euler(90, 0, 0)}},
             {Slice::Tip(-0.072f, -0.04f), slice(-0.062f, 0.04f, 0.105f),
              slice(0.025f, 0.048f, 0.122f), slice(0.115f, 0.054f, 0.068f),
              slice(0.18f, 0.04f, 0.052f, 0.004f), Slice::Tip(0.2f, -0.024f)});
}

// A tee gets neither hood nor collar, as its neckline is painted. UseSide has to come before the
// four limb pieces, which carry no side of their own.
MeshPtr BuildPerson(const PersonShape& shape, bool far) {
    SkinBuilder skin{far};
    AddTrunk(skin, shape);
    if (shape.legwear == Legwear::Skirt) AddSkirt(skin, shape);
    if (shape.top == Top::Hoodie) {
        AddHood(skin);
    } else if (shape.top != Top::Tee) {
        AddCollar(skin, shape);
    }
    for (const Side side : rig::kSides) {
        skin.UseSide(side);
        AddArm(skin, shape);
        AddHand(skin, shape);
        AddLeg(skin, shape);
        AddShoe(skin, shape);
    }
    AddHead(skin, shape);
    if (shape.courierGear) AddCourierGear(skin, shape);
    return skin.Finish();
}

}  // namespace

MeshPtr BuildPersonMesh(const PersonShape& shape) {
    return BuildPerson(shape, false);
}

MeshPtr BuildFarPersonMesh(const PersonShape& shape) {
    return BuildPerson(shape, true);
}

}  // namespace content
