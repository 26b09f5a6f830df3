/*
 * Keeps the voices a source is playing: at most one for its own clip, and one-shots layered over
 * it. Play and PlayOnce add them through AddVoice, which also enters the source in the SoundScene;
 * Advance moves them along and drops the finished ones. Pausing keeps the voices, so Play can pick
 * them up again.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/SoundScene.h"

namespace platform {

void SoundSource::SetClip(SoundClipPtr value) {
    if (value != clip) StopOwnClip();
    clip = std::move(value);
}

void SoundSource::Play() {
    // With only one-shots left, or no voices at all, all_of is true and there is nothing to
    // resume, so the clip starts afresh.
    const bool resumes = paused && !std::ranges::all_of(voices, &Voice::isOneShot);
    paused = false;
    if (resumes) return;
    StopOwnClip();
    AddVoice(clip, 1, false);
}

void SoundSource::Stop() {
    voices.clear();
    paused = false;
}

void SoundSource::PlayOnce(SoundClipPtr sound, float relativeVolume) {
    if (voices.empty()) paused = false;
    AddVoice(std::move(sound), relativeVolume, true);
}

bool SoundSource::IsPlaying(const SoundClipPtr& sound) const {
    return !paused && std::ranges::find(voices, sound, &Voice::clip) != voices.end();
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::StopOwnClip() {
    std::erase_if(voices, [](const Voice& voice) { return !voice.isOneShot; });
}

void SoundSource::AddVoice(SoundClipPtr sound, float relativeVolume, bool isOneShot) {
    if (!sound || sound->IsEmpty() || !IsLive()) return;
    SoundScene& scene = World::Use<SoundScene>();
    voices.push_back({.id = scene.nextVoiceId++,
                      .clip = std::move(sound),
                      .volume = relativeVolume,
                      .isOneShot = isOneShot});
    // The flag keeps a source with several voices from being entered twice.
    if (!std::exchange(listed, true)) scene.sources.emplace_back(this);
}

void SoundSource::Advance(float seconds) {
    for (Voice& voice : voices) {
        voice.seconds += seconds * std::max(pitch, 0.0f);
        // Wrapping comes before the erase below, so a looping voice never counts as finished.
        if (loop && !voice.isOneShot)
            voice.seconds = std::fmod(voice.seconds, voice.clip->Seconds());
    }
    std::erase_if(voices,
                  [](const Voice& voice) { return voice.seconds >= voice.clip->Seconds(); });
}

float SoundSource::VolumeAt(float distance) const {
    if (!rolloff.IsEmpty()) return rolloff.Evaluate(distance / maxDistance);
    if (distance <= minDistance) return 1;
    // At distance 31.5, with the default 3 and 60, this gives 3 / 31.5 * 0.5, about 0.048.
    return minDistance / distance * InverseLerp(maxDistance, minDistance, distance);
}

}  // namespace platform
