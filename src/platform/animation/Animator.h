#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/LayerPlayer.h"
#include "platform/animation/Reach.h"
#include "platform/scene/Component.h"

namespace platform {

/// Plays a controller on its object: on a humanoid's bones, and on whatever the tracks name.
///
/// In the animation pass it advances and poses, then gives the components of its object
/// `OnAnimationEvent`, `OnAnimationMotion` and `OnAnimationReach`, then turns the head and hands.
/// Switched off, it touches nothing and its layers go back to their first states; when its object
/// is deactivated the parameters are cleared too. What is set while it is off holds.
class Animator final : public Component {
public:
    /// For `CrossFade` and `Play`: the first layer that has the state.
    static constexpr int kAnyLayer = -1;

    static constexpr int Id(std::string_view parameter) { return ParameterId::Of(parameter); }

    explicit Animator(ControllerPtr shared);

    /// Runs on while the game is paused or slowed.
    bool realTime = false;
    float speed = 1;

    /// Makes it a humanoid. Every bone must be there, and the hips must have a parent.
    /// The bones keep their present offsets, wherever a ragdoll may have left them meanwhile.
    void SetSkeleton(const Skeleton& bones);
    /// Empty unless it is a humanoid.
    Ref<Object> GetBone(Bone bone) const { return skeleton[IndexOf(bone)]; }

    void SetBool(ParameterId id, bool value) { parameters.Set(id, value ? 1 : 0); }
    void SetInt(ParameterId id, int value) { parameters.Set(id, static_cast<float>(value)); }
    void SetFloat(ParameterId id, float value) { parameters.Set(id, value); }
    /// Moves `seconds` further on a smooth way to `target` that takes about `dampSeconds`.
    void SetFloat(ParameterId id, float target, float dampSeconds, float seconds) {
        parameters.SetDamped(id, target, dampSeconds, seconds);
    }
    /// Every layer sees it in the next animation pass; then it is forgotten, used or not.
    void SetTrigger(ParameterId id) { parameters.SetTrigger(id); }
    bool GetBool(ParameterId id) const { return parameters.Get(id) != 0; }
    int GetInt(ParameterId id) const { return static_cast<int>(parameters.Get(id)); }
    float GetFloat(ParameterId id) const { return parameters.Get(id); }

    /// Starts `state` afresh, even if it is playing. It is the current state on return.
    void CrossFade(std::string_view state, float seconds, int layer = kAnyLayer,
                   float progress = 0);
    void Play(std::string_view state, int layer = kAnyLayer, float progress = 0) {
        CrossFade(state, 0, layer, progress);
    }
    /// During a cross-fade the current state is the one that is fading in.
    const std::string& StateName(int layer = 0) const { return layers.at(layer).State().name; }
    bool IsIn(std::string_view state, int layer = 0) const { return StateName(layer) == state; }
    /// Of the current state: 1 for each play. It keeps growing, whether or not the clip loops.
    float Progress(int layer = 0) const { return layers.at(layer).Progress(); }

    // Targets hold for one pass, so they are given in `OnAnimationReach`.
    void LookAt(Vec3 point, const LookWeights& weights) { look = {point, weights}; }
    void SetHandTarget(Side side, const Pose& target, float positionWeight, float rotationWeight);
    /// The object's pose is read when the hand moves: after the look-at, and the left hand after
    /// the right. So the left hand finds a fore-grip where the right hand has just put it.
    void SetHandTarget(Side side, Object& target, float positionWeight, float rotationWeight);

    void OnCreate() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Look {
        Vec3 point;
        LookWeights weights;
    };

    struct HandTarget {
        Pose pose;
        Ref<Object> object;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    /// The last pose of a state that asks to be settled from.
    struct Settling {
        BodyPose pose;
        Pose hipsInWorld;
        float seconds;
        float age = 0;
    };

    bool IsHumanoid() const { return static_cast<bool>(skeleton.front()); }
    void Rewind();
    void RunPass();
    void PoseBones(float seconds);
    void Settle(BodyPose& pose, float seconds);
    void ApplyTargets();

    ControllerPtr controller;
    Parameters parameters;
    std::vector<LayerPlayer> layers;
    TrackMixer tracks;
    Skeleton skeleton;
    std::array<Vec3, kPosedBoneCount> restOffsets;
    std::optional<Settling> settling;
    std::optional<Look> look;
    std::array<HandTarget, 2> hands;
};

}  // namespace platform
