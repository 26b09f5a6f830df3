/*
 * Pins down the conventions of the maths code: handedness, the order of rotations, ranges of
 * angles, rounding and what degenerate input gives. Curves and random numbers follow. Rotations
 * are mostly judged by where they take an axis or by the angle between them.
 */
#include "platform/core/Curve.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "support/Matchers.h"

namespace platform {
namespace {

TEST(Math, AxesAreLeftHandedAndEulerRollsThenPitchesThenYaws) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
    EXPECT_THAT(Euler(0, 0, 90) * kRight, IsNear(kUp, 1e-5f));
    // The roll takes x to y, the pitch takes that to z, and the yaw takes it back to x.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Cross(kUp, kForward), IsNear(kRight, 0));
}

TEST(Math, EulerAnglesReadBackInRangeAsTheSameRotation) {
    // Angles read back from 0 up to but not including 360, so -10 becomes 350.
    EXPECT_THAT(ToEuler(Euler(-10, -20, -30)), IsNear(Vec3(350, 340, 330), 1e-3f));
    EXPECT_THAT(ToEuler(Euler(0, 137, 0)), IsNear(Vec3(0, 137, 0), 1e-3f));
    for (const float pitch : {-90.f, -89.9f, -45.f, 0.f, 30.f, 90.f, 135.f, 180.f}) {
        for (const float yaw : {-170.f, 0.f, 90.f, 180.f, 359.f}) {
            for (const float roll : {-120.f, 0.f, 15.f, 180.f}) {
                const Vec3 angles = ToEuler(Euler(pitch, yaw, roll));
                // Compares rotations and not angles, since several triples can mean the same one:
                // pitch 135 equals pitch 45 with yaw and roll both turned by 180.
                EXPECT_LT(Angle(Euler(angles), Euler(pitch, yaw, roll)), 0.02f)
                    << pitch << ' ' << yaw << ' ' << roll;
                for (int axis = 0; axis < 3; ++axis)
                    EXPECT_TRUE(angles[axis] >= 0 && angles[axis] < 360);
            }
        }
    }
}

TEST(Math, DirectionsWithoutAnAnswerGiveSomethingFinite) {
    EXPECT_EQ(Normalize(Vec3{0}), Vec3{0});
    EXPECT_EQ(LookRotation(Vec3{0}), kNoRotation);
    // Looking straight up leaves the usual up direction of no use for finding the sides.
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5f));
    // Opposite directions have no single axis between them, so just the end result is checked.
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp, 1e-5f));
    // The direction has length 2 and drops by √2, so its pitch is 45 degrees, positive downwards.
    EXPECT_THAT(ToEuler(LookRotation({1, -std::sqrt(2.f), 1})), IsNear(Vec3(45, 45, 0), 1e-3f));
}

TEST(Math, BlendsClampAndStepsArriveExactly) {
    EXPECT_EQ(Lerp(2.f, 4.f, 7), 4);
    EXPECT_EQ(Lerp(2.f, 4.f, -1), 2);
    EXPECT_TRUE(Approximately(Slerp(kNoRotation, Euler(0, 90, 0), 3), Euler(0, 90, 0)));
    // Goes the short way across 0, not through 180.
    EXPECT_TRUE(Approximately(Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), kNoRotation));
    EXPECT_NEAR(Angle(kNoRotation, RotateTowards(kNoRotation, Euler(0, 90, 0), 25)), 25, 1e-3);
    EXPECT_EQ(MoveTowards(0.01f, 0, 0.02f), 0);

    float value = 0;
    float velocity = 0;
    for (int i = 0; i < 120; ++i) {
        // The velocity is carried from call to call. After 120 steps, two seconds or twenty
        // smoothing times, the value must have come close without overshooting.
        value = SmoothDamp(value, 1, velocity, 0.1f, 1 / 60.f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-6);
}

TEST(Math, HalvesRoundToEven) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(-0.5f), 0);
    // Too large for an int, so it stops at the highest one.
    EXPECT_EQ(RoundToInt(1e20f), INT_MAX);
}

TEST(Curve, RunsThroughItsKeysAndStaysLevelOutside) {
    const Curve curve{{0, 1}, {2, 5}, {3, 0}};
    EXPECT_EQ(curve.Evaluate(-1), 1);
    // Time 1 is halfway between the keys at 0 and 2, and 3 is halfway from 1 to 5.
    EXPECT_EQ(curve.Evaluate(1), 3);
    EXPECT_EQ(curve.Evaluate(2), 5);
    EXPECT_EQ(curve.Evaluate(9), 0);
    EXPECT_EQ(Curve{}.Evaluate(1), 0);
}

TEST(Random, WholeNumbersCoverTheRangeWithoutItsUpperEnd) {
    RandomGenerator generator{7};
    std::map<int, int> counts;
    // 3000 draws over three values give about 1000 each. A drawn 2 would add a fourth entry and
    // fail the match below.
    for (int i = 0; i < 3000; ++i) ++counts[generator.Int(-1, 2)];
    using testing::Gt;
    using testing::Pair;
    EXPECT_THAT(counts,
                testing::ElementsAre(Pair(-1, Gt(900)), Pair(0, Gt(900)), Pair(1, Gt(900))));
    // An empty range gives its lower end.
    EXPECT_EQ(generator.Int(4, 4), 4);
}

}  // namespace
}  // namespace platform
