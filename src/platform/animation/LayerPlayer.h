#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/ClipMix.h"
#include "platform/animation/TrackMixer.h"

namespace platform {

/// Plays one layer of a controller: its current state, over those that are still fading out.
class LayerPlayer {
public:
    explicit LayerPlayer(const AnimatorLayer& layer, const Parameters& parameters);

    const AnimatorState& State() const { return *playing.back().state; }
    float Progress() const { return static_cast<float>(playing.back().progress); }

    /// False when the layer has no such state.
    bool Enter(std::string_view name, float fadeSeconds, float progress,
               const Parameters& parameters);
    /// Takes a transition if one applies, moves on, and appends the events that were passed.
    void Advance(float seconds, const Parameters& parameters,
                 std::vector<std::string_view>& events);
    /// Lays this layer over the pose of those below it.
    void Apply(BodyPose& pose) const;
    void MixTracks(Object& owner, TrackMixer& mixer) const;

    float weight;

private:
    struct Playback {
        const AnimatorState* state;
        ClipMix mix;
        double progress = 0;
        float fadeSeconds = 0;
        float age = 0;

        /// How far it has taken over from those before it.
        float Share() const { return age >= fadeSeconds ? 1 : SmoothStep(0, 1, age / fadeSeconds); }
    };

    const Transition* DueTransition(const Parameters& parameters) const;
    void Take(const Transition& transition, const Parameters& parameters);
    void DropHiddenPlaybacks();

    const AnimatorLayer* layer;
    /// Oldest first, and never empty.
    std::vector<Playback> playing;
};

}  // namespace platform
