/*
 * Paints the dusk city in code, once, and offers it as a texture and as a ready screen. The layers
 * go from back to front: sky, clouds, three ranks of buildings, cranes and sea, each covering
 * parts of what came before. Heights count upwards from the picture's lower edge, and the shore is
 * the line on which buildings and cranes stand. One random generator with a fixed seed runs
 * through the painting, so the picture is the same on every run, and an added or removed draw
 * changes whatever is painted after it.
 */
#include "content/screens/front/Skyline.h"

#include "content/screens/theme/Pieces.h"
#include "platform/audio/SoundListener.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

constexpr Vec2 kSkylineSize{2048, 1024};
constexpr float kShore = kSkylineSize.y * kSkylineShore;
// The horizontal place where the buildings are tallest. The sun and half of the glints on the
// water are placed by it too.
constexpr float kDowntown = 1180;
constexpr Color kNight = Color::Hex(0x1C2656);
constexpr Color kAfterglow = Color::Hex(0xFFD488);

/// One rank of buildings. The nearer ones are lower and darker.
struct Rank {
    Color top;
    Color foot;
    // Not a lower limit: 1.7 times this is the ceiling far from downtown, and a wall may have half
    // of its ceiling. For 60 that gives 102 and walls from 51 upwards.
    float lowest;
    float tallest;
    float litShare;
};

// Ordered from the farthest to the nearest, which is also the order of painting.
constexpr Rank kRanks[] = {
    {Color::Hex(0xC9748A), Color::Hex(0xF4A583), 60, 290, 0},
    {Color::Hex(0x774C8C), Color::Hex(0xB8688A), 45, 230, 0.14f},
    {Color::Hex(0x2F3069), Color::Hex(0x463C7A), 26, 150, 0.34f},
};

void PaintSky(Painter& p, RandomGenerator& random) {
    struct Stop {
        float height;
        Color color;
    };
    constexpr Stop kStops[] = {{kShore, kAfterglow},
                               {370, Color::Hex(0xF79478)},
                               {540, Color::Hex(0xB2629A)},
                               {730, Color::Hex(0x54489A)},
                               {kSkylineSize.y, kNight}};
    for (int i = 1; i < std::ssize(kStops); ++i) {
        const Stop low = kStops[i - 1];
        const Stop high = kStops[i];
        // Each band starts one unit early and overlaps the one below, so that no seam shows where
        // they meet. The stops must rise in height, or a band would get a negative size.
        p.Box({0, low.height - 1}, {kSkylineSize.x, high.height - low.height + 1})
            .Fill(Brush::Linear({0, low.height}, low.color, {0, high.height}, high.color));
    }
    const Vec2 sun{kDowntown + 120, kShore + 40};
    p.Circle(sun, 620).Fill(
        Brush::Radial(sun, 620, kAfterglow.WithAlpha(0.65f), kAfterglow.WithAlpha(0)));
    for (int i = 0; i < 130; ++i) {
        const Vec2 star{random.Float(0, kSkylineSize.x), random.Float(640, kSkylineSize.y)};
        // Stars fade in with height, so they do not end at a hard line. One at 760 is halfway from
        // 620 to 900 and gets an alpha of 0.4.
        p.Circle(star, random.Float(0.8f, 1.9f))
            .Fill(kWhite.WithAlpha(0.8f * InverseLerp(620, 900, star.y)));
    }
}

void PaintClouds(Painter& p) {
    // Left end, height and width.
    constexpr Vec3 kClouds[] = {
        {90, 560, 380}, {330, 450, 300}, {720, 500, 220}, {1440, 600, 360}, {1660, 470, 330}};
    for (const Vec3 cloud : kClouds) {
        const Vec2 foot{cloud};
        p.Box(foot, {cloud.z, 22}, 11)
            .Box(foot + Vec2{cloud.z * 0.18f, 8}, {cloud.z * 0.5f, 32}, 16);
        p.Box(foot + Vec2{cloud.z * 0.45f, -12}, {cloud.z * 0.75f, 18}, 9);
        // One fill for the three boxes together. Filled one by one, the translucent paint would
        // show denser where they overlap.
        p.Fill(Brush::Linear(foot - Vec2{0, 12}, Color::Hex(0xFFC29A, 0.6f), foot + Vec2{0, 44},
                             Color::Hex(0xF2A0B4, 0.25f)));
    }
}

void PaintWindows(Painter& p, const Rect& wall, float litShare, RandomGenerator& random) {
    // The limits keep a margin on all sides: a window is 4 by 6, so it ends at least 4 short of
    // the right edge and 6 short of the top. A wall 38 wide has room for three columns.
    for (float y = wall.min.y + 10; y < wall.max.y - 12; y += 12) {
        for (float x = wall.min.x + 6; x < wall.max.x - 8; x += 9) {
            if (random.Chance(litShare)) p.Box({x, y}, {4, 6});
        }
    }
    p.Fill(palette::kLampGlow.WithAlpha(0.85f));
}

void TraceRoof(Painter& p, const Rect& wall, RandomGenerator& random) {
    // One unit below the wall's top, so that roof and wall join without a gap. The shapes are left
    // unfilled here, and the caller paints them together with the wall.
    const Vec2 top{wall.Centre().x, wall.max.y - 1};
    const float half = wall.Size().x / 2;
    switch (random.Int(0, 5)) {
        case 0:
            p.Box(top - Vec2{half * 0.6f, 0}, {half * 1.2f, 16}).Box(top - Vec2{1.5f, 0}, {3, 48});
            break;
        case 1:
            p.Polygon({top + Vec2{half, 0}, top + Vec2{0, half * 0.7f}, top - Vec2{half, 0}});
            break;
        case 2: p.Box(top, {half * 0.6f, 10}); break;
        // Other draws keep a flat roof, which makes it the most common one.
        default: break;
    }
}

void PaintRank(Painter& p, const Rank& rank, RandomGenerator& random) {
    // The gradient spans the tallest height of the rank and not the single building, so low walls
    // keep to the foot's colour and the rank looks like one layer of haze.
    const Brush walls = Brush::Linear({0, kShore + rank.tallest}, rank.top, {0, kShore}, rank.foot);
    // Starts outside the picture so that its left edge cuts through a building.
    for (float x = -20; x < kSkylineSize.x;) {
        const float width = std::round(random.Float(38, 76));
        const float fromDowntown = (x - kDowntown) / 520;
        // A bell curve round downtown. The farthest rank has a ceiling of 290 at its centre, about
        // 171 at 520 to either side, and close to 102 far away.
        const float ceiling =
            Lerp(rank.lowest * 1.7f, rank.tallest, std::exp(-fromDowntown * fromDowntown));
        const Rect wall{{x, kShore},
                        {x + width, std::round(kShore + ceiling * random.Float(0.5f, 1))}};
        p.Box(wall.min, wall.Size());
        TraceRoof(p, wall, random);
        p.Fill(walls);
        PaintWindows(p, wall, rank.litShare, random);
        // Neighbours may overlap or leave a narrow gap. A width is at least 38, so the loop always
        // moves on.
        x += width + random.Int(-4, 5);
    }
}

void PaintCrane(Painter& p, float x) {
    // The crane is drawn round its own foot on the shore, and Restore takes the shift back for the
    // painting that follows.
    p.Save().Translate({x, kShore});
    p.Polyline({{-22, 0}, {-16, 96}, {0, 140}, {16, 96}, {22, 0}})
        .Polyline({{-44, 96}, {104, 96}})
        .Stroke(kNight, 6);
    p.Polyline({{-42, 96}, {0, 140}, {96, 96}})
        .Polyline({{-20, 30}, {18, 62}, {-16, 92}})
        .Polyline({{74, 96}, {74, 66}})
        .Stroke(kNight, 2.5f);
    // The load is centred under the cable at 74, and its top at 67 meets the cable's end at 66.
    p.Box({60, 54}, {28, 13}).Fill(palette::kBrick).Circle({0, 143}, 3).Fill(palette::kSignalRed);
    p.Restore();
}

void PaintSea(Painter& p, RandomGenerator& random) {
    p.Box({0, 0}, {kSkylineSize.x, kShore})
        .Fill(Brush::Linear({0, kShore}, Color::Hex(0x6C5396), {0, 30}, theme::kPanel));
    // A dark quay over the line where water and buildings meet.
    p.Box({0, kShore - 5}, {kSkylineSize.x, 9}).Fill(kNight);
    for (int i = 0; i < 380; ++i) {
        // The product of two random values is mostly small, a quarter on average, so glints crowd
        // near the shore and thin out towards the viewer. At 0.25 a glint lies 54.5 below the
        // shore with an alpha of 0.3.
        const float depth = random.Value() * random.Value();
        const float x = i % 2 ? random.Float(0, kSkylineSize.x)
                              : kDowntown + random.Float(-1, 1) * random.Float(0, 520);
        p.Box({x, kShore - 12 - depth * 170}, {random.Float(14, 50) * (1 + depth), 2.5f}, 1.2f);
        p.Fill((i % 3 ? kAfterglow : palette::kCoral).WithAlpha(0.4f * (1 - depth)));
    }
}

Texture PaintSkyline() {
    RandomGenerator random{11};
    Painter painter{IVec2{kSkylineSize}};
    PaintSky(painter, random);
    PaintClouds(painter);
    for (const Rank& rank : kRanks) PaintRank(painter, rank, random);
    for (const float x : {400, 570}) PaintCrane(painter, x);
    PaintSea(painter, random);
    return painter.Pixels();
}

}  // namespace

TexturePtr SkylinePicture() {
    // The language runs a static's initialiser once, even if several threads arrive together, and
    // the others wait for it. The first call therefore bears the cost of painting.
    static const TexturePtr picture = HandedToRenderer(PaintSkyline);
    return picture;
}

UiRect& AddSkylineScreen(Scene& scene) {
    // Enough for the widest screen and for a squarer one; what is left over is cut off.
    constexpr Vec2 kShownSize{1720, 860};
    Object& eye = scene.Add("Camera");
    // The same colour as the top of the painted sky, so any space left above the picture looks
    // like more of it.
    eye.Add<Camera>().background = kNight;
    eye.Add<SoundListener>();
    UiRect& canvas = AddCanvas(scene, "Screen");
    AddArea(canvas, "Skyline", {anchor::kBottom, {0, -20}, kShownSize})
        .Add<Image>(Sprite{SkylinePicture()});
    return canvas;
}

}  // namespace content
