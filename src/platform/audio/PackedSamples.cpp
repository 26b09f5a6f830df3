/*
 * Packs 16-bit sound by storing how far each sample lies from a straight-line guess, in a code
 * that is short for small errors. The constructor cuts the samples into blocks, and PackBlock
 * appends each to one shared run of bits and notes where it starts. Read finds the block from the
 * frame number and decodes it with the same guesses. Writer and reader must therefore agree on the
 * order and width of each field.
 */
#include "platform/audio/PackedSamples.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace platform {
namespace {

/// Frames of a block, each packed on its own.
constexpr std::size_t kBlockFrames = 4096;
/// A residue whose quotient reaches this is written whole, after as many ones.
constexpr std::uint32_t kEscape = 24;
/// The largest residue of a prediction from two samples of 16 bits fits this.
constexpr int kWholeBits = 20;
// Five bits hold widths up to 31. Residues stay under 20 bits, so RemainderBits gives at most 19.
constexpr int kParameterBits = 5;
constexpr int kSampleBits = 16;

// Interleaves the signs so that small errors of either sign become small numbers: 0, -1, 1, -2
// turn into 0, 1, 2, 3.
std::uint32_t Folded(std::int32_t value) {
    return value >= 0 ? static_cast<std::uint32_t>(value) * 2
                      : static_cast<std::uint32_t>(-value) * 2 - 1;
}

std::int32_t Unfolded(std::uint32_t value) {
    return value % 2 == 0 ? static_cast<std::int32_t>(value / 2)
                          : -static_cast<std::int32_t>((value + 1) / 2);
}

/// Each sample foretold from the two before it; the first two are foretold as silence.
std::int32_t Foretold(std::int32_t last, std::int32_t beforeLast) {
    // Carries on the line through both samples: after 10 and 13 it foretells 16.
    return 2 * last - beforeLast;
}

class BitWriter {
public:
    BitWriter(std::vector<std::uint64_t>& words, std::uint64_t& count)
        : words(words), count(count) {}

    /// `width` is at most 32.
    void Write(std::uint64_t value, int width) {
        // At a word boundary, going on would push a word without advancing the count; the next
        // write would push another, and its bits would land where the reader does not look.
        if (width == 0) return;
        const int offset = static_cast<int>(count % 64);
        // Callers may pass a whole residue and have its upper bits dropped here.
        value &= (std::uint64_t{1} << width) - 1;
        if (offset == 0) words.push_back(0);
        words.back() |= value << offset;
        // Ten bits at offset 60 leave four in the old word and carry six into a new one. An exact
        // fit pushes nothing, as the next write starts its own word.
        if (offset + width > 64) words.push_back(value >> (64 - offset));
        count += static_cast<std::uint64_t>(width);
    }

    void WriteOnes(std::uint32_t count) {
        for (; count > 32; count -= 32) Write(0xffffffff, 32);
        Write((std::uint64_t{1} << count) - 1, static_cast<int>(count));
    }

private:
    std::vector<std::uint64_t>& words;
    std::uint64_t& count;
};

class BitReader {
public:
    BitReader(const std::vector<std::uint64_t>& words, std::uint64_t at) : words(words), at(at) {}

    /// `width` is at most 32.
    std::uint64_t Read(int width) {
        // The position may already be just past the last word here, so nothing may be fetched.
        if (width == 0) return 0;
        const int offset = static_cast<int>(at % 64);
        std::uint64_t value = words[at / 64] >> offset;
        if (offset + width > 64) value |= words[at / 64 + 1] << (64 - offset);
        at += static_cast<std::uint64_t>(width);
        return value & ((std::uint64_t{1} << width) - 1);
    }

    /// Reads ones up to a zero, which it passes, or up to `most` of them.
    std::uint32_t ReadOnes(std::uint32_t most) {
        std::uint32_t ones = 0;
        for (;;) {
            const int offset = static_cast<int>(at % 64);
            // The shift brings in zeros from the top, so a run cannot count beyond the end of this
            // word.
            const auto run = static_cast<std::uint32_t>(std::countr_one(words[at / 64] >> offset));
            const auto inWord = static_cast<std::uint32_t>(64 - offset);
            // A full run of `most` has no closing zero after it, so the position stops right
            // behind the last one.
            if (ones + std::min(run, inWord) >= most) {
                at += most - ones;
                return most;
            }
            if (run < inWord) {
                at += run + 1;
                return ones + run;
            }
            // The word ended in ones, so the run may go on in the next.
            ones += inWord;
            at += inWord;
        }
    }

private:
    const std::vector<std::uint64_t>& words;
    std::uint64_t at;
};

/// The residues of one channel of a block, which is a left channel or the right less the left.
std::vector<std::uint32_t> Residues(std::span<const std::int32_t> channel) {
    std::vector<std::uint32_t> residues(channel.size());
    std::int32_t last = 0, beforeLast = 0;
    for (std::size_t i = 0; i < channel.size(); ++i) {
        // A right-less-left value lies within 65535 of zero, so the error is at most 4 * 65535 =
        // 262140, which folds to 524280 and fits kWholeBits.
        residues[i] = Folded(channel[i] - Foretold(last, beforeLast));
        beforeLast = last;
        last = channel[i];
    }
    return residues;
}

/// The width of the remainder that packs these residues nearly the tightest.
int RemainderBits(std::span<const std::uint32_t> residues) {
    std::uint64_t sum = 0;
    for (const std::uint32_t residue : residues) sum += residue;
    const std::uint64_t mean = sum / std::max<std::size_t>(residues.size(), 1);
    // A mean of 100 is seven bits wide and gives 6, so a residue of 100 has quotient 1 and takes 1
    // + 1 + 6 = 8 bits. A mean of 0 would give -1 without the lower bound.
    return std::max(static_cast<int>(std::bit_width(mean)) - 1, 0);
}

}  // namespace

PackedSamples::PackedSamples(std::span<const std::int16_t> samples, int channels)
    : channels(channels), frames(samples.size() / static_cast<std::size_t>(channels)) {
    assert(channels == 1 || channels == 2);
    const std::size_t blockSamples = kBlockFrames * static_cast<std::size_t>(channels);
    for (std::size_t at = 0; at < frames * static_cast<std::size_t>(channels); at += blockSamples)
        PackBlock(samples.subspan(at, std::min(blockSamples, samples.size() - at)));
    bits.shrink_to_fit();
}

void PackedSamples::PackBlock(std::span<const std::int16_t> block) {
    // Blocks follow one another without padding, so a start may fall in the middle of a word.
    blockStarts.push_back(bitCount);
    BitWriter writer{bits, bitCount};
    const std::size_t count = block.size() / static_cast<std::size_t>(channels);
    std::vector<std::int32_t> channel(count);
    std::vector<std::int32_t> left(count);
    for (int c = 0; c < channels; ++c) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::int32_t sample =
                block[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            // Left and right are often alike, which makes their difference cheaper to pack than
            // the right channel itself.
            channel[i] = c == 0 ? sample : sample - left[i];
            if (c == 0) left[i] = sample;
        }
        const std::vector<std::uint32_t> residues = Residues(channel);
        const int width = RemainderBits(residues);
        writer.Write(static_cast<std::uint64_t>(width), kParameterBits);
        for (const std::uint32_t residue : residues) {
            const std::uint32_t quotient = residue >> width;
            // At width 6, a residue of 200 becomes three ones, a zero and the remainder 8 in six
            // bits. The escape caps the cost of a sudden jump at 24 + 20 bits.
            if (quotient >= kEscape) {
                writer.WriteOnes(kEscape);
                writer.Write(residue, kWholeBits);
            } else {
                writer.WriteOnes(quotient);
                writer.Write(0, 1);
                writer.Write(residue, width);
            }
        }
    }
}

void PackedSamples::Read(std::size_t first, std::span<std::int16_t> into) const {
    const auto width = static_cast<std::size_t>(channels);
    std::size_t frame = first;
    std::size_t written = 0;
    std::vector<std::int32_t> left;
    while (written < into.size()) {
        const std::size_t wanted = (into.size() - written) / width;
        if (frame >= frames) {
            std::fill(into.begin() + static_cast<std::ptrdiff_t>(written), into.end(), 0);
            return;
        }
        const std::size_t block = frame / kBlockFrames;
        const std::size_t blockFirst = block * kBlockFrames;
        const std::size_t count = std::min(kBlockFrames, frames - blockFirst);
        const std::size_t skip = frame - blockFirst;
        // Reading 200 frames from frame 4000 takes 96 from block 0, then 104 from the start of
        // block 1, if the sound is that long.
        const std::size_t taken = std::min(wanted, count - skip);
        BitReader reader{bits, blockStarts[block]};
        left.assign(count, 0);
        for (std::size_t c = 0; c < width; ++c) {
            const int remainderBits = static_cast<int>(reader.Read(kParameterBits));
            std::int32_t last = 0, beforeLast = 0;
            // The whole block is decoded even for a few frames: each guess needs the samples
            // before it, and the second channel starts wherever the first one's bits end.
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint32_t quotient = reader.ReadOnes(kEscape);
                const std::uint32_t residue =
                    quotient >= kEscape
                        ? static_cast<std::uint32_t>(reader.Read(kWholeBits))
                        : quotient << remainderBits |
                              static_cast<std::uint32_t>(reader.Read(remainderBits));
                const std::int32_t value = Unfolded(residue) + Foretold(last, beforeLast);
                beforeLast = last;
                last = value;
                // The right channel was packed as a difference, so the left sample decoded in the
                // first pass is added back.
                const std::int32_t sample = c == 0 ? value : value + left[i];
                if (c == 0) left[i] = value;
                if (i >= skip && i < skip + taken)
                    into[written + (i - skip) * width + c] = static_cast<std::int16_t>(sample);
            }
        }
        written += taken * width;
        frame += taken;
    }
}

}  // namespace platform
