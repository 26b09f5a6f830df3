#pragma once

#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

namespace platform {

/// One playing of a clip.
struct Voice {
    std::uint64_t id = 0;
    SoundClipPtr clip;
    float volume = 1;
    double seconds = 0;  ///< How far into the clip it is.
    bool isOneShot = false;
};

/// Plays its own clip, and any number of one-shots over it, while it is live. What is playing
/// follows the real-time frame clock, so it is the same with or without a sound device.
class SoundSource : public Component {
public:
    std::string group;  ///< Of the Mixer.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// 0 is heard the same everywhere; 1 comes from the object.
    float spatialBlend = 0;
    /// Full volume within the first distance, fading to silence at the second.
    float minDistance = 3;
    float maxDistance = 60;
    /// Volume over distance, from 0 to 1 at `maxDistance`. Where given, it replaces the fade.
    Curve rolloff;

    const SoundClipPtr& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(SoundClipPtr value);

    /// From the start, or from where it was paused.
    void Play();
    void Pause() { paused = true; }
    /// Ends the one-shots too.
    void Stop();
    /// An empty `sound` plays nothing.
    void PlayOnce(SoundClipPtr sound, float relativeVolume = 1);
    /// True while the clip or a one-shot sounds, however quietly.
    bool IsPlaying() const { return !paused && !voices.empty(); }
    /// The clip or a one-shot is this sound.
    bool IsPlaying(const SoundClipPtr& sound) const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class SoundScene;

    void StopOwnClip();
    void AddVoice(SoundClipPtr sound, float relativeVolume, bool isOneShot);
    void Advance(float seconds);
    float VolumeAt(float distance) const;

    SoundClipPtr clip;
    std::vector<Voice> voices;
    bool paused = false;
    bool listed = false;
};

}  // namespace platform
