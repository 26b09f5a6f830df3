#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/PackedSamples.h"

namespace platform {

/// Sound in memory. Plain data that any thread may make.
struct SoundClip {
    /// With two channels, left and right take turns. Only a single channel can be placed in space.
    std::vector<std::int16_t> samples;
    int sampleRate = 44100;
    int channels = 1;
    /// A long sound, such as a song, is held packed in place of `samples`.
    PackedSamples packed;

    std::size_t Frames() const {
        return packed.IsEmpty() ? samples.size() / static_cast<std::size_t>(channels)
                                : packed.Frames();
    }
    bool IsEmpty() const { return Frames() == 0; }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }
    /// The frames from `first` on, with silence past the end; `into` holds whole frames.
    void Read(std::size_t first, std::span<std::int16_t> into) const;
    /// Every sample, unpacked.
    std::vector<std::int16_t> Unpacked() const;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace platform
