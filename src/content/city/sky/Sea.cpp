/*
 * Makes the sea from separate parts for the eye and for the game. Water, surf and foam are skins
 * that follow the coast, built once as shared art and given to renderers without colliders. A
 * trigger box below sea level is the water that things can enter, and four more boxes close off
 * the map. PrepareSea makes the art early; BuildSea would otherwise make it on first use.
 */
#include "content/city/sky/Sea.h"

#include "character/body/Water.h"
#include "content/city/plan/Plan.h"
#include "game/map/MapBlock.h"
#include "game/world/motion/UvScroll.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

using namespace city;

constexpr float kRippleMetres = 36;
constexpr float kSurfMetres = 9;
/// The ripples' texture is this grey between its glints, and the material makes up for it.
constexpr float kRippleGrey = 0.8f;
constexpr Color kDeep = Color::Hex(0x1F86C2);

/// A line round the island, so many metres out from a beach's waterline.
struct Band {
    float out;
    Color color;
};

// The first ring is 3 m inland of the waterline, so the water's rim does not show at the shore.
// The last three share a colour, so nothing changes beyond 85 m.
constexpr Band kWater[]{{-3, Color::Hex(0xA6E6D2)},
                        {7, Color::Hex(0x5CD3CC)},
                        {30, Color::Hex(0x2FB2CC)},
                        {85, kDeep},
                        {600, kDeep},
                        {5000, kDeep}};
constexpr Band kSurf[]{{-1, kWhite}, {3, kWhite.WithAlpha(0.75f)}, {15, kWhite.WithAlpha(0)}};
constexpr Band kFoam[]{{-1, kWhite}, {0.5f, kWhite.WithAlpha(0.8f)}, {1.8f, kWhite.WithAlpha(0)}};

/// Joins the bands with a skin. `uvOf` is given a point, its band and its number along the coast.
template <class UvOf>
MeshPtr Surround(std::span<const Band> bands, float height, UvOf uvOf) {
    const std::vector<CoastPoint>& coast = CityPlan().coast;
    const auto count = static_cast<std::uint32_t>(bands.size());
    auto mesh = std::make_shared<Mesh>();
    // Goes one past the end, so that the first coast point comes again and closes the ring. It
    // needs new vertices there because its number differs: with 100 points, the last strip runs
    // from 99 to 100 and not back to 0.
    for (std::uint32_t i = 0; i <= coast.size(); ++i) {
        const CoastPoint& shore = coast[i % coast.size()];
        // Off rocks and quays the water deepens sooner.
        const float spread = Lerp(0.35f, 1, shore.spread);
        for (std::uint32_t band = 0; band < count; ++band) {
            // A spread of 0 pulls the bands in to 0.35 of their distance, so the one at 85 m lies
            // at 29.75 m. A spread of 1 leaves them as they are.
            const Vec2 point = shore.Waterline() + Normalize(shore.top) * bands[band].out * spread;
            mesh->vertices.push_back({AtHeight(point, height), kUp, uvOf(point, bands[band], i),
                                      ToBytes(bands[band].color)});
            // Each quad joins a vertex to the coast point and the band before it, and the first of
            // either has none before it.
            if (i == 0 || band == 0) continue;
            // With 6 bands, point 1 and band 1 give 7, and the triangles 7, 1, 6 and 6, 1, 0.
            const std::uint32_t at = i * count + band;
            mesh->indices.insert(mesh->indices.end(),
                                 {at, at - count, at - 1, at - 1, at - count, at - count - 1});
        }
    }
    mesh->Commit();
    return mesh;
}

Texture PaintRipples() {
    constexpr float kSize = 512;
    RandomGenerator random(3);
    Painter painter{IVec2{Vec2{kSize}}, kWhite.Shaded(kRippleGrey)};
    const auto scatter = [&](int count, Vec2 radii, Color color) {
        for (int i = 0; i < count; ++i) {
            const Vec2 centre{random.Float(0, kSize), random.Float(0, kSize)};
            const Vec2 size = radii * random.Float(0.5f, 1.2f);
            // Nine copies, one tile apart, let an ellipse that crosses an edge come in again at
            // the opposite one, so the texture repeats without a seam. One tile each way is
            // enough, as the largest radius is 52 * 1.2 = 62.4 pixels.
            for (float x : {-kSize, 0.0f, kSize}) {
                for (float y : {-kSize, 0.0f, kSize}) painter.Ellipse(centre + Vec2{x, y}, size);
            }
            painter.Fill(color);
        }
    };
    scatter(60, {52, 22}, kBlack.WithAlpha(0.035f));
    scatter(90, {34, 11}, kWhite.WithAlpha(0.16f));
    // The bright glints come last, so that the fainter patches do not dull them. All three calls
    // draw from one generator, so another count in one moves the ellipses of those after it.
    scatter(120, {15, 2.6f}, kWhite.WithAlpha(0.85f));
    return painter.Pixels(Texture::Wrap::Repeat);
}

/// One wavering crest, with its wash trailing out to sea.
TexturePtr Breaker() {
    constexpr int kSize = 128;
    Texture texture{.size = IVec2{kSize},
                    .pixels = std::vector<Rgba8>(kSize * kSize),
                    .wrap = Texture::Wrap::Repeat};
    for (int y = 0; y < kSize; ++y) {
        const float turn = 2 * kPi * y / kSize;
        // Both waves go round a whole number of times over the height, once and three times, so
        // the last row leads into the first.
        const float waver = 0.06f * std::sin(turn) + 0.025f * std::sin(3 * turn + 1);
        for (int x = 0; x < kSize; ++x) {
            const float behind = Repeat(static_cast<float>(x) / kSize + waver, 1);
            // The wash is full at 0.05 behind the crest and thins out towards 0.45. Halfway, at
            // 0.25, it is 0.5, which squared gives an alpha of 0.25. The factor of 40 softens the
            // crest's front edge over the first 0.025.
            const float wash = InverseLerp(0.45f, 0.05f, behind);
            texture.At(x, y) = ToBytes(kWhite.WithAlpha(Clamp01(behind * 40) * wash * wash));
        }
    }
    return std::make_shared<const Texture>(std::move(texture));
}

struct SeaArt {
    // The ripples are laid by position, one tile to 36 m, so the bands do not stretch them.
    MeshPtr water =
        Surround(kWater, kSeaLevel, [](Vec2 point, Band, int) { return point / kRippleMetres; });
    // The breaker's width runs out to sea, one crest to 9 m, and its height spans one step along
    // the coast. Surf and foam lie 2 cm above the water.
    MeshPtr surf = Surround(kSurf, kSeaLevel + 0.02f, [](Vec2, Band band, int index) {
        return Vec2{band.out / kSurfMetres, index};
    });
    MeshPtr foam = Surround(kFoam, kSeaLevel + 0.02f, [](Vec2, Band, int) { return Vec2{0}; });
    TexturePtr ripples = HandedToRenderer(PaintRipples);
    TexturePtr breaker = Breaker();
};

const SeaArt& SharedSeaArt() {
    static const SeaArt art;
    return art;
}

Object& AddSurface(Object& parent, std::string name, MeshPtr mesh, Material material) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<MeshRenderer>(std::move(mesh), MakeMaterial(std::move(material))).castsShadows =
        false;
    return object;
}

void AddSurface(Object& sea) {
    const SeaArt& art = SharedSeaArt();
    // The division undoes the grey of the texture: 0.8 * 0.97 / 0.8 is 0.97 between the glints,
    // while the glints themselves go up to 1.21.
    Object& water =
        AddSurface(sea, "Surface", art.water,
                   {.color = kWhite.Shaded(0.97f / kRippleGrey), .texture = art.ripples});
    water.SetLayer(layers::kBack);
    water.Add<UvScroll>().scrollSpeed = 0.02f;
    constexpr auto kAlpha = Material::Blend::Alpha;
    AddSurface(sea, "Surf", art.surf, {.texture = art.breaker, .blend = kAlpha, .decal = true})
        .Add<UvScroll>()
        .scrollSpeed = -0.16f;
    AddSurface(sea, "Foam", art.foam, {.blend = kAlpha, .decal = true});
}

void AddVolume(Object& sea) {
    constexpr Vec3 kSize{2 * kSeaReach + 100, 40, 2 * kSeaReach + 100};
    Object& water = sea.AddChild("Water", kUp * kSeaLevel);
    water.SetLayer(layers::kWater);
    // Lowered by half its depth of 40 m, so that the top of the box is at sea level. It reaches 50
    // m into the edges on each side.
    water.Add<BoxCollider>(kSize, -kUp * (kSize.y / 2)).SetTrigger(true);
    water.Add<Corvane::Water>();
}

void AddEdges(Object& sea) {
    constexpr float kThickness = 400;
    constexpr Vec3 kSize{2 * (kSeaReach + kThickness), 4000, kThickness};
    for (Compass side : kCompass) {
        // Half the thickness is added, so the inner face is at kSeaReach. Each edge is longer than
        // the sea by its thickness at both ends, so neighbours overlap and leave no gap in the
        // corners.
        const Vec3 centre = AtHeight(DirectionOf(side), 0) * (kSeaReach + kThickness / 2);
        Object& edge = sea.AddChild("Edge", centre, Euler(0, YawOf(side), 0));
        edge.SetLayer(layers::kZones);
        edge.Add<BoxCollider>(kSize).SetTrigger(true);
        // True for the two edges that lie along the x axis from the middle, and false for the
        // other two.
        edge.Add<MapBlock>().X = DirectionOf(side).x != 0;
    }
}

}  // namespace

void PrepareSea() {
    SharedSeaArt();
}

void BuildSea(Scene& scene) {
    Object& sea = scene.Add("Sea");
    AddSurface(sea);
    AddVolume(sea);
    AddEdges(sea);
}

}  // namespace content
