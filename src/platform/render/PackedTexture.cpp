/*
 * Packs pixels into the 4×4 blocks that graphics cards know as BC1 when opaque and BC3 otherwise,
 * and unpacks them again. Pack halves the picture level by level, PackLevel shares the rows of
 * blocks among threads, and PackBlock fits alpha and colour apart and writes both low byte first.
 * The fitting and Unpack build their steps with the same two palette functions, so an error
 * measured while packing is the one that unpacking shows. The pixel order within a block, row by
 * row from the lowest bits, must agree on both sides.
 */
#include "platform/render/PackedTexture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/core/Parallel.h"

namespace platform {
namespace {

constexpr int kBlockSide = PackedTexture::kBlockPixels;
constexpr int kBlockArea = kBlockSide * kBlockSide;
/// Rounds of fitting the two ends of a block's colours to what its pixels choose.
constexpr int kColourFittings = 3;
/// Enough to find the main direction of sixteen colours.
constexpr int kAxisIterations = 8;

using BlockPixels = std::array<Rgba8, kBlockArea>;

struct Rgb565 {
    int r = 0;
    int g = 0;
    int b = 0;

    // Red takes the top five bits, green the middle six and blue the low five, so full red alone
    // is 0xF800. Each channel must already be in range, or it would spill into its neighbour.
    std::uint16_t Bits() const { return static_cast<std::uint16_t>(r << 11 | g << 5 | b); }
    static Rgb565 FromBits(int bits) { return {bits >> 11 & 31, bits >> 5 & 63, bits & 31}; }
    /// In bytes, as the card widens it.
    std::array<int, 3> Wide() const { return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2}; }
};

using Palette = std::array<std::array<int, 3>, 4>;

/// The four colours of a block, the two steps weighted two to one.
Palette ColourPalette(Rgb565 first, Rgb565 second) {
    const auto a = first.Wide();
    const auto b = second.Wide();
    Palette palette{a, b};
    for (int channel = 0; channel < 3; ++channel) {
        // Whole-number division rounds down: ends of 0 and 255 give 85 and 170. Swapping the ends
        // swaps these two entries exactly, which OrderEnds relies on.
        palette[2][channel] = (2 * a[channel] + b[channel]) / 3;
        palette[3][channel] = (a[channel] + 2 * b[channel]) / 3;
    }
    return palette;
}

using AlphaPalette = std::array<int, 8>;

/// With the first end above the second, six steps between them; otherwise four, then 0 and 255.
AlphaPalette AlphaSteps(int first, int second) {
    AlphaPalette palette{first, second};
    if (first > second) {
        // The weights add up to 7, from 6 and 1 down to 1 and 6: ends of 255 and 0 give 218, 182,
        // 145, 109, 72 and 36.
        for (int i = 2; i < 8; ++i) palette[i] = (first * (8 - i) + second * (i - 1)) / 7;
    } else {
        for (int i = 2; i < 6; ++i) palette[i] = (first * (6 - i) + second * (i - 1)) / 5;
        palette[6] = 0;
        palette[7] = 255;
    }
    return palette;
}

// Two alpha ends, three bits a pixel saying which step it takes, and the sum of the squared
// differences. The order of the ends is part of the result, as it selects the form of the palette.
struct AlphaFit {
    int first = 0;
    int second = 0;
    std::uint64_t indices = 0;
    int error = std::numeric_limits<int>::max();
};

// Gives each pixel its nearest step for fixed ends, the lower index winning a tie. The caller
// picks the form by the order in which it passes the ends.
AlphaFit FitAlphaTo(const BlockPixels& pixels, int first, int second) {
    const AlphaPalette palette = AlphaSteps(first, second);
    AlphaFit fit{first, second, 0, 0};
    for (int p = 0; p < kBlockArea; ++p) {
        int best = 0;
        int bestError = std::numeric_limits<int>::max();
        for (int i = 0; i < 8; ++i) {
            const int difference = palette[i] - pixels[p].a;
            if (difference * difference < bestError) {
                bestError = difference * difference;
                best = i;
            }
        }
        // Pixel 5 fills bits 15 to 17, and sixteen pixels fill 48 bits. The cast comes before the
        // shift because an int is too narrow for it.
        fit.indices |= static_cast<std::uint64_t>(best) << (3 * p);
        fit.error += bestError;
    }
    return fit;
}

/// Glow masks are mostly fully on or off with soft edges, which the form with 0 and 255 of its
/// own keeps exactly, so both forms are tried.
AlphaFit FitAlpha(const BlockPixels& pixels) {
    int low = 255;
    int high = 0;
    int innerLow = 255;
    int innerHigh = 0;
    for (const Rgba8 pixel : pixels) {
        low = std::min<int>(low, pixel.a);
        high = std::max<int>(high, pixel.a);
        // Fully clear and fully solid pixels have entries of their own in the second form, so they
        // need not stretch its ends.
        if (pixel.a == 0 || pixel.a == 255) continue;
        innerLow = std::min<int>(innerLow, pixel.a);
        innerHigh = std::max<int>(innerHigh, pixel.a);
    }
    // One alpha all over: index 0 reads the first end, which is exact.
    if (low == high) return {low, low, 0, 0};
    AlphaFit best = FitAlphaTo(pixels, high, low);
    // With only 0 and 255 in the block the inner range is still upside down, at 255 and 0. Making
    // both ends equal keeps the call below in the second form, which needs a first end no greater
    // than the second.
    if (innerLow > innerHigh) innerLow = innerHigh = low == 0 ? high : low;
    // Alphas of 0, 100, 120 and 255 show the gain: the first form puts both 100 and 120 on 109, an
    // error of 81 + 121 = 202, while ends of 100 and 120 here leave none.
    const AlphaFit apart = FitAlphaTo(pixels, innerLow, innerHigh);
    return apart.error < best.error ? apart : best;
}

// The two ends of a single channel, in its own 5 or 6 bits.
struct Match {
    int first = 0;
    int second = 0;
};

/// For each byte, the two ends of `bits` bits whose nearer step comes closest to it, so that a
/// flat colour is kept to within a step of a byte.
std::array<Match, 256> StepMatches(int bits) {
    const int top = (1 << bits) - 1;
    const auto widen = [bits](int value) {
        return bits == 5 ? (value << 3 | value >> 2) : (value << 2 | value >> 4);
    };
    std::array<Match, 256> matches{};
    for (int value = 0; value < 256; ++value) {
        int bestError = std::numeric_limits<int>::max();
        for (int first = 0; first <= top; ++first) {
            for (int second = 0; second <= top; ++second) {
                // Must round just as entry 2 of ColourPalette does, or the table would promise
                // steps that the block does not give.
                const int step = (2 * widen(first) + widen(second)) / 3;
                // The ends differ by 63 at most, so the factor of 256 puts closeness first and
                // lets the distance between the ends settle ties only: an exact step with ends 60
                // apart scores 60 and beats a step one off with equal ends, at 256.
                const int error = std::abs(step - value) * 256 + std::abs(first - second);
                if (error >= bestError) continue;
                bestError = error;
                matches[value] = {first, second};
            }
        }
    }
    return matches;
}

// Two colour ends with two bits a pixel. The error starts at the greatest int, so the first fit
// that FitEnds measures replaces it.
struct ColourFit {
    Rgb565 first;
    Rgb565 second;
    std::uint32_t indices = 0;
    int error = std::numeric_limits<int>::max();
};

// Gives each pixel the nearest of the four colours by squared distance, with the three channels
// weighted alike and alpha left out. The lower index wins a tie.
ColourFit ChooseIndices(const BlockPixels& pixels, Rgb565 first, Rgb565 second) {
    const Palette palette = ColourPalette(first, second);
    ColourFit fit{first, second, 0, 0};
    for (int p = 0; p < kBlockArea; ++p) {
        const std::array<int, 3> pixel{pixels[p].r, pixels[p].g, pixels[p].b};
        int best = 0;
        int bestError = std::numeric_limits<int>::max();
        for (int i = 0; i < 4; ++i) {
            int error = 0;
            for (int channel = 0; channel < 3; ++channel) {
                const int difference = palette[i][channel] - pixel[channel];
                error += difference * difference;
            }
            if (error < bestError) {
                bestError = error;
                best = i;
            }
        }
        // Pixel p sits in bits 2p and 2p + 1, so the sixteen fill the word.
        fit.indices |= static_cast<std::uint32_t>(best) << (2 * p);
        fit.error += bestError;
    }
    return fit;
}

// Takes bytes to the nearest 5:6:5 steps: 128 becomes 16 of 31 in red and blue, and 32 of 63 in
// green. The clamp is needed because the first ends from FitColours may lie outside 0 to 255.
Rgb565 Rounded(Vec3 colour) {
    const auto to = [](float value, int top) {
        return std::clamp(static_cast<int>(std::lround(value / 255.0f * top)), 0, top);
    };
    return {to(colour.r, 31), to(colour.g, 63), to(colour.b, 31)};
}

// Looks each channel up on its own, since the ends of one do not affect another.
ColourFit FitFlatColour(Rgba8 colour) {
    // Made on the first call and then shared; the language lets one thread build a static while
    // others wait, which matters as blocks are packed in parallel. The six-bit table alone tries
    // 256 × 64 × 64 pairs, about a million.
    static const std::array<Match, 256> fives = StepMatches(5);
    static const std::array<Match, 256> sixes = StepMatches(6);
    const Rgb565 first{fives[colour.r].first, sixes[colour.g].first, fives[colour.b].first};
    const Rgb565 second{fives[colour.r].second, sixes[colour.g].second, fives[colour.b].second};
    // Every pixel takes the step two thirds of the way to the first end.
    return {first, second, 0xAAAAAAAAu, 0};
}

Vec3 WideOf(Rgba8 pixel) {
    return {pixel.r, pixel.g, pixel.b};
}

/// Moves the two ends to where they best serve the steps that the pixels chose, by least
/// squares, and keeps the best fit met on the way in `best`.
void FitEnds(const BlockPixels& pixels, Vec3 ends[2], ColourFit& best) {
    // In the order of ColourPalette's entries: the first end, the second, then the steps nearer to
    // each.
    constexpr std::array<float, 4> kShareOfFirst{1, 0, 2.0f / 3, 1.0f / 3};
    for (int round = 0; round < kColourFittings; ++round) {
        const ColourFit fit = ChooseIndices(pixels, Rounded(ends[0]), Rounded(ends[1]));
        // A round can come out worse than the one before, because the ends are rounded to few
        // bits, so the best is kept apart from the latest.
        if (fit.error < best.error) best = fit;
        if (fit.error == 0) break;
        // Sums for the two equations aa·A + ab·B = towardsA and ab·A + bb·B = towardsB, whose
        // solution gives the ends A and B with the least squared error for these indices.
        float aa = 0;
        float ab = 0;
        float bb = 0;
        Vec3 towardsA{0};
        Vec3 towardsB{0};
        for (int p = 0; p < kBlockArea; ++p) {
            const float a = kShareOfFirst[fit.indices >> (2 * p) & 3];
            const float b = 1 - a;
            const Vec3 pixel = WideOf(pixels[p]);
            aa += a * a;
            ab += a * b;
            bb += b * b;
            towardsA += a * pixel;
            towardsB += b * pixel;
        }
        const float determinant = aa * bb - ab * ab;
        // Nought when all the pixels chose the same step: index 0 throughout gives aa = 16 and ab
        // = bb = 0. One step cannot fix two ends, and the division would fail.
        if (std::abs(determinant) < 1e-6f) break;
        // Solves the pair by determinants. Eight pixels of 200 on the first end and eight of 40 on
        // the second give aa = bb = 8, ab = 0 and a determinant of 64, so the ends are 1600 × 8 /
        // 64 = 200 and 320 × 8 / 64 = 40.
        ends[0] = glm::clamp((towardsA * bb - towardsB * ab) / determinant, 0.0f, 255.0f);
        ends[1] = glm::clamp((towardsB * aa - towardsA * ab) / determinant, 0.0f, 255.0f);
    }
}

/// The ends along the line that the colours spread most along, then fitted again.
ColourFit FitColours(const BlockPixels& pixels) {
    Vec3 mean{0};
    for (const Rgba8 pixel : pixels) mean += Vec3{pixel.r, pixel.g, pixel.b};
    mean /= float{kBlockArea};
    // How the channels vary together, summed over the block. It is symmetric, so a column serves
    // as a row.
    glm::mat3 spread{0};
    for (const Rgba8 pixel : pixels) {
        const Vec3 offset = Vec3{pixel.r, pixel.g, pixel.b} - mean;
        spread += glm::outerProduct(offset, offset);
    }
    // The spread along the channel that varies most starts the search, as it cannot be nought
    // where the colours differ at all.
    const int widest = spread[0][0] >= spread[1][1] && spread[0][0] >= spread[2][2] ? 0
                       : spread[1][1] >= spread[2][2]                               ? 1
                                                                                    : 2;
    // Blocks of one colour whose alpha varies come here, as PackBlock counts alpha when it looks
    // for flat ones. One pixel a single step off already gives 0.94, so the limit catches only
    // rounding.
    if (spread[widest][widest] < 1e-3f) return FitFlatColour(pixels[0]);
    Vec3 axis = spread[widest];
    for (int i = 0; i < kAxisIterations; ++i) {
        // Each product turns the axis further towards the direction of greatest spread. Scaling it
        // back to length 1 keeps repeated products within a float's range.
        axis = spread * axis;
        const float length = glm::length(axis);
        if (length < 1e-9f) break;
        axis /= length;
    }
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const Rgba8 pixel : pixels) {
        // Distance along the axis from the mean; the outermost two pixels set the starting ends.
        // The axis may point either way, so which end is greater is left to OrderEnds.
        const float along = glm::dot(Vec3{pixel.r, pixel.g, pixel.b} - mean, axis);
        lowest = std::min(lowest, along);
        highest = std::max(highest, along);
    }
    Vec3 ends[2] = {mean + axis * highest, mean + axis * lowest};

    ColourFit best;
    FitEnds(pixels, ends, best);
    return best;
}

/// Puts the greater end first, so that every card reads the block with four colours.
void OrderEnds(ColourFit& fit) {
    const std::uint16_t first = fit.first.Bits();
    const std::uint16_t second = fit.second.Bits();
    if (first > second) return;
    if (first == second) {
        // Equal ends make a card read an opaque block in the form where index 3 is black. Index 0
        // is the first end in either form, and here all four colours are the same anyway.
        fit.indices = 0;
        return;
    }
    std::swap(fit.first, fit.second);
    // Swaps 0 with 1 and 2 with 3: the low bit of each index flips.
    fit.indices ^= 0x55555555u;
}

// Writes the low byte first whatever the machine's own order: 0xF800 becomes 00 F8.
void WriteLittle(std::uint8_t* out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t ReadLittle(const std::uint8_t* in, int bytes) {
    std::uint64_t value = 0;
    // Widened before the shift, which reaches 40 bits for the six bytes of alpha indices.
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

/// The alpha's 8 bytes come first, unless the block is opaque.
void PackBlock(const BlockPixels& pixels, bool opaque, std::uint8_t* out) {
    // Compares alpha too, so that a flat block can skip both fits.
    const bool flat = std::ranges::all_of(pixels, [&](Rgba8 pixel) { return pixel == pixels[0]; });
    if (!opaque) {
        const AlphaFit alpha = flat ? AlphaFit{pixels[0].a, pixels[0].a, 0, 0} : FitAlpha(pixels);
        out[0] = static_cast<std::uint8_t>(alpha.first);
        out[1] = static_cast<std::uint8_t>(alpha.second);
        WriteLittle(out + 2, alpha.indices, 6);
        out += 8;
    }
    ColourFit colour = flat ? FitFlatColour(pixels[0]) : FitColours(pixels);
    // Must run before anything is written, as it may change the ends and the indices together.
    OrderEnds(colour);
    WriteLittle(out, colour.first.Bits(), 2);
    WriteLittle(out + 2, colour.second.Bits(), 2);
    WriteLittle(out + 4, colour.indices, 4);
}

IVec2 BlocksOf(IVec2 size) {
    // Rounds up, so a part block counts: 4 pixels need one block and 5 need two.
    return (size + kBlockSide - 1) / kBlockSide;
}

std::vector<std::uint8_t> PackLevel(IVec2 size, std::span<const Rgba8> pixels, bool opaque) {
    const IVec2 blocks = BlocksOf(size);
    const int blockBytes = opaque ? PackedTexture::kOpaqueBlockBytes : PackedTexture::kBlockBytes;
    std::vector<std::uint8_t> packed(blocks.x * blocks.y * blockBytes);
    // Rows can be packed at once because the output has its full size beforehand, each row writes
    // only its own stretch of it, and the block is local to the row.
    ParallelFor(blocks.y, [&](int row) {
        BlockPixels block;
        for (int column = 0; column < blocks.x; ++column) {
            // A block past the edge repeats the last pixels.
            for (int p = 0; p < kBlockArea; ++p) {
                const int x = std::min(column * kBlockSide + p % kBlockSide, size.x - 1);
                const int y = std::min(row * kBlockSide + p / kBlockSide, size.y - 1);
                block[p] = pixels[y * size.x + x];
            }
            PackBlock(block, opaque, &packed[(row * blocks.x + column) * blockBytes]);
        }
    });
    return packed;
}

IVec2 Halved(IVec2 size) {
    // Stops each side at one pixel on its own, so 8×1 goes to 4×1, 2×1 and 1×1.
    return glm::max(size / 2, IVec2{1});
}

std::vector<Rgba8> Averaged(IVec2 size, std::span<const Rgba8> pixels) {
    const IVec2 half = Halved(size);
    std::vector<Rgba8> smaller(half.x * half.y);
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            std::array<int, 4> sum{};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    // The clamp acts only where a side is one pixel long: that row or column is
                    // then counted twice and the division by four still holds.
                    const Rgba8 pixel = pixels[std::min(2 * y + dy, size.y - 1) * size.x +
                                               std::min(2 * x + dx, size.x - 1)];
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                    sum[3] += pixel.a;
                }
            }
            const auto average = [](int total) {
                // Adding 2 rounds to the nearest: a total of 2 gives 1, and four times 255 still
                // gives 255, which keeps opaque levels opaque.
                return static_cast<std::uint8_t>((total + 2) / 4);
            };
            smaller[y * half.x + x] = {average(sum[0]), average(sum[1]), average(sum[2]),
                                       average(sum[3])};
        }
    }
    return smaller;
}

}  // namespace

PackedTexture PackedTexture::Pack(IVec2 size, std::span<const Rgba8> pixels, bool mipmaps) {
    // Averages of opaque pixels are opaque, so the mipmaps need no alpha either.
    PackedTexture packed{.size = size, .opaque = std::ranges::all_of(pixels, [](Rgba8 pixel) {
                                           return pixel.a == 255;
                                       })};
    // One level for each halving down to a single pixel: a longer side of 300 gives 9, namely 300,
    // 150, 75, 37, 18, 9, 4, 2 and 1.
    const int count = mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    packed.levels.push_back(PackLevel(size, pixels, packed.opaque));
    std::vector<Rgba8> level;
    for (int i = 1; i < count; ++i) {
        // The first round reads the caller's pixels without copying them. Later rounds read the
        // old level, which is replaced only once the new one is complete; size must still be the
        // old one here.
        level = Averaged(size, i == 1 ? pixels : std::span<const Rgba8>{level});
        size = Halved(size);
        packed.levels.push_back(PackLevel(size, level, packed.opaque));
    }
    return packed;
}

IVec2 PackedTexture::LevelSize(int level) const {
    // Shifting agrees with halving again and again: 13 goes to 6 and 3, and 13 >> 2 is 3.
    return glm::max(size >> level, IVec2{1});
}

std::vector<Rgba8> PackedTexture::Unpack(int level) const {
    const IVec2 levelSize = LevelSize(level);
    const IVec2 blocks = BlocksOf(levelSize);
    std::vector<Rgba8> pixels(levelSize.x * levelSize.y);
    for (int row = 0; row < blocks.y; ++row) {
        for (int column = 0; column < blocks.x; ++column) {
            // The level must be one that was packed, as the index is not checked.
            const std::uint8_t* block = &levels[level][(row * blocks.x + column) * BlockBytes()];
            // An opaque block reads as one whose alpha ends are both 255.
            const AlphaPalette alphas =
                opaque ? AlphaSteps(255, 255) : AlphaSteps(block[0], block[1]);
            const std::uint64_t alphaIndices = opaque ? 0 : ReadLittle(block + 2, 6);
            const std::uint8_t* colourBytes = opaque ? block : block + 8;
            const Palette colours =
                ColourPalette(Rgb565::FromBits(static_cast<int>(ReadLittle(colourBytes, 2))),
                              Rgb565::FromBits(static_cast<int>(ReadLittle(colourBytes + 2, 2))));
            // Read as four colours whatever the order of the ends, which matches what OrderEnds
            // leaves in the block.
            const std::uint64_t colourIndices = ReadLittle(colourBytes + 4, 4);
            for (int p = 0; p < kBlockArea; ++p) {
                const int x = column * kBlockSide + p % kBlockSide;
                const int y = row * kBlockSide + p / kBlockSide;
                // Drops the repeated pixels that filled up a block past the edge: in a level 5
                // wide the second block gives only its first column.
                if (x >= levelSize.x || y >= levelSize.y) continue;
                const auto& colour = colours[colourIndices >> (2 * p) & 3];
                pixels[y * levelSize.x + x] = {
                    static_cast<std::uint8_t>(colour[0]), static_cast<std::uint8_t>(colour[1]),
                    static_cast<std::uint8_t>(colour[2]),
                    static_cast<std::uint8_t>(alphas[alphaIndices >> (3 * p) & 7])};
            }
        }
    }
    return pixels;
}

}  // namespace platform
