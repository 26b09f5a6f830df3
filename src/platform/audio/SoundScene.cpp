/*
 * Once a frame, in the sound stage, works out the loudness and direction of each sounding voice
 * and hands the list to the device. Update first drops sources that are gone or have no voices,
 * then lists and advances the rest. Without a device the voices still advance, so a silent game
 * keeps the same timing.
 */
#include "platform/audio/SoundScene.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSource.h"

namespace platform {
namespace {

constexpr float kInaudibleGain = 1e-4f;

float GroupGain(std::string_view group) {
    constexpr float kLoudestDecibels = 20;
    const float decibels = std::min(Mixer::Decibels(group), kLoudestDecibels);
    // -20 dB gives 0.1, and the cap of 20 dB gives 10.
    return decibels > Mixer::kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace

SoundScene::SoundScene() {
    RunAt(Stage::Sound, [this] { Update(); });
}

void SoundScene::Update() {
    heard.clear();
    std::erase_if(sources, [](const Ref<SoundSource>& source) {
        if (source) source->listed = !source->voices.empty();
        return !source || !source->listed;
    });
    for (const Ref<SoundSource>& source : sources) {
        // A paused source keeps its place in the list but is neither heard nor advanced.
        if (source->paused) continue;
        // Listing comes before Advance, so the device gets the positions at which this frame
        // starts.
        if (device) ListVoices(*source);
        source->Advance(Clock::RealDelta());
    }
    // An empty list is passed on too, as that is how the device learns to release voices that have
    // stopped.
    if (device) device->Play(heard);
}

void SoundScene::ListVoices(const SoundSource& source) {
    Vec3 offset{0};
    float byDistance = 0;
    if (!listeners.empty()) {
        const Object& ears = *listeners.back();
        offset = ears.ToLocalDirection(source.Owner().Position() - ears.Position());
        byDistance = source.VolumeAt(Length(offset));
    }
    // The blend sets how much distance counts: at 0.5, a distance volume of 0.2 gives 0.6. With no
    // listener, a fully spatial source comes to 0.
    const float gain = source.mute ? 0
                                   : Clamp01(source.volume) * GroupGain(source.group) *
                                         Lerp(1, byDistance, source.spatialBlend);
    // A sound right beside the listener would jump from ear to ear; it is drawn to the middle.
    const Vec3 direction =
        source.spatialBlend > 0 ? offset + kForward * source.minDistance * 0.5f : Vec3{0};
    for (const Voice& voice : source.voices) {
        if (gain * voice.volume < kInaudibleGain) continue;
        const bool loops = source.loop && !voice.isOneShot;
        // Looks one frame ahead: at pitch 1, a voice at 0.98 s of a 1 s clip ends in a frame of
        // 0.03 s.
        const bool ends =
            !loops && voice.seconds + Clock::RealDelta() * source.pitch >= voice.clip->Seconds();
        heard.push_back({voice.id, voice.clip, voice.seconds, gain * voice.volume, source.pitch,
                         Normalize(direction), loops, ends});
    }
}

}  // namespace platform
