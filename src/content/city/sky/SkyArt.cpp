/*
 * Models everything in the sky as meshes round an eye at the origin and paints the textures they
 * need. Flat things are cards or discs at the dome's radius, while the dome's colours come from
 * SkyColorsAt, laid out over time in one texture. The random generators have fixed seeds, so
 * clouds and stars do not differ from run to run. MakeSkyArt gathers the results, and SharedSkyArt
 * keeps one set for the whole program.
 */
#include "content/city/sky/SkyArt.h"

#include "content/art/MeshBuilder.h"
#include "content/city/sky/SkyColors.h"
#include "platform/render/Painter.h"

namespace content::city {
namespace {

constexpr float kRadius = 100;
/// The dome's column at noon. Midnight lies half the texture further on.
constexpr float kNoonColumn = 0.25f;
constexpr IVec2 kCloudCell{256, 128};
constexpr IVec2 kCloudGrid{2, 4};

/// The frame whose -z points at this place in the sky.
Quat Towards(float elevation, float heading) {
    return Euler(elevation, heading, 0);
}

void AddCard(MeshBuilder& builder, Quat towards, Vec2 half) {
    builder.Push(Vec3{0}, towards)
        .Quad({half.x, -half.y, -kRadius}, {half.x, half.y, -kRadius}, {-half.x, half.y, -kRadius},
              {-half.x, -half.y, -kRadius})
        .Pop();
}

MeshPtr Dome() {
    MeshBuilder builder;
    builder.Ellipsoid(Vec3{0}, Vec3{kRadius}, 20, 12);
    for (Vertex& vertex : builder.Draft().vertices) {
        // One u for the whole dome means that it shows a single column, one moment of the day. The
        // v is the sine of the elevation, so 30 degrees up lies at half the texture's height.
        vertex.uv = {kNoonColumn, vertex.position.y / kRadius};
    }
    return builder.Finish();
}

TexturePtr Gradient() {
    constexpr IVec2 kSize{256, 128};
    constexpr float kLowHeight = 0.17f;
    Texture texture{
        .size = kSize, .pixels = std::vector<Rgba8>(kSize.x * kSize.y), .mipmaps = false};
    for (int x = 0; x < kSize.x; ++x) {
        // Lateness runs from about -0.5 to 1.5 here: column 64 is noon and column 192 midnight.
        // The quarters outside that range come out as plain day and plain night, because the first
        // two colour keys are alike and so are the last two.
        const SkyColors colors = SkyColorsAt(((x + 0.5f) / kSize.x - kNoonColumn) * 2);
        for (int y = 0; y < kSize.y; ++y) {
            const float height = static_cast<float>(y) / kSize.y;
            const float above = 1 - InverseLerp(kLowHeight * 0.6f, 0.8f, height);
            const Color low = Lerp(colors.horizon, colors.low, height / kLowHeight);
            texture.At(x, y) = ToBytes(Lerp(colors.zenith, low, above * above));
        }
    }
    return std::make_shared<const Texture>(std::move(texture));
}

/// A heap of puffs on a flat base, each shaded below.
void PaintCloud(Painter& painter, RandomGenerator& random) {
    constexpr Color kShade = Color::Hex(0xD3E1F5);
    constexpr float kBase = 18;
    const int puffs = random.Int(5, 8);
    const float tallest = random.Float(30, 46);
    std::vector<Vec3> discs;
    for (int i = 0; i < puffs; ++i) {
        const float along = (i + 0.5f) / puffs;
        // The sine makes the middle puffs the largest, and the 10 keeps the outer ones from
        // vanishing. The radius is at most 46 * 0.9 + 10 = 51.4, which puts the top at about 101,
        // inside the cell's 128.
        const float radius = tallest * std::sin(along * kPi) * random.Float(0.6f, 0.9f) + 10;
        discs.push_back({Lerp(22, kCloudCell.x - 22.0f, along), kBase + radius * 0.62f, radius});
    }
    painter.Box({0, kBase}, Vec2{kCloudCell}).Clip();
    for (Vec3 disc : discs) painter.Circle(Vec2{disc}, disc.z).Fill(kShade);
    // The lighter disc has 0.86 of the radius and sits 0.14 of it higher, so the tops meet and a
    // shaded rim shows below. All the shaded discs come first, or one puff's shade would cover its
    // neighbour's white.
    for (Vec3 disc : discs) {
        painter.Circle(Vec2{disc} + Vec2{-1, disc.z * 0.14f}, disc.z * 0.86f)
            .Fill(Brush::Linear({0, kBase}, kShade, {0, kBase + 30}, kWhite));
    }
}

Texture PaintCloudShapes() {
    RandomGenerator random(31);
    Painter painter{kCloudCell * kCloudGrid};
    for (int cell = 0; cell < kCloudGrid.x * kCloudGrid.y; ++cell) {
        painter.Save().Translate(
            Vec2{kCloudCell * IVec2{cell % kCloudGrid.x, cell / kCloudGrid.x}});
        PaintCloud(painter, random);
        painter.Restore();
    }
    return painter.Pixels();
}

/// Low clouds are far away: small, flat and pale.
MeshPtr Clouds() {
    constexpr int kCount = 27;
    constexpr float kElevations[]{6, 14, 27};
    RandomGenerator random(5);
    MeshBuilder builder;
    for (int i = 0; i < kCount; ++i) {
        const float elevation = kElevations[i % 3] * random.Float(0.8f, 1.35f);
        const float half = (6 + elevation * 0.3f) * random.Float(0.75f, 1.2f);
        const Vec2 cell{random.Int(0, kCloudGrid.x), random.Int(0, kCloudGrid.y)};
        builder.Map({cell / Vec2{kCloudGrid}, (cell + 1.0f) / Vec2{kCloudGrid}})
            .Paint(kWhite.WithAlpha(Lerp(0.45f, 0.96f, elevation / 18)));
        // Each cloud has its own slot of 360 / 27 degrees and strays by at most 0.8 of it, so the
        // clouds go all the way round without large gaps.
        AddCard(builder, Towards(elevation, (i + random.Float(0, 0.8f)) * 360 / kCount),
                {half, half * Lerp(0.33f, 0.48f, elevation / 20)});
    }
    return builder.Finish();
}

MeshPtr Stars() {
    RandomGenerator random(11);
    MeshBuilder builder;
    for (int i = 0; i < 520; ++i) {
        const float height = random.Float(0.07f, 1);
        const float size = random.Chance(0.12f) ? 0.5f : random.Float(0.2f, 0.32f);
        const Color tint = Lerp(Color::Hex(0xBFD4FF), Color::Hex(0xFFF0D0), random.Value());
        builder.Paint(tint.WithAlpha(Clamp01(height * 3.5f)));
        // An even spread of heights, turned into angles by the arcsine, gives an even spread over
        // the sphere. Evenly spread angles would crowd the stars overhead.
        AddCard(builder, Towards(Degrees(std::asin(height)), random.Float(0, 360)), Vec2{size});
    }
    return builder.Finish();
}

struct Halo {
    float radius;
    Color color;
};

/// A disc whose colour blends from ring to ring.
MeshPtr Disc(std::initializer_list<Halo> rings) {
    constexpr std::uint32_t kSides = 28;
    auto mesh = std::make_shared<Mesh>();
    for (const Halo& ring : rings) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (std::uint32_t side = 0; side < kSides; ++side) {
            const float angle = 2 * kPi * side / kSides;
            const Vec2 point = Vec2{std::cos(angle), std::sin(angle)} * ring.radius;
            mesh->vertices.push_back({.position{point, -kRadius}, .color = ToBytes(ring.color)});
            if (first == 0) continue;
            const std::uint32_t a = first + side;
            const std::uint32_t b = first + (side + 1) % kSides;
            // Two triangles join this side to the same side of the ring before, kSides vertices
            // back. The modulo closes the circle: in the second ring, side 27 has a = 55 and b =
            // 28.
            mesh->indices.insert(mesh->indices.end(),
                                 {a, b, a - kSides, b, b - kSides, a - kSides});
        }
    }
    mesh->Commit();
    return mesh;
}

MeshPtr Moon() {
    MeshBuilder builder;
    // The card is larger than the moon to leave room for its halo. The face reaches 38 of the 128
    // pixels from the middle to the edge, so its radius is 3.9 units, about that of the sun.
    AddCard(builder, kNoRotation, Vec2{13});
    return builder.Finish();
}

TexturePtr MoonFace() {
    constexpr Vec2 kCentre{128};
    constexpr Color kGlow = Color::Hex(0xA9C2FF);
    constexpr Vec3 kCraters[]{{-12, 13, 9}, {14, -4, 11}, {-9, -18, 6}, {10, 22, 4}, {-25, -5, 4}};
    Painter painter{{256, 256}};
    painter.Circle(kCentre, 126)
        .Fill(Brush::Radial(kCentre, 126, kGlow.WithAlpha(0.4f), kGlow.WithAlpha(0)));
    painter.Circle(kCentre, 38).Fill(Color::Hex(0xF8F5E4));
    for (Vec3 crater : kCraters) {
        painter.Circle(kCentre + Vec2{crater}, crater.z).Fill(Color::Hex(0xD9DBDA));
    }
    return painter.Finish();
}

SkyArt MakeSkyArt() {
    constexpr Color kCore = Color::Hex(0xFFFFF4);
    constexpr Color kGlow = Color::Hex(0xFFB058);
    return {.dome = Dome(),
            .gradient = Gradient(),
            .clouds = Clouds(),
            .cloudShapes = HandedToRenderer(PaintCloudShapes),
            .stars = Stars(),
            .sun = Disc({{0, kCore}, {3.6f, kCore}, {4.1f, kCore.WithAlpha(0)}}),
            .sunGlow = Disc({{0, kGlow.WithAlpha(0.5f)},
                             {7, kGlow.WithAlpha(0.24f)},
                             {14, kGlow.WithAlpha(0.13f)},
                             {26, kGlow.WithAlpha(0.07f)},
                             {44, kGlow.WithAlpha(0)}}),
            .moon = Moon(),
            .moonFace = MoonFace()};
}

}  // namespace

const SkyArt& SharedSkyArt() {
    static const SkyArt art = MakeSkyArt();
    return art;
}

}  // namespace content::city
