/*
 * Adds the gauntlet, its hook and the hip pouch to a body skin, each piece fixed to a single bone
 * so that it moves rigidly. The side chosen with `UseSide` stays in force for the pieces that
 * follow, so each group sets its own first.
 */
#include "content/art/people/CourierGear.h"

namespace content {
namespace {

using namespace tailoring;

SkinBuilder::Tube Piece(Swatch swatch, Bone bone, int sides, float boxiness, Pose placement) {
    return {.cover = swatch,
            .anchors = FixedTo(bone),
            .sides = sides,
            .boxiness = boxiness,
            .placement = placement};
}

void AddGauntlet(SkinBuilder& skin, const PersonShape& shape) {
    constexpr Bone kArmBone = Bone::LeftForearm;
    const Vec3 arm{ShoulderReach(shape), 0, 0};
    skin.UseSide(Side::Left);
    // The first and last rings lie 5 mm from their neighbours but are much narrower, which turns
    // both rims of the cuff in towards the arm.
    skin.Add(
        Piece(Swatch::Metal, kArmBone, 8, 0.2f, {arm}),
        {Slice::Round(0.885f, 0.024f).Shaded(0.5f), Slice::Round(0.89f, 0.041f).Shaded(0.75f),
         Slice::Round(1.035f, 0.056f).Shaded(0.85f), Slice::Round(1.04f, 0.036f).Shaded(0.5f)});
    skin.AddLump(
        Piece(Swatch::Accent, kArmBone, 6, 0.6f, {arm + Vec3{0.055f, 0.965f, 0}, Euler(0, 0, -5)}),
        {0.02f, 0.075f, 0.03f});
    // The head of the hook, which waits above the back of the hand.
    skin.Add(Piece(Swatch::Metal, kArmBone, 4, 0, {arm + Vec3{0.052f, 0, 0}}),
             {Slice::Tip(0.825f),
              {0.872f, 0.011f, 0.032f, -0.032f},
              Slice::Round(0.868f, 0.008f),
              Slice::Round(0.9f, 0.008f)});
}

}  // namespace

void AddCourierGear(SkinBuilder& skin, const PersonShape& shape) {
    AddGauntlet(skin, shape);
    skin.UseSide(Side::Right);
    const Quat onHip = Euler(-6, -38, 0);
    skin.AddLump(Piece(Swatch::Leather, Bone::Hips, 8, 0.8f, {{0.125f, 0.975f, -0.108f}, onHip}),
                 {0.05f, 0.055f, 0.026f});
    // The clasp shares the pouch's tilt, so the two must be turned together.
    skin.AddLump(Piece(Swatch::Accent, Bone::Hips, 4, 0.8f, {{0.141f, 0.99f, -0.129f}, onHip}),
                 {0.014f, 0.014f, 0.007f});
}

}  // namespace content
