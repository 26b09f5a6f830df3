/*
 * Runs one layer as a stack of playbacks, the newest being the current state and the older ones
 * fading out beneath it. Advancing first takes a transition that is due, then moves every playback
 * on, and last drops those that are fully covered. Posing and track mixing only read the stack,
 * and treat its oldest entry as fully faded in. Playbacks point at the layer's states, so the
 * layer must outlive the player and keep its states in place.
 */
#include "platform/animation/LayerPlayer.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

/// Bounds the cost of a layer whose state changes every frame.
constexpr std::size_t kMostPlaybacks = 5;

/// The events in [from, to). One at the very end of a clip counts as just before it.
void CollectEvents(const AnimationClip& clip, double from, double to,
                   std::vector<std::string_view>& events) {
    if (clip.events.empty()) return;
    constexpr double kLastMoment = 0.9999;
    // A looping clip is searched lap by lap: going from 0.9 to 1.2 covers laps 0 and 1, so an
    // event at 0.1 is met at 1.1. Other clips have lap 0 alone, and pass their events once however
    // far the progress runs on.
    const double firstLap = clip.loops ? std::floor(from) : 0;
    const double lastLap = clip.loops ? std::floor(to) : 0;
    for (double lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationClip::Event& event : clip.events) {
            const double at = lap + std::min<double>(event.progress, kLastMoment);
            if (at >= from && at < to) events.push_back(event.name);
        }
    }
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, const Parameters& parameters)
    : weight(layer.weight), layer(&layer) {
    // `at` throws for a layer without states, which upholds the rule that `playing` is never
    // empty.
    const AnimatorState& first = layer.states.at(0);
    playing.push_back({&first, {first.motion, parameters}});
}

// Puts the state on top with age 0, even if it is already playing. With no fade its share is 1 at
// once, so everything beneath it is dropped right here. An unknown name changes nothing.
bool LayerPlayer::Enter(std::string_view name, float fadeSeconds, float progress,
                        const Parameters& parameters) {
    const AnimatorState* state = layer->Find(name);
    if (!state) return false;
    playing.push_back({state, {state->motion, parameters}, progress, fadeSeconds});
    DropHiddenPlaybacks();
    return true;
}

void LayerPlayer::Advance(float seconds, const Parameters& parameters,
                          std::vector<std::string_view>& events) {
    // At most one transition is taken in a call. It comes before the loop because it adds to
    // `playing`, which would invalidate the loop's references; the new playback then advances by
    // this same step.
    if (const Transition* due = DueTransition(parameters)) Take(*due, parameters);
    for (Playback& playback : playing) {
        const Motion& motion = playback.state->motion;
        // These follow their parameters continuously. A choice keeps the clip that it picked on
        // entry.
        if (motion.kind == Motion::Kind::Line || motion.kind == Motion::Kind::Compass) {
            playback.mix = {motion, parameters};
        }
        const double from = playback.progress;
        playback.progress += seconds * playback.state->speed * playback.mix.PlaysPerSecond();
        playback.age += seconds;
        if (!playback.mix.IsEmpty()) {
            // Only the heaviest clip reports, so that blended clips do not each send their own
            // events. States that are fading out still report theirs.
            CollectEvents(playback.mix.Heaviest(), from, playback.progress, events);
        }
    }
    DropHiddenPlaybacks();
}

void LayerPlayer::Apply(BodyPose& pose) const {
    const auto movesBones = [](const Playback& playback) { return playback.mix.MovesBones(); };
    if (weight <= 0 || std::ranges::none_of(playing, movesBones)) return;

    // Lays one playback over the untouched pose from below. Bones outside its mask, or a state
    // without bone clips, therefore fade to what the lower layers show and not to the previous
    // state.
    const auto overBelow = [&](const Playback& playback) {
        BodyPose result = pose;
        if (!movesBones(playback)) return result;
        const BoneMask mask = layer->mask & playback.state->mask;
        const BodyPose own = playback.mix.PoseAt(static_cast<float>(playback.progress), mask);
        layer->additive ? result.Add(own, mask) : result.BlendTowards(own, 1, mask);
        return result;
    };
    BodyPose blended = overBelow(playing.front());
    for (std::size_t i = 1; i < playing.size(); ++i) {
        blended.BlendTowards(overBelow(playing[i]), playing[i].Share(), layer->mask);
    }
    pose.BlendTowards(blended, weight, layer->mask);
}

void LayerPlayer::MixTracks(Object& owner, TrackMixer& mixer) const {
    if (weight <= 0) return;
    for (const Playback& playback : playing) {
        // The oldest playback may still be fading when the limit on their number has cut off those
        // before it, so it counts as whole here.
        const float share = weight * (&playback == &playing.front() ? 1 : playback.Share());
        // Each clip goes over those before it, so that together they come to the whole share.
        float covered = 1 - share;
        for (const auto& [clip, clipWeight] : playback.mix) {
            // For a share of 0.5 and clip weights 0.6 and 0.4, `covered` goes from 0.5 to 0.8 and
            // 1. The clips are mixed by 0.3 / 0.8 = 0.375 and by 0.2, which leaves half of what
            // was there before.
            covered += share * clipWeight;
            const float seconds =
                clip->Phase(static_cast<float>(playback.progress)) * clip->seconds;
            for (const Track& track : clip->tracks) {
                mixer.Mix(owner, track, track.Evaluate(seconds), share * clipWeight / covered);
            }
        }
    }
}

const Transition* LayerPlayer::DueTransition(const Parameters& parameters) const {
    const auto applies = [&](const Transition& transition) {
        return Progress() >= transition.afterProgress && parameters.Satisfy(transition.when);
    };
    for (const Transition& transition : layer->fromAnyState) {
        // Without the check on the name, a condition that stays true would enter the same state
        // again on every call.
        if (applies(transition) && transition.to != State().name) return &transition;
    }
    for (const Transition& transition : State().transitions) {
        if (applies(transition)) return &transition;
    }
    return nullptr;
}

void LayerPlayer::Take(const Transition& transition, const Parameters& parameters) {
    const AnimatorState* next = layer->Find(transition.to);
    // The current state plays on after the error.
    if (!next) return Log::Error("A transition leads to the unknown state \"{}\"", transition.to);
    // Whole laps are cut off, so 3.4 carries over as 0.4. This must be read before `Enter`, which
    // changes what `State` and `Progress` refer to.
    const float progress = State().inStep && next->inStep ? Repeat(Progress(), 1) : 0;
    Enter(next->name, transition.seconds, progress, parameters);
}

void LayerPlayer::DropHiddenPlaybacks() {
    std::size_t first = playing.size() - 1;
    // Walks back from the newest to the first one that hides all before it. Shares of 1, 1 and 0.6
    // keep the last two.
    while (first > 0 && playing[first].Share() < 1 && playing.size() - first < kMostPlaybacks) {
        --first;
    }
    playing.erase(playing.begin(), playing.begin() + static_cast<std::ptrdiff_t>(first));
}

}  // namespace platform
