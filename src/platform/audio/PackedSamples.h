#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// Samples of 16 bits held without loss in about half the room. Any stretch can be read back
/// without reading what comes before it, so a long sound can be unpacked piece by piece as it
/// plays.
class PackedSamples {
public:
    PackedSamples() = default;
    /// `samples` take turns by channel, as in a clip.
    PackedSamples(std::span<const std::int16_t> samples, int channels);

    std::size_t Frames() const { return frames; }
    bool IsEmpty() const { return frames == 0; }
    std::size_t Bytes() const { return std::span{bits}.size_bytes(); }

    /// Writes the frames from `first` on into `into`, which holds a whole number of frames. Past
    /// the end it writes silence.
    void Read(std::size_t first, std::span<std::int16_t> into) const;

private:
    void PackBlock(std::span<const std::int16_t> block);

    int channels = 1;
    std::size_t frames = 0;
    /// Where each block starts in `bits`, in bits.
    std::vector<std::uint64_t> blockStarts;
    std::vector<std::uint64_t> bits;
    std::uint64_t bitCount = 0;
};

}  // namespace platform
