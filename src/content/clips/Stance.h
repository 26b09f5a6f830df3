#pragma once

#include "content/art/people/Rig.h"
#include "platform/animation/AnimationClip.h"

/// People's clips are written as stances: where the hands and feet are and how the trunk is turned.
/// A solver finds the bones, so a foot that stays put in the stances stays put on the ground.
namespace content::clips {

struct Leg {
    Vec3 ankle{0};
    /// Of the foot, in the model's space. A positive pitch points the toes down.
    float pitch = 0;
    float yaw = 0;
    /// How far the toes bend up.
    float toes = 0;
    /// The yaw of the knee, beyond that of the foot.
    float knee = 0;
};

struct Arm {
    /// The place of the grip.
    Vec3 hand{0};
    /// The side on which the elbow sticks out.
    Vec3 elbow{0, 0, -1};
    /// Euler angles of the grip: from a straight wrist, or with `held` 1 from aiming ahead.
    Vec3 grip{0};
    /// From 0, open, to 1.
    float fist = 0.25f;
    float held = 0;
    /// At 1 the measures are in the model's space. At 0 they go with the chest.
    float anchored = 0;
};

/// The turns are Euler angles, each in the model's space.
struct Stance {
    Vec3 hips{0, rig::kHipsHeight, 0};
    Vec3 pelvis{0};
    Vec3 chest{0};
    Vec3 head{0};
    Leg leftLeg;
    Leg rightLeg;
    Arm leftArm;
    Arm rightArm;

    Leg& LegOn(Side side) { return side == Side::Left ? leftLeg : rightLeg; }
    Arm& ArmOn(Side side) { return side == Side::Left ? leftArm : rightArm; }
    const Leg& LegOn(Side side) const { return side == Side::Left ? leftLeg : rightLeg; }
    const Arm& ArmOn(Side side) const { return side == Side::Left ? leftArm : rightArm; }
};

/// A foot that stands at `place` when flat. Pitched, it rolls on its ball or its heel.
Leg Planted(Vec3 place, float yaw = 0, float pitch = 0);
/// An arm by its angles: raised forwards, spread outwards, bent, and turned in towards the chest.
Arm Swung(Side side, float raise, float spread, float bend, float fist = 0.25f, float turnIn = 15);
/// A hand at a place in the model's space, with its elbow down and out.
Arm Holding(Side side, Vec3 hand, Vec3 grip = Vec3{0}, float fist = 0.72f);

BodyPose Solve(const Stance& stance);

/// A wave over one play of a clip, with a crest at `crest`.
inline float Wave(float progress, float crest = 0) {
    return std::cos(2 * kPi * (progress - crest));
}

/// Rises straight from 0 to 1 at `peak`, and dies away gently by the end of the clip.
inline float Swell(float progress, float peak) {
    return progress < peak ? progress / peak : SmoothStep(1, 0, InverseLerp(peak, 1, progress));
}

struct StanceKey {
    float progress;
    Stance stance;
};

using Movement = std::function<Stance(float progress)>;
using Events = std::vector<AnimationClip::Event>;

/// Passes smoothly through the keys and never overshoots one. They run from progress 0 to 1.
Movement Through(std::vector<StanceKey> keys);

ClipPtr Still(const Stance& stance);
ClipPtr Once(float seconds, const Movement& movement, Events events = {});
ClipPtr Cycle(float seconds, const Movement& movement);

}  // namespace content::clips
