#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/core/Math.h"

namespace platform {

/// Makes the current world heard for as long as it lives. The host makes one after the world.
class SoundDevice {
public:
    enum class Output { Speakers, Memory };

    static constexpr int kMemorySampleRate = 44100;

    /// A voice as the listener hears it in this frame.
    struct HeardVoice {
        std::uint64_t id;
        SoundClipPtr clip;
        double seconds;
        float gain;
        float pitch;
        Vec3 direction;  ///< In the listener's frame; zero for a sound without a place.
        bool loops;
        bool ends;  ///< Its last frame: the device, which runs a little behind, lets it ring out.
    };

    /// Null, after one warning, where there is no such device.
    static std::unique_ptr<SoundDevice> Open(Output output);
    ~SoundDevice();

    /// Makes these the voices that sound. With too many, the quietest are left out.
    void Play(std::vector<HeardVoice>& voices);
    /// Falls silent until the next frame, in which each voice goes on from where it stands.
    void Hush();
    /// The next `seconds` of what a Memory device plays, in two channels.
    SoundClip Mix(float seconds);

private:
    class Channels;

    explicit SoundDevice(std::unique_ptr<Channels> channels);

    std::unique_ptr<Channels> channels;
};

}  // namespace platform
