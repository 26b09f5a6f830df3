/*
 * Builds the clips for fighting and being hurt, starting from the Ready and Standing stances of
 * FootClips. Blows go from a guard through key stances and back to it, with named events set near
 * the moment of contact. Flinches instead hold bare joint turns, to be added over another pose.
 * Punching and Flinching bundle their clips into a choice, numbered from 0, that an animator
 * parameter picks from.
 */
#include "content/clips/FightClips.h"

#include "content/clips/FootClips.h"

namespace content::clips {
namespace {

using enum Side;

constexpr float kPunchSeconds = 0.52f;
constexpr float kKickSeconds = 1.05f;
constexpr float kFlinchSeconds = 0.4f;

struct Punch {
    Side side;
    /// The fist as it winds up and as it lands, and the chest at those moments.
    Vec3 from;
    Vec3 to;
    Vec3 chestBefore;
    Vec3 chestAfter;
    Vec3 elbow;
    float wristRoll;
};

// The order of the rows matters to callers: Punching numbers them from 0, so a punchRandom of 2
// means the left hook. Add new rows at the end to keep the other numbers.
constexpr Punch kPunches[] = {
    // Jab, cross, left hook, uppercut, overhand.
    {Left,
     {-0.12f, 1.38f, 0.28f},
     {0.04f, 1.45f, 0.84f},
     {4, 14, 0},
     {14, 52, 0},
     {-1, -0.8f, 0},
     -45},
    {Right,
     {0.22f, 1.36f, 0.06f},
     {0.06f, 1.44f, 0.8f},
     {2, 42, 0},
     {18, -30, 0},
     {1, -0.7f, 0},
     45},
    {Left,
     {-0.42f, 1.34f, 0.26f},
     {0.16f, 1.48f, 0.58f},
     {8, -8, 5},
     {12, 62, -6},
     {-1, 0.1f, 0.2f},
     0},
    {Right,
     {0.26f, 1.02f, 0.14f},
     {0.04f, 1.6f, 0.56f},
     {22, 46, -8},
     {-4, -26, 6},
     {0.3f, -1, 0},
     -50},
    {Right,
     {0.42f, 1.52f, -0.04f},
     {-0.02f, 1.4f, 0.76f},
     {-6, 52, -4},
     {26, -36, 8},
     {1, 0.3f, -0.2f},
     20},
};

Arm Fist(Side side, Vec3 place) {
    return {.hand = place, .elbow = {rig::SignOf(side) * 0.35f, -1, 0}, .fist = 1};
}

Stance Guard() {
    Stance stance = Ready();
    stance.leftArm = Fist(Left, {-0.2f, 1.47f, 0.33f});
    stance.rightArm = Fist(Right, {0.07f, 1.45f, 0.25f});
    return stance;
}

ClipPtr PunchClip(const Punch& punch) {
    // The wrist roll is 0 in the wind-up and full on landing, so the fist turns over on its way
    // out. The other arm stays in the guard.
    const auto with = [&](Vec3 fist, Vec3 chest, float roll) {
        Stance stance = Guard();
        stance.chest = chest;
        stance.ArmOn(punch.side) = {
            .hand = fist, .elbow = punch.elbow, .grip = {0, 0, roll}, .fist = 1, .anchored = 1};
        return stance;
    };
    const Stance landed = with(punch.to, punch.chestAfter, punch.wristRoll);
    // Keys are fractions of the clip: the fist is wound up at 0.17, or 0.09 seconds, and held out
    // from 0.38 to 0.5. CheckForHit at 0.37 and HitFalse at 0.5 are matched to those keys, so move
    // them together.
    return Once(
        kPunchSeconds,
        Through({{0, Guard()},
                 {0.17f, with(punch.from, punch.chestBefore, 0)},
                 {0.38f, landed},
                 {0.5f, landed},
                 {1, Guard()}}),
        {{0.15f, "PlaySFX"}, {0.22f, "HitTrue"}, {0.37f, "CheckForHit"}, {0.5f, "HitFalse"}});
}

/// Snaps the chest and head by so many degrees, and lets them come back.
ClipPtr FlinchClip(Vec3 chest, Vec3 head) {
    constexpr int kSteps = 16;
    constexpr float kPeak = 0.2f;
    AnimationClip clip{.seconds = kFlinchSeconds};
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float force = Swell(t, kPeak);
        BodyPose pose;
        // Each turn is shared by two joints in a chain: a chest pitch of -16 gives Spine and Chest
        // -8 each at full force.
        pose[Bone::Spine] = pose[Bone::Chest] = Euler(chest * force / 2.0f);
        pose[Bone::Neck] = pose[Bone::Head] = Euler(head * force / 2.0f);
        for (const Side side : rig::kSides) {
            pose[OnSide(side, Bone::LeftUpperArm)] =
                Euler(-12 * force, 0, rig::SignOf(side) * 12 * force);
        }
        clip.frames.push_back(pose);
    }
    return MakeClip(std::move(clip));
}

}  // namespace

ClipPtr Guarding() {
    return Cycle(0.9f, [](float progress) {
        Stance stance = Guard();
        // Height and reach are a quarter of a cycle apart, so the left hand circles instead of
        // sliding along a line.
        stance.leftArm.hand += Vec3{0, 0.012f * Wave(progress), 0.012f * Wave(progress, 0.25f)};
        stance.rightArm.hand.y += 0.01f * Wave(progress, 0.15f);
        return stance;
    });
}

Motion Punching() {
    std::vector<Motion::Entry> entries;
    for (const Punch& punch : kPunches)
        entries.push_back({PunchClip(punch), static_cast<float>(entries.size())});
    return Motion::Choice("punchRandom", std::move(entries));
}

ClipPtr Kicking() {
    Stance set = Guard();
    set.hips.z = 0.04f;
    Stance chambered = set;
    chambered.hips = {-0.08f, 0.95f, 0.14f};
    chambered.pelvis = {-12, 0, 5};
    chambered.chest = {6, 12, 0};
    chambered.rightLeg = {{0.08f, 0.68f, 0.36f}, 5, 4};
    // Each stance copies the one before, so whatever is not set here, such as the left foot and
    // left arm, stays as it was. The pelvis tilts back from -12 to -36 as the hips drive forward
    // from 0.14 to 0.36.
    Stance struck = chambered;
    struck.hips = {-0.07f, 0.93f, 0.36f};
    struck.pelvis = {-36, -22, 8};
    struck.chest = {-20, 8, 0};
    struck.head = {8, 0, 0};
    struck.rightLeg = {{0.03f, 1.06f, 1.22f}, -72, 0};
    struck.rightArm = Swung(Right, -40, 24, 35, 1);
    return Once(kKickSeconds,
                Through({{0, set},
                         {0.08f, set},
                         {0.27f, chambered},
                         {0.38f, struck},
                         {0.48f, struck},
                         {0.66f, chambered},
                         {0.86f, set},
                         {1, set}}),
                {{0.37f, "Kick"}});
}

Motion Flinching() {
    return Motion::Choice("damageRandom", {{FlinchClip({-16, 0, 0}, {-18, 0, 0}), 0},
                                           {FlinchClip({-6, 24, -8}, {0, 22, -10}), 1},
                                           {FlinchClip({22, -14, 6}, {12, -8, 0}), 2}});
}

ClipPtr Burning() {
    return Cycle(0.55f, [](float progress) {
        Stance stance = Standing();
        stance.chest = {8 + 6 * Wave(2 * progress), 20 * Wave(progress), 6 * Wave(progress, 0.25f)};
        stance.head = {-8, -22 * Wave(progress, 0.1f), 0};
        for (const Side side : rig::kSides) {
            const float sign = rig::SignOf(side);
            // The hands beat in opposition: with the wave at 1, one is at a height of 1.88 and the
            // other at 1.44.
            const float beat = sign * Wave(progress);
            stance.ArmOn(side) = {.hand = {sign * (0.3f + 0.12f * Wave(2 * progress)),
                                           1.66f + 0.22f * beat, 0.22f - 0.1f * beat},
                                  .elbow = {sign, -0.6f, 0.1f},
                                  .fist = 0};
        }
        return stance;
    });
}

ClipPtr Cowering() {
    Stance ducked = Standing();
    ducked.chest = {22, 12, 0};
    ducked.head = {30, 20, 0};
    for (const Side side : rig::kSides) {
        const float sign = rig::SignOf(side);
        ducked.ArmOn(side) = {
            .hand = {sign * 0.12f, 1.72f, 0.19f}, .elbow = {sign * 0.5f, -0.6f, 1}, .fist = 0.1f};
    }
    // The last two keys are the same stance, so the clip ends ducked and does not rise again.
    return Once(0.7f, Through({{0, Standing()}, {0.25f, ducked}, {1, ducked}}));
}

}  // namespace content::clips
