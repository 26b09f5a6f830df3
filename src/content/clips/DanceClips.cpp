/*
 * Builds four looping dance clips from a table of sizes and hand places. Dances walks the table
 * and gives Cycle a function that asks Dancing for the stance at each progress through the bar. A
 * single side-to-side wave drives hips, trunk, feet and hands, so they stay in time, while the
 * terms on twice the progress repeat on every beat.
 */
#include "content/clips/DanceClips.h"

#include "content/clips/Stance.h"

namespace content::clips {
namespace {

/// Two beats: one to each side.
constexpr float kBarSeconds = 1.05f;

struct Dance {
    const char* name;
    /// Of the hips, in metres.
    float sway;
    float dip;
    /// Of the chest, in degrees.
    float twist;
    /// The right hand on its own beat and on the other one.
    Vec3 onBeat;
    Vec3 offBeat;
    float fist;
};

constexpr Dance kDances[] = {
    {"ADance", 0.09f, 0.02f, 8, {0.42f, 1.9f, 0.08f}, {0.08f, 1.94f, 0.1f}, 0},
    {"BDance", 0.08f, 0.035f, 22, {0.55f, 1.25f, 0.1f}, {0.12f, 1.3f, 0.3f}, 0.4f},
    {"CDance", 0.04f, 0.05f, 14, {0.3f, 1.92f, 0.24f}, {0.24f, 1.2f, 0.25f}, 1},
    {"DDance", 0.06f, 0.06f, -28, {0.16f, 1.3f, 0.48f}, {0.3f, 1.1f, 0.02f}, 1},
};

Stance Dancing(const Dance& dance, float progress) {
    const float toRight = Wave(progress);
    Stance stance{.hips = {dance.sway * toRight, 0.95f - dance.dip * (1 + Wave(2 * progress)), 0},
                  .pelvis = {4, -dance.twist * 0.4f * toRight, 90 * dance.sway * toRight},
                  .chest = {4 + 4 * Wave(2 * progress), dance.twist * toRight, -5 * toRight},
                  .head = {7 * Wave(2 * progress, 0.1f), 0, -6 * toRight}};
    for (const Side side : rig::kSides) {
        const float sign = rig::SignOf(side);
        const float beat = sign * toRight;
        // The hands trade places: a beat of 1 puts this hand at onBeat while the other, at -1, is
        // at offBeat. Both places are given for the right hand, so x is mirrored by sign below.
        const Vec3 hand = Lerp(dance.offBeat, dance.onBeat, (1 + beat) / 2);
        // The heel lifts, by up to 24 degrees, on the side the hips have left.
        stance.LegOn(side) = Planted({sign * 0.18f, 0, 0}, sign * 14, 24 * std::max(-beat, 0.0f));
        stance.ArmOn(side) = {
            .hand = hand * Vec3{sign, 1, 1}, .elbow = {sign, -0.6f, -0.4f}, .fist = dance.fist};
    }
    return stance;
}

}  // namespace

std::vector<AnimatorState> Dances() {
    std::vector<AnimatorState> states;
    for (const Dance& dance : kDances) {
        states.push_back({dance.name, Cycle(kBarSeconds, [&](float progress) {
                              return Dancing(dance, progress);
                          })});
    }
    return states;
}

}  // namespace content::clips
