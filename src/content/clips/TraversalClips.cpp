/*
 * Makes the clips for falling, swimming, flying on a rope or a jet pack, and climbing. Most are
 * functions from progress to stance, built of waves that fit a whole number of times into the clip
 * so that it loops. One loop body serves both sides of the body, with a sign that mirrors it and a
 * phase that sets the right half a cycle off. The climb over the ledge instead runs once through
 * five keyed stances. Where the pace or direction varies, several clips are joined into a motion
 * that blends by the movement parameters.
 */
#include "content/clips/TraversalClips.h"

#include "content/clips/FootClips.h"

namespace content::clips {
namespace {

using enum Side;

constexpr float kClimbSpeed = 3.2f;

/// Half a cycle later on the right than on the left.
float PhaseOn(Side side, float progress) {
    // At a progress of 0.7 the right side is at 0.2. Wrapping matters to callers that compare the
    // phase with 0.5.
    return Repeat(progress + (side == Left ? 0 : 0.5f), 1);
}

Stance Treading(float progress) {
    // The body bobs twice per cycle, once for the stroke of each leg.
    Stance stance{.hips = {0, kWaterSurface - 0.41f + 0.02f * Wave(2 * progress), -0.05f},
                  .pelvis = {14, 0, 0},
                  .chest = {10, 0, 0},
                  .head = {-6, 0, 0}};
    // Shared by both arms, which scull outwards and inwards together while the legs take turns.
    const float scull = Wave(progress);
    for (const Side side : rig::kSides) {
        const float sign = rig::SignOf(side);
        const float phase = PhaseOn(side, progress);
        stance.LegOn(side) = {
            {sign * 0.17f, 0.16f + 0.12f * Wave(phase), -0.1f + 0.16f * Wave(phase, 0.25f)},
            45,
            sign * 18};
        stance.ArmOn(side) = {
            .hand = {sign * (0.42f + 0.16f * scull), kWaterSurface - 0.07f, 0.3f - 0.12f * scull},
            .elbow = {sign, -0.3f, -0.8f},
            .grip = {0, 0, sign * (50 + 25 * Wave(progress, 0.25f))},
            .fist = 0,
            .anchored = 1};
    }
    return stance;
}

Stance Crawling(float progress) {
    // The body rolls about its own length, which in Euler angles takes a rotation and back.
    const auto rolled = [&](float pitch, float degrees) {
        // The roll is applied outside the pitch, and so turns about the model's forward axis.
        // Written straight into the z angle, it would not be the same turn for a body lying at 80
        // degrees.
        return ToEuler(AngleAxis(degrees * Wave(progress, 0.15f), kForward) * Euler(pitch, 0, 0));
    };
    Stance stance{.hips = {0, kWaterSurface - 0.09f, -0.25f},
                  .pelvis = rolled(80, 10),
                  .chest = rolled(76, 24),
                  .head = rolled(28, 10)};
    for (const Side side : rig::kSides) {
        const float sign = rig::SignOf(side);
        const float phase = PhaseOn(side, progress);
        // Three kicks to a stroke. The number must be odd: half a cycle between the sides then
        // becomes one and a half kicks, and the legs stay opposed. With an even number they would
        // beat together.
        const float kick = Wave(3 * phase);
        stance.LegOn(side) = {{sign * 0.09f, kWaterSurface - 0.18f + 0.11f * kick, -1.08f},
                              150 + 12 * kick};
        // The hand circles: highest at phase 0.7, farthest ahead at 0.95, deepest at 0.2 and
        // farthest back at 0.45. It rises 0.16 m above the surface and sinks 0.44 m below it.
        const float raised = Wave(phase, 0.7f);
        // Above 0 only while the arm swings forward over the water. It moves the hand outwards and
        // lifts the elbow for that time.
        const float recovering = std::max(raised, 0.0f);
        stance.ArmOn(side) = {.hand = {sign * (0.2f + 0.26f * recovering),
                                       kWaterSurface - 0.04f + raised * (raised > 0 ? 0.2f : 0.4f),
                                       0.2f + 0.54f * Wave(phase, 0.95f)},
                              .elbow = {sign, 0.5f + recovering, 0},
                              .fist = 0,
                              .anchored = 1};
    }
    return stance;
}

// `place` is across and up, and `away` is how far the hand is lifted off the wall. As `Holding`
// anchors the hand, it does not slide when the chest sways.
Arm OnWall(Side side, Vec2 place, float away = 0) {
    const float sign = rig::SignOf(side);
    Arm arm = Holding(side, {place, kWallAhead - 0.015f - away}, {-78, 0, sign * 90}, 0.15f);
    arm.elbow = {sign, -0.7f, -0.45f};
    return arm;
}

// The ankle stays 0.17 m from the wall to leave room for the foot. The knee turns out by 26
// degrees beyond the foot's 24, so 50 in all.
Leg FootOnWall(Side side, Vec2 place, float away = 0) {
    const float sign = rig::SignOf(side);
    return {{place, kWallAhead - 0.17f - away}, 8, sign * 24, 35, sign * 26};
}

// The resting hold, from which the hanging, the scrambling and the climb over the ledge all start.
Stance Clinging() {
    return {.hips = {0, 0.95f, -0.01f},
            .pelvis = {4, 0, 0},
            .chest = {5, 0, 0},
            .head = {-16, 0, 0},
            .leftLeg = FootOnWall(Left, {-0.2f, 0.48f}),
            .rightLeg = FootOnWall(Right, {0.2f, 0.26f}),
            .leftArm = OnWall(Left, {-0.31f, 1.56f}),
            .rightArm = OnWall(Right, {0.29f, 1.76f})};
}

/// Each hand moves with the opposite foot, and holds still on the wall for half of the cycle.
ClipPtr Scrambling(Vec2 direction) {
    const float seconds = direction.y == 0 ? 0.28f : 0.35f;
    // How far the body travels in half a cycle: 0.56 m going up or down and 0.448 m sideways. If
    // the character is moved at another speed than `kClimbSpeed`, hands and feet slide on the
    // wall.
    const float reach = kClimbSpeed * seconds / 2;
    return Cycle(seconds, [=](float progress) {
        // In the first half a limb goes straight from half a reach ahead to half a reach behind,
        // which cancels the body's travel. In the second it eases back to the front.
        const auto shift = [&](float phase) {
            return direction * reach *
                   (phase < 0.5f ? 0.5f - 2 * phase : SmoothStep(-0.5f, 0.5f, 2 * phase - 1));
        };
        // Above 0 only in the second half of the phase, so a limb leaves the wall just while it
        // returns, by 0.08 m at most.
        const auto away = [](float phase) { return 0.08f * std::max(Wave(phase, 0.75f), 0.0f); };
        // Zero when going sideways, and reversed on the way down.
        const float sway = Wave(progress) * direction.y;
        Stance stance = Clinging();
        stance.hips += Vec3{0.03f * sway, 0.025f * direction.x * Wave(progress, 0.25f), 0};
        stance.pelvis.z = 8 * sway;
        stance.chest.z = -7 * sway - 8 * direction.x;
        stance.head = {direction.y < 0 ? 25 : -22 * direction.y, 40 * direction.x, 0};
        const float wider = 0.08f * std::abs(direction.x);
        for (const Side side : rig::kSides) {
            const float sign = rig::SignOf(side);
            const float hand = PhaseOn(side, progress);
            // Going up or down, half a cycle pairs each foot with the opposite hand. Sideways, a
            // quarter spreads the four limbs evenly, so that two always hold while two move.
            const float foot = Repeat(hand + (direction.y == 0 ? 0.25f : 0.5f), 1);
            // Going sideways, the leading hand reaches higher and the trailing leg hangs lower.
            const float lead = 0.09f * sign * direction.x;
            stance.ArmOn(side) =
                OnWall(side, Vec2{sign * 0.31f, 1.63f + lead} + shift(hand), away(hand));
            // Going right, the right foot is centred at a height of 0.39 - 0.12 + 0.09 = 0.36 and
            // the left at 0.18.
            stance.LegOn(side) = FootOnWall(
                side, Vec2{sign * (0.19f + wider), 0.39f - 1.5f * wider + lead} + shift(foot),
                away(foot));
        }
        return stance;
    });
}

// An open hand laid flat on top of the ledge, `beyond` metres past the face of the wall.
Arm OnLedge(Side side, float beyond) {
    const float sign = rig::SignOf(side);
    Arm arm = Holding(side, {sign * 0.29f, kLedgeHeight + 0.01f, kWallAhead + beyond},
                      {-8, 0, sign * 90}, 0);
    arm.elbow = {sign * 0.7f, -0.1f, -1};
    return arm;
}

// With `trail` 0 he hovers upright, and with 1 he leans forward with the legs drawn out behind.
// The length and the waves are the same for both, so the two clips blend without the feet getting
// out of step.
ClipPtr JetClip(float trail) {
    return Cycle(1.6f, [=](float progress) {
        Stance stance{.hips = {0, rig::kHipsHeight, 0},
                      .pelvis = {20 * trail, 0, 0},
                      .head = {-12 * trail, 0, 0}};
        for (const Side side : rig::kSides) {
            const float sign = rig::SignOf(side);
            const float dangle = 0.035f * Wave(PhaseOn(side, progress));
            // Keeps one foot higher and farther back, so the legs do not hang as a matching pair.
            const float tucked = side == Left ? 0.1f : 0;
            stance.LegOn(side) = {{sign * 0.11f, 0.13f + tucked + 0.07f * trail,
                                   -0.1f - tucked - 0.26f * trail + dangle},
                                  48 + 35 * trail,
                                  sign * 8};
            stance.ArmOn(side) = Swung(side, -5, 16, 88, 0.9f, 0);
        }
        return stance;
    });
}

}  // namespace

// Pelvis and chest twist against each other, and each arm is half a cycle off the leg on its side.
// The hands are not anchored, so they follow the chest's twist.
ClipPtr Falling() {
    return Cycle(0.9f, [](float progress) {
        Stance stance{.pelvis = {8, 5 * Wave(progress), 0},
                      .chest = {12, -6 * Wave(progress), 0},
                      .head = {20, 0, 0}};
        for (const Side side : rig::kSides) {
            const float sign = rig::SignOf(side);
            const float phase = PhaseOn(side, progress);
            stance.LegOn(side) = {
                {sign * 0.19f, 0.3f + 0.12f * Wave(phase), -0.06f + 0.2f * Wave(phase, 0.25f)},
                35,
                sign * 14};
            stance.ArmOn(side) = {.hand = {sign * 0.7f, 1.58f + 0.17f * Wave(phase, 0.5f),
                                           0.1f + 0.17f * Wave(phase, 0.75f)},
                                  .elbow = {0, -1, -0.7f},
                                  .fist = 0};
        }
        return stance;
    });
}

Motion Swimming() {
    // Between 0.05 and 0.45 the upright treading passes into the crawl.
    return Motion::Line("vertical",
                        {{Cycle(1.7f, Treading), 0.05f}, {Cycle(1.15f, Crawling), 0.45f}});
}

// The left hand is anchored and so stays at one point ahead, whatever the body does. The right arm
// trails and goes with the chest.
ClipPtr RopeFlight() {
    return Cycle(0.5f, [](float progress) {
        const float flutter = Wave(progress);
        return Stance{.hips = {0, 1, -0.12f},
                      .pelvis = {52, 10, 0},
                      .chest = {38, 22, 0},
                      .head = {-8, 0, 0},
                      .leftLeg = {{-0.13f, 0.52f + 0.025f * flutter, -0.86f}, 112, -4},
                      .rightLeg = {{0.14f, 0.68f - 0.025f * flutter, -0.55f}, 105, 8},
                      .leftArm = {.hand = {-0.08f, 1.58f, 0.84f},
                                  .elbow = {-1, -1, 0},
                                  .grip = {0, 0, -60},
                                  .fist = 1,
                                  .anchored = 1},
                      .rightArm = Swung(Right, -22 + 3 * flutter, 32, 40, 0.9f)};
    });
}

Motion Climbing() {
    const ClipPtr hanging = Cycle(2.4f, [](float progress) {
        Stance stance = Clinging();
        stance.hips.y += 0.012f * Wave(progress);
        return stance;
    });
    // The distance from the centre at which a direction's clip plays in full. The hanging clip has
    // no place of its own given and sits in the middle.
    constexpr float kFullReach = 0.5f;
    std::vector<Motion::Entry> entries{{hanging}};
    for (const Vec2& way : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) {
        entries.push_back({Scrambling(way), way.x * kFullReach, way.y * kFullReach});
    }
    return Motion::Compass("horizontal", "vertical", std::move(entries));
}

// All keys are measured from the same origin before the wall, so the last stance stands at the
// height of the ledge and beyond its edge, not over the origin.
ClipPtr ClimbingUp() {
    Stance hanging = Clinging();
    hanging.leftArm = OnLedge(Left, 0.03f);
    hanging.rightArm = OnLedge(Right, 0.03f);
    // While he hangs the elbows point down. The later keys use the sideways elbows of `OnLedge`,
    // so they swing out as he pulls himself up.
    hanging.leftArm.elbow.y = hanging.rightArm.elbow.y = -1;

    const Stance pulling{.hips = {0, 1.52f, 0},
                         .pelvis = {12, 0, 0},
                         .chest = {30, 0, 0},
                         .leftLeg = FootOnWall(Left, {-0.17f, 0.74f}),
                         .rightLeg = FootOnWall(Right, {0.26f, 0.98f}),
                         .leftArm = OnLedge(Left, 0.06f),
                         .rightArm = OnLedge(Right, 0.06f)};
    // The right leg comes over the edge first, while the left still pushes against the wall.
    const Stance pressing{.hips = {-0.03f, 2.08f, 0.14f},
                          .pelvis = {42, 0, 10},
                          .chest = {66, 0, 0},
                          .head = {20, 0, 0},
                          .leftLeg = FootOnWall(Left, {-0.14f, 1.3f}),
                          .rightLeg = {{0.25f, kLedgeHeight + 0.12f, 0.26f}, 20, 15, 0, 15},
                          .leftArm = OnLedge(Left, 0.1f),
                          .rightArm = OnLedge(Right, 0.1f)};
    // Used by the last two keys alike. Equal values stay level in between, so this foot does not
    // slide while the body rises over it.
    const Leg leading = Planted({0.12f, kLedgeHeight, kWallAhead + 0.36f}, 10);
    const Stance rising{.hips = {0, 2.4f, 0.48f},
                        .pelvis = {32, 0, 0},
                        .chest = {42, 0, 0},
                        .head = {12, 0, 0},
                        .leftLeg = {{-0.08f, kLedgeHeight + 0.16f, 0.2f}, 50, -5},
                        .rightLeg = leading,
                        .leftArm = Swung(Left, 40, 16, 45),
                        .rightArm = Swung(Right, 15, 18, 45)};
    Stance standing = Standing();
    standing.leftLeg = Planted({-0.01f, kLedgeHeight, kWallAhead + 0.12f}, -8);
    standing.rightLeg = leading;
    standing.hips = {0, kLedgeHeight + 0.92f, kWallAhead + 0.42f};
    standing.chest.x = 8;
    return Once(
        0.8f,
        Through(
            {{0, hanging}, {0.27f, pulling}, {0.52f, pressing}, {0.76f, rising}, {1, standing}}));
}

Motion Jetting() {
    return Motion::Line("vertical", {{JetClip(0), 0}, {JetClip(1), 1}});
}

}  // namespace content::clips
