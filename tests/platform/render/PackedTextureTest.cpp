#include <gmock/gmock.h>

#include "platform/render/PackedTexture.h"

namespace platform {
namespace {

struct UnpackedGap {
    int largest = 0;
    double mean = 0;
};

/// Over the colour channels, or over alpha alone.
UnpackedGap GapBetween(std::span<const Rgba8> a, std::span<const Rgba8> b, bool alpha) {
    UnpackedGap difference;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::array<int, 3> gaps =
            alpha ? std::array<int, 3>{a[i].a - b[i].a, 0, 0}
                  : std::array<int, 3>{a[i].r - b[i].r, a[i].g - b[i].g, a[i].b - b[i].b};
        for (const int gap : gaps) {
            difference.largest = std::max(difference.largest, std::abs(gap));
            difference.mean += std::abs(gap);
        }
    }
    difference.mean /= static_cast<double>(a.size() * (alpha ? 1 : 3));
    return difference;
}

/// How far the unpacked pixels may stray, in steps of a byte.
struct Tolerance {
    int colour = 0;
    double meanColour = 0;
    int alpha = 0;
};

struct PackedPicture {
    const char* name;
    IVec2 size;
    std::function<Rgba8(int x, int y)> paint;
    Tolerance tolerance;
};

std::uint8_t ByteOf(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Two ends and the steps between them make a line through the colours of a block: a block one
// colour or two comes back close, one whose colours spread over a plane strays further.
const PackedPicture kPackedPictures[] = {
    // Each block one colour that 5:6:5 bits cannot hold, and a glow mask of hard edges.
    {"flat blocks with a hard glow",
     {16, 8},
     [](int x, int y) {
         const int block = x / 4 + 4 * (y / 4);
         return Rgba8{ByteOf(13 + 29 * block), ByteOf(250 - 31 * block), ByteOf(77 + 17 * block),
                      static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : 255)};
     },
     {.colour = 2, .meanColour = 1, .alpha = 0}},
    {"two colours in stripes, soft glow",
     {8, 8},
     [](int x, int y) {
         return x % 2 == 0 ? Rgba8{200, 40, 40, ByteOf(30 * y)}
                           : Rgba8{40, 40, 200, ByteOf(30 * y)};
     },
     {.colour = 5, .meanColour = 2.5, .alpha = 7}},
    {"a ramp over a plane of colours, its glow ramping the other way",
     {64, 32},
     [](int x, int y) {
         return Rgba8{ByteOf(4 * x), ByteOf(8 * y), ByteOf(255 - 2 * x - 3 * y),
                      ByteOf(255 - 4 * x)};
     },
     {.colour = 12, .meanColour = 3, .alpha = 3}},
    // The blocks at the edges repeat the last pixels, which a misplaced pixel would spoil.
    {"a ramp of a size no block fits",
     {13, 7},
     [](int x, int y) {
         const int along = x + 2 * y;
         return Rgba8{ByteOf(3 * along), ByteOf(200 - 2 * along), ByteOf(40 + along),
                      ByteOf(3 * along)};
     },
     {.colour = 8, .meanColour = 3, .alpha = 3}},
};

TEST(PackedTextureTest, PicturesComeBackCloseToWhatWasPainted) {
    for (const PackedPicture& picture : kPackedPictures) {
        SCOPED_TRACE(picture.name);
        std::vector<Rgba8> pixels;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) pixels.push_back(picture.paint(x, y));
        }
        const PackedTexture packed = PackedTexture::Pack(picture.size, pixels, false);
        ASSERT_EQ(packed.levels.size(), 1u);
        const IVec2 blocks = (picture.size + 3) / 4;
        EXPECT_FALSE(packed.opaque);
        EXPECT_EQ(packed.levels[0].size(), blocks.x * blocks.y * PackedTexture::kBlockBytes);
        const std::vector<Rgba8> back = packed.Unpack(0);
        ASSERT_EQ(back.size(), pixels.size());
        const UnpackedGap colour = GapBetween(pixels, back, false);
        EXPECT_LE(colour.largest, picture.tolerance.colour);
        EXPECT_LE(colour.mean, picture.tolerance.meanColour);
        EXPECT_LE(GapBetween(pixels, back, true).largest, picture.tolerance.alpha);
    }
}

TEST(PackedTextureTest, MipmapsAverageEachLevelDownToOnePixel) {
    // Left half red and lit, right half blue and dark.
    const IVec2 size{8, 2};
    std::vector<Rgba8> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            pixels.push_back(x < 4 ? Rgba8{240, 0, 0, 0} : Rgba8{0, 0, 240, 255});
        }
    }
    const PackedTexture packed = PackedTexture::Pack(size, pixels, true);
    ASSERT_EQ(packed.levels.size(), 4u);
    EXPECT_EQ(packed.LevelSize(1), (IVec2{4, 1}));
    EXPECT_EQ(packed.LevelSize(3), (IVec2{1, 1}));

    const std::vector<Rgba8> halves = packed.Unpack(2);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_LE(GapBetween(halves, std::vector{pixels[0], pixels[7]}, false).largest, 4);
    EXPECT_EQ(halves[0].a, 0);
    EXPECT_EQ(halves[1].a, 255);

    const Rgba8 whole = packed.Unpack(3)[0];
    EXPECT_NEAR(whole.r, 120, 4);
    EXPECT_NEAR(whole.b, 120, 4);
    EXPECT_NEAR(whole.a, 128, 1);
}

TEST(PackedTextureTest, AnOpaquePictureKeepsOnlyItsColour) {
    // Two colours in stripes across blocks of a size that no block fits.
    const IVec2 size{10, 6};
    std::vector<Rgba8> pixels;
    for (int i = 0; i < size.x * size.y; ++i) {
        pixels.push_back(i % size.x < 5 ? Rgba8{200, 40, 40, 255} : Rgba8{30, 90, 210, 255});
    }
    const PackedTexture packed = PackedTexture::Pack(size, pixels, true);
    ASSERT_TRUE(packed.opaque);
    ASSERT_EQ(packed.levels.size(), 4u);
    for (int level = 0; level < 4; ++level) {
        const IVec2 blocks = (packed.LevelSize(level) + 3) / 4;
        EXPECT_EQ(packed.levels[level].size(),
                  blocks.x * blocks.y * PackedTexture::kOpaqueBlockBytes);
    }
    const std::vector<Rgba8> back = packed.Unpack(0);
    EXPECT_LE(GapBetween(pixels, back, false).largest, 5);
    EXPECT_TRUE(std::ranges::all_of(back, [](Rgba8 pixel) { return pixel.a == 255; }));

    // A single pixel that lets any light through keeps the alpha of every block.
    pixels.back().a = 254;
    const PackedTexture seeThrough = PackedTexture::Pack(size, pixels, false);
    EXPECT_FALSE(seeThrough.opaque);
    EXPECT_EQ(seeThrough.levels[0].size(), 3u * 2 * PackedTexture::kBlockBytes);
    EXPECT_EQ(seeThrough.Unpack(0).back().a, 254);
}

}  // namespace
}  // namespace platform
