#include "platform/audio/PackedSamples.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

namespace platform {
namespace {

/// Frames of a block, each packed on its own.
constexpr std::size_t kBlockFrames = 4096;
/// A block's residues are coded in so many stretches, each with a remainder of its own width.
constexpr std::size_t kStretches = 16;
/// A residue whose quotient reaches this is written whole, after as many ones.
constexpr std::uint32_t kEscape = 24;
/// The largest residue, of a difference of two channels foretold from four samples, fits this.
constexpr int kWholeBits = 23;
constexpr int kParameterBits = 5;
constexpr int kPairBits = 2;
constexpr int kOrderBits = 3;
constexpr int kHighestOrder = 4;

/// 0, -1, 1, -2, 2... as 0, 1, 2, 3, 4...
std::uint32_t Folded(std::int32_t value) {
    return static_cast<std::uint32_t>(value) << 1 ^ static_cast<std::uint32_t>(value >> 31);
}

std::int32_t Unfolded(std::uint32_t value) {
    return value % 2 == 0 ? static_cast<std::int32_t>(value / 2)
                          : -static_cast<std::int32_t>((value + 1) / 2);
}

/// Each sample foretold from the `order` before it, along the polynomial through them; those
/// before the block are taken as silence.
std::int32_t Foretold(std::span<const std::int32_t> channel, std::size_t at, int order) {
    const auto before = [&](std::size_t back) { return at >= back ? channel[at - back] : 0; };
    switch (order) {
        case 1: return before(1);
        case 2: return 2 * before(1) - before(2);
        case 3: return 3 * before(1) - 3 * before(2) + before(3);
        case 4: return 4 * before(1) - 6 * before(2) + 4 * before(3) - before(4);
        default: return 0;
    }
}

/// How two channels are held: each the other's difference, or the middle of the two.
enum class Pair { LeftRight, LeftSide, RightSide, MiddleSide };

class BitWriter {
public:
    BitWriter(std::vector<std::uint64_t>& words, std::uint64_t& count)
        : words(words), count(count) {}

    /// `width` is at most 32.
    void Write(std::uint64_t value, int width) {
        if (width == 0) return;
        const int offset = static_cast<int>(count % 64);
        value &= (std::uint64_t{1} << width) - 1;
        if (offset == 0) words.push_back(0);
        words.back() |= value << offset;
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
            const auto run = static_cast<std::uint32_t>(std::countr_one(words[at / 64] >> offset));
            const auto inWord = static_cast<std::uint32_t>(64 - offset);
            if (ones + std::min(run, inWord) >= most) {
                at += most - ones;
                return most;
            }
            if (run < inWord) {
                at += run + 1;
                return ones + run;
            }
            ones += inWord;
            at += inWord;
        }
    }

private:
    const std::vector<std::uint64_t>& words;
    std::uint64_t at;
};

/// About how many bits residues of this sum take, coded with one width of remainder.
std::uint64_t CostOf(std::uint64_t sum, std::size_t count) {
    const std::uint64_t mean = sum / std::max<std::size_t>(count, 1);
    const int width = std::max(static_cast<int>(std::bit_width(mean)) - 1, 0);
    return count * static_cast<std::uint64_t>(width + 1) + (sum >> width);
}

/// The order whose residues take the fewest bits, and about how many they take.
std::pair<int, std::uint64_t> BestOrder(std::span<const std::int32_t> channel) {
    // The residue of each order is the difference of the next lower order's from its last.
    std::array<std::uint64_t, kHighestOrder + 1> costs{};
    std::array<std::int32_t, kHighestOrder + 1> last{};
    for (const std::int32_t sample : channel) {
        std::int32_t residue = sample;
        for (int order = 0; order <= kHighestOrder; ++order) {
            costs[order] += Folded(residue);
            const std::int32_t lower = residue;
            residue -= last[order];
            last[order] = lower;
        }
    }
    for (std::uint64_t& cost : costs) cost = CostOf(cost, channel.size());
    const auto best = std::ranges::min_element(costs);
    return {static_cast<int>(best - costs.begin()), *best};
}

/// The width of the remainder that packs these residues nearly the tightest.
int RemainderBits(std::span<const std::uint32_t> residues) {
    std::uint64_t sum = 0;
    for (const std::uint32_t residue : residues) sum += residue;
    const std::uint64_t mean = sum / std::max<std::size_t>(residues.size(), 1);
    return std::max(static_cast<int>(std::bit_width(mean)) - 1, 0);
}

std::size_t StretchFrames(std::size_t count) {
    return (count + kStretches - 1) / kStretches;
}

void WriteChannel(BitWriter& writer, std::span<const std::int32_t> channel, int order) {
    writer.Write(static_cast<std::uint64_t>(order), kOrderBits);
    std::vector<std::int32_t> differences(channel.begin(), channel.end());
    for (int step = 0; step < order; ++step) {
        for (std::size_t i = differences.size(); i-- > 1;) differences[i] -= differences[i - 1];
    }
    std::vector<std::uint32_t> residues(channel.size());
    std::ranges::transform(differences, residues.begin(), Folded);
    const std::size_t stretch = StretchFrames(channel.size());
    for (std::size_t first = 0; first < residues.size(); first += stretch) {
        const auto part =
            std::span{residues}.subspan(first, std::min(stretch, residues.size() - first));
        const int width = RemainderBits(part);
        writer.Write(static_cast<std::uint64_t>(width), kParameterBits);
        for (const std::uint32_t residue : part) {
            const std::uint32_t quotient = residue >> width;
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

void ReadChannel(BitReader& reader, std::span<std::int32_t> channel) {
    const int order = static_cast<int>(reader.Read(kOrderBits));
    const std::size_t stretch = StretchFrames(channel.size());
    int width = 0;
    for (std::size_t i = 0; i < channel.size(); ++i) {
        if (i % stretch == 0) width = static_cast<int>(reader.Read(kParameterBits));
        const std::uint32_t quotient = reader.ReadOnes(kEscape);
        const std::uint32_t residue =
            quotient >= kEscape
                ? static_cast<std::uint32_t>(reader.Read(kWholeBits))
                : quotient << width | static_cast<std::uint32_t>(reader.Read(width));
        channel[i] = Unfolded(residue) + Foretold(channel, i, order);
    }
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
    blockStarts.push_back(bitCount);
    BitWriter writer{bits, bitCount};
    const std::size_t count = block.size() / static_cast<std::size_t>(channels);
    if (channels == 1) {
        const std::vector<std::int32_t> mono(block.begin(), block.end());
        WriteChannel(writer, mono, BestOrder(mono).first);
        return;
    }
    std::vector<std::int32_t> left(count), right(count), side(count), middle(count);
    for (std::size_t i = 0; i < count; ++i) {
        left[i] = block[2 * i];
        right[i] = block[2 * i + 1];
        side[i] = right[i] - left[i];
        middle[i] = (left[i] + right[i]) >> 1;
    }
    const auto [leftOrder, leftCost] = BestOrder(left);
    const auto [rightOrder, rightCost] = BestOrder(right);
    const auto [sideOrder, sideCost] = BestOrder(side);
    const auto [middleOrder, middleCost] = BestOrder(middle);
    const std::array<std::uint64_t, 4> costs{leftCost + rightCost, leftCost + sideCost,
                                             rightCost + sideCost, middleCost + sideCost};
    const auto pair = static_cast<Pair>(std::ranges::min_element(costs) - costs.begin());
    writer.Write(static_cast<std::uint64_t>(pair), kPairBits);
    switch (pair) {
        case Pair::LeftRight:
            WriteChannel(writer, left, leftOrder);
            WriteChannel(writer, right, rightOrder);
            break;
        case Pair::LeftSide:
            WriteChannel(writer, left, leftOrder);
            WriteChannel(writer, side, sideOrder);
            break;
        case Pair::RightSide:
            WriteChannel(writer, right, rightOrder);
            WriteChannel(writer, side, sideOrder);
            break;
        case Pair::MiddleSide:
            WriteChannel(writer, middle, middleOrder);
            WriteChannel(writer, side, sideOrder);
            break;
    }
}

void PackedSamples::Read(std::size_t first, std::span<std::int16_t> into) const {
    const auto width = static_cast<std::size_t>(channels);
    std::size_t frame = first;
    std::size_t written = 0;
    std::vector<std::int32_t> one, other;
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
        const std::size_t taken = std::min(wanted, count - skip);
        BitReader reader{bits, blockStarts[block]};
        one.resize(count);
        other.resize(count);
        const auto pair =
            channels == 1 ? Pair::LeftRight : static_cast<Pair>(reader.Read(kPairBits));
        ReadChannel(reader, one);
        if (channels == 2) ReadChannel(reader, other);
        for (std::size_t i = skip; i < skip + taken; ++i) {
            std::int32_t left = one[i], right = 0;
            if (channels == 2) {
                switch (pair) {
                    case Pair::LeftRight: right = other[i]; break;
                    case Pair::LeftSide: right = left + other[i]; break;
                    case Pair::RightSide:
                        right = one[i];
                        left = right - other[i];
                        break;
                    case Pair::MiddleSide: {
                        // The middle lost the lowest bit of the sum, which the side still has.
                        const std::int32_t sum = one[i] * 2 + (other[i] & 1);
                        left = (sum - other[i]) / 2;
                        right = (sum + other[i]) / 2;
                        break;
                    }
                }
            }
            std::int16_t* out = &into[written + (i - skip) * width];
            out[0] = static_cast<std::int16_t>(left);
            if (channels == 2) out[1] = static_cast<std::int16_t>(right);
        }
        written += taken * width;
        frame += taken;
    }
}

}  // namespace platform
