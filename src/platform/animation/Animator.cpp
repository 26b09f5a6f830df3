/*
 * Advances all live animators in one pass per frame and writes the result to the scene. Each
 * animator steps its layers, poses its bones, writes its tracks, notifies its object's components
 * and last bends the head and hands towards targets set in those notices. That order matters: the
 * notices see the new pose, and the reach works on top of it. Layers are rebuilt from the shared
 * controller whenever the animator is switched off.
 */
#include "platform/animation/Animator.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace platform {

/// Runs the animation pass, in the order in which the animators were made.
class AnimationSystem final : public System {
public:
    AnimationSystem() {
        RunAt(Stage::Animation, [this] { RunPass(); });
    }

    void Add(Animator& animator) { animators.emplace_back(animator); }

private:
    void RunPass() {
        // Dropped before the loop, so no index shifts during the pass.
        std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
        // By index, because a notice may make more of them.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // Held as a pointer and not as a reference into the vector, whose storage may move
            // when a notice adds an animator.
            Animator* animator = animators[i].Get();
            if (animator && animator->IsLive()) animator->Guarded([&] { animator->RunPass(); });
        }
    }

    std::vector<Ref<Animator>> animators;
};

Animator::Animator(ControllerPtr shared)
    : controller(std::move(shared)), parameters(controller->parameters) {
    Rewind();
}

void Animator::SetSkeleton(const Skeleton& bones) {
    skeleton = bones;
    for (int i = 0; i < kPosedBoneCount; ++i) restOffsets[i] = skeleton[i]->LocalPosition();
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float progress) {
    for (int i = 0; i < std::ssize(layers); ++i) {
        if (layer != kAnyLayer && layer != i) continue;
        // `Enter` tells whether the layer has the state, so the first match ends the search and
        // the error means that none had it.
        if (layers[i].Enter(state, seconds, progress, parameters)) return;
    }
    Log::Error("An animator has no state \"{}\"", state);
}

void Animator::SetHandTarget(Side side, const Pose& target, float positionWeight,
                             float rotationWeight) {
    hands[static_cast<int>(side)] = {target, {}, positionWeight, rotationWeight};
}

void Animator::SetHandTarget(Side side, Object& target, float positionWeight,
                             float rotationWeight) {
    // The present pose is kept as a fallback, used if the object is gone by the time the hand
    // moves.
    hands[static_cast<int>(side)] = {target.WorldPose(), target, positionWeight, rotationWeight};
}

void Animator::OnCreate() {
    World::Use<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (!Owner().IsActive()) parameters = Parameters{controller->parameters};
    parameters.DropTriggers();
    settling.reset();
    look.reset();
    hands = {};
    // Comes after the parameters are reset, because the new layers are built from them.
    Rewind();
}

void Animator::Rewind() {
    layers.clear();
    for (const AnimatorLayer& layer : controller->layers) layers.emplace_back(layer, parameters);
}

void Animator::RunPass() {
    const float seconds = speed * (realTime ? Clock::RealDelta() : Clock::Delta());
    std::vector<std::string_view> events;
    for (LayerPlayer& layer : layers) {
        layer.Advance(seconds, parameters, events);
        layer.MixTracks(Owner(), tracks);
    }
    // Dropped after the last layer has advanced, so each layer had its chance, and before the
    // notices, so a trigger set in one lasts until the next pass.
    parameters.DropTriggers();
    if (IsHumanoid()) PoseBones(seconds);

    // From here on the game's own code runs, and may switch off or destroy this animator.
    const Ref<Animator> self = this;
    const auto goesOn = [&] { return self && IsLive(); };
    tracks.Write();
    for (const std::string_view event : events) {
        if (goesOn()) Owner().Notify([&](Component& c) { c.OnAnimationEvent(event); });
    }
    if (goesOn()) Owner().Notify([](Component& c) { c.OnAnimationMotion(); });
    if (goesOn()) Owner().Notify([](Component& c) { c.OnAnimationReach(); });
    if (goesOn() && IsHumanoid()) ApplyTargets();
}

void Animator::PoseBones(float seconds) {
    BodyPose pose;
    for (const LayerPlayer& layer : layers) layer.Apply(pose);
    Settle(pose, seconds);
    skeleton.front()->SetLocalPose({pose.hips, pose[Bone::Hips]});
    // The hips alone take a position from the pose. The other bones keep their rest offsets, so
    // clips cannot stretch the limbs.
    for (int i = 1; i < kPosedBoneCount; ++i) {
        skeleton[i]->SetLocalPose({restOffsets[i], pose.rotations[i]});
    }
}

void Animator::Settle(BodyPose& pose, float seconds) {
    const Object& base = *skeleton.front()->Parent();
    for (const LayerPlayer& layer : layers) {
        if (layer.State().settleSeconds <= 0) continue;
        // The hips are kept in world space, so the body stays where it lay if its object is moved
        // before the next state starts. While the settling state is current this is renewed each
        // pass, and the age stays 0.
        const Pose hips{base.ToWorldPoint(pose.hips), base.Rotation() * pose[Bone::Hips]};
        settling = Settling{pose, hips, layer.State().settleSeconds};
        return;
    }
    if (!settling) return;
    settling->age += seconds;
    BodyPose& left = settling->pose;
    left.hips = base.ToLocalPoint(settling->hipsInWorld.position);
    left[Bone::Hips] = Inverse(base.Rotation()) * settling->hipsInWorld.rotation;
    // The old pose's weight falls from 1 to 0: with 0.8 seconds to settle, it is one half at an
    // age of 0.4.
    pose.BlendTowards(left, SmoothStep(1, 0, settling->age / settling->seconds));
    if (settling->age >= settling->seconds) settling.reset();
}

void Animator::ApplyTargets() {
    // A weight that fades out never quite reaches 0.
    constexpr float kLeastWeight = 1e-3f;
    if (look && look->weights.overall > kLeastWeight) {
        TurnTowards(skeleton, look->point, look->weights);
    }
    look.reset();
    for (const Side side : {Side::Right, Side::Left}) {
        // Taken out even when the weight is too small to use, so a target never outlives its pass.
        const HandTarget hand = std::exchange(hands[static_cast<int>(side)], {});
        if (std::max(hand.positionWeight, hand.rotationWeight) <= kLeastWeight) continue;
        const Pose target = hand.object ? hand.object->WorldPose() : hand.pose;
        ReachFor(skeleton, side, target, hand.positionWeight, hand.rotationWeight);
    }
}

}  // namespace platform
