/*
 * Turns stances into clips. Helpers work out the limbs of a single stance, and `Through` makes a
 * movement out of several by interpolating each of their numbers by itself. The clip makers then
 * sample a movement at even steps and pass every sample to `Solve`.
 */
#include "content/clips/Stance.h"

namespace content::clips {
namespace {

constexpr float kFramesPerSecond = 60;
/// Long clips are slow ones, and need no more.
constexpr int kMostFrames = 48;
constexpr float kHeelBehindAnkle = 0.05f;

using Numbers = std::vector<float*>;

// Lists pointers to all 50 numbers of a stance in a fixed order, so that equal indices mean the
// same number in any two stances. A field left out here would keep its default in whatever
// `Through` returns. The pointers are valid only while the stance stays in place.
Numbers NumbersOf(Stance& stance) {
    Numbers numbers;
    const auto add = [&](std::initializer_list<Vec3*> vectors,
                         std::initializer_list<float*> scalars) {
        for (Vec3* vector : vectors)
            numbers.insert(numbers.end(), {&vector->x, &vector->y, &vector->z});
        numbers.insert(numbers.end(), scalars);
    };
    add({&stance.hips, &stance.pelvis, &stance.chest, &stance.head}, {});
    for (const Side side : rig::kSides) {
        Leg& leg = stance.LegOn(side);
        Arm& arm = stance.ArmOn(side);
        add({&leg.ankle}, {&leg.pitch, &leg.yaw, &leg.toes, &leg.knee});
        add({&arm.hand, &arm.elbow, &arm.grip}, {&arm.fist, &arm.held, &arm.anchored});
    }
    return numbers;
}

/// The slope at a key between two stretches: level wherever the value turns round or rests.
float SlopeBetween(float before, float after) {
    // The harmonic mean leans to the gentler side, which prevents overshooting: slopes of 1 and 3
    // give 1.5. The test also keeps out a division by zero.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

/// Between the middle two of four keys.
float Interpolate(const std::array<float, 4>& times, const std::array<float, 4>& values,
                  float time) {
    const auto slope = [&](int i) {
        // Past either end the key is repeated and no time passes. The slope of 0 makes a movement
        // start and stop gently.
        return times[i + 1] > times[i] ? (values[i + 1] - values[i]) / (times[i + 1] - times[i])
                                       : 0;
    };
    const float t = InverseLerp(times[1], times[2], time);
    const float bulge =
        SlopeBetween(slope(0), slope(1)) * (1 - t) - SlopeBetween(slope(1), slope(2)) * t;
    // SmoothStep alone would be level at both keys. The second term adds the slopes and vanishes
    // at the keys themselves, so their values are met exactly.
    return SmoothStep(values[1], values[2], t) + (times[2] - times[1]) * t * (1 - t) * bulge;
}

ClipPtr Sampled(AnimationClip clip, const Movement& movement) {
    // A clip of 0.35 s gets 21 steps, and one of 1.7 s gets 48 instead of 102. The clip must be
    // long enough for at least one step, by which the progress is divided.
    const int steps = std::min(RoundToInt(clip.seconds * kFramesPerSecond), kMostFrames);
    for (int i = 0; i <= steps; ++i) {
        clip.frames.push_back(Solve(movement(static_cast<float>(i) / static_cast<float>(steps))));
    }
    return MakeClip(std::move(clip));
}

}  // namespace

// Turns the ankle about the point that stays on the ground: the ball when the toes point down,
// otherwise the heel. The toes bend up by the same pitch, which leaves them flat.
Leg Planted(Vec3 place, float yaw, float pitch) {
    const float ball = rig::RestOffset(Bone::LeftToes).z;
    const Vec3 pivot = pitch > 0 ? Vec3{0, rig::RestPosition(Bone::LeftToes).y, ball}
                                 : Vec3{0, 0, -kHeelBehindAnkle};
    const Vec3 ankle = pivot + Euler(pitch, 0, 0) * (kUp * rig::kAnkleHeight - pivot);
    return {place + Euler(0, yaw, 0) * ankle, pitch, yaw, std::max(pitch, 0.0f)};
}

// Follows the arm's bones from the shoulder at rest to find the hand. The result is not anchored,
// so it goes with the chest.
Arm Swung(Side side, float raise, float spread, float bend, float fist, float turnIn) {
    const auto offset = [&](Bone left) { return rig::RestOffset(OnSide(side, left)); };
    const float sign = rig::SignOf(side);
    const Quat upper = Euler(-raise, 0, sign * spread) * AngleAxis(-sign * turnIn, kUp);
    const Quat lower = upper * Euler(-bend, 0, 0);
    const Vec3 hand = rig::RestPosition(OnSide(side, Bone::LeftUpperArm)) +
                      upper * offset(Bone::LeftForearm) +
                      lower * (offset(Bone::LeftWrist) + offset(Bone::LeftHand));
    return {.hand = hand, .elbow = upper * Euler(-bend / 2, 0, 0) * -kForward, .fist = fist};
}

// Both `held` and `anchored` are 1, so neither the forearm nor a turn of the chest alters the
// hand.
Arm Holding(Side side, Vec3 hand, Vec3 grip, float fist) {
    return {hand, {rig::SignOf(side) * 0.5f, -1, -0.4f}, grip, fist, 1, 1};
}

Movement Through(std::vector<StanceKey> keys) {
    return [keys = std::move(keys)](float progress) {
        // The first key after the progress, which requires sorted keys. With keys at 0, 0.27, 0.52
        // and 0.76, a progress of 0.4 gives index 2, and all four are used with 0.27 and 0.52 in
        // the middle.
        const auto next =
            std::ranges::upper_bound(keys, progress, {}, &StanceKey::progress) - keys.begin();
        std::array<StanceKey, 4> near;
        std::array<Numbers, 4> numbers;
        std::array<float, 4> times;
        for (int i = 0; i < 4; ++i) {
            near[i] = keys[std::clamp<std::ptrdiff_t>(next + i - 2, 0, std::ssize(keys) - 1)];
            numbers[i] = NumbersOf(near[i].stance);
            times[i] = near[i].progress;
        }
        Stance stance;
        const Numbers results = NumbersOf(stance);
        for (std::size_t n = 0; n < results.size(); ++n) {
            *results[n] = Interpolate(
                times, {*numbers[0][n], *numbers[1][n], *numbers[2][n], *numbers[3][n]}, progress);
        }
        return stance;
    };
}

ClipPtr Still(const Stance& stance) {
    return MakeClip({.frames = {Solve(stance)}});
}

ClipPtr Once(float seconds, const Movement& movement, Events events) {
    return Sampled({.seconds = seconds, .events = std::move(events)}, movement);
}

// The movement must give the same stance at 0 and at 1, or the loop jumps.
ClipPtr Cycle(float seconds, const Movement& movement) {
    return Sampled({.seconds = seconds, .loops = true}, movement);
}

}  // namespace content::clips
