#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/// Sound in memory. Plain data that any thread may make.
struct SoundClip {
    /// With two channels, left and right take turns. Only a single channel can be placed in space.
    std::vector<std::int16_t> samples;
    int sampleRate = 44100;
    int channels = 1;

    float Seconds() const {
        return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels);
    }
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace platform
