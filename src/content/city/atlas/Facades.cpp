// The upper storeys. Each function paints one bay of one storey, 3 m wide and 3.2 m high.

#include "content/city/Colors.h"
#include "content/city/atlas/Easel.h"

namespace content::city {
namespace {

using namespace colors;

/// A little darker than the trim, so that both show in any tint.
constexpr Color kWall{0.9f, 0.9f, 0.9f};
constexpr Color kShade = kInk.WithAlpha(0.18f);
constexpr Vec2 kBay{3, 3.2f};

float NightGlow(RandomGenerator& random) {
    return random.Chance(0.45f) ? random.Float(0.6f, 1) : 0;
}

/// A framed window in the middle of the bay, with a cross and sometimes a blind.
void Window(Easel& easel, RandomGenerator& random, float sill, Vec2 size) {
    const Vec2 corner{(kBay.x - size.x) / 2, sill};
    const float glow = NightGlow(random);
    easel.Wash(corner - Vec2{0.16f, 0.34f}, {size.x + 0.32f, 0.2f}, kShade);
    easel.Box(corner - 0.12f, size + 0.24f, kWhite);
    easel.Box(corner - 0.2f, {size.x + 0.4f, 0.14f}, kWhite);
    easel.Glass(corner, size, glow);
    if (random.Chance(0.35f)) {
        const float drop = size.y * random.Float(0.2f, 0.5f);
        easel.Box(corner + Vec2{0, size.y - drop}, {size.x, drop}, kCream.Shaded(0.9f),
                  glow * 0.7f);
    }
    easel.Box(corner + Vec2{size.x / 2 - 0.035f, 0}, {0.07f, size.y}, kWhite);
    easel.Box(corner + Vec2{0, size.y * 0.64f}, {size.x, 0.07f}, kWhite);
}

void FlowerBox(Easel& easel, RandomGenerator& random, float sill) {
    const Color bloom = random.Pick(std::array{kRed, kPink, kYellow});
    for (float x = 0.95f; x < 2.1f; x += 0.22f) {
        easel.Disc({x, sill + 0.05f}, 0.16f, kHedge);
        easel.Disc({x + 0.03f, sill + random.Float(0.08f, 0.2f)}, 0.08f, bloom);
    }
    easel.Box({0.8f, sill - 0.26f}, {1.4f, 0.26f}, kDarkWood);
}

void StringCourse(Easel& easel) {
    easel.Box({0, 0}, {kBay.x, 0.16f}, kWhite);
    easel.Wash({0, kBay.y - 0.1f}, {kBay.x, 0.1f}, kShade);
}

void Flats(Easel& easel, int, RandomGenerator& random) {
    StringCourse(easel);
    easel.Box({0.6f, 2.72f}, {1.8f, 0.16f}, kWhite);
    Window(easel, random, 0.9f, {1.4f, 1.7f});
    if (random.Chance(0.15f)) FlowerBox(easel, random, 0.85f);
}

void Balconies(Easel& easel, int column, RandomGenerator& random) {
    if (column == 0 || column == 3) return Window(easel, random, 1.05f, {1.3f, 1.5f});
    Window(easel, random, 0.45f, {1.7f, 2.15f});
    easel.Wash({0.25f, 0}, {2.5f, 0.2f}, kShade);
    easel.Box({0.2f, 0.16f}, {2.6f, 0.2f}, kWhite);
    easel.Box({0.25f, 1.22f}, {2.5f, 0.07f}, kInk);
    for (float x = 0.25f; x < 2.75f; x += 0.204f) easel.Box({x, 0.36f}, {0.05f, 0.9f}, kInk);
}

void Brick(Easel& easel, int, RandomGenerator& random) {
    constexpr Color kClay = Color::Hex(0xCB7458);
    easel.Box({0, 0}, kBay, kClay);
    for (int course = 0; course < 16; ++course) {
        for (float x = course % 2 * 0.25f; x < 2.7f; x += 0.5f) {
            easel.Wash({x, course * 0.2f}, {0.46f, 0.16f}, kClay.Shaded(random.Float(0.88f, 1.1f)));
        }
    }
    easel.Box({0, 0}, {kBay.x, 0.14f}, kStone);
    easel.Arch({0.68f, 0.75f}, {1.64f, 2.15f}, kCream);
    easel.Arch({0.85f, 0.9f}, {1.3f, 1.83f},
               Brush::Linear({0, 1}, kGlassLow, {0, 2.8f}, kGlassHigh), NightGlow(random));
    easel.Box({1.465f, 0.9f}, {0.07f, 1.85f}, kCream);
    easel.Box({0.85f, 2}, {1.3f, 0.07f}, kCream);
}

void Shutters(Easel& easel, int, RandomGenerator& random) {
    constexpr Color kShutter = Color::Hex(0x4A9490);
    Window(easel, random, 0.95f, {1.1f, 1.6f});
    for (float x : {0.33f, 2.17f}) {
        easel.Box({x, 0.87f}, {0.5f, 1.76f}, kShutter);
        for (float y = 1; y < 2.5f; y += 0.18f) easel.Wash({x + 0.07f, y}, {0.36f, 0.07f}, kShade);
    }
    if (random.Chance(0.5f)) FlowerBox(easel, random, 0.9f);
}

void TimberFrame(Easel& easel, int column, RandomGenerator& random) {
    easel.Box({0, 0}, kBay, kWhite);
    for (float y : {0.0f, 0.95f, 3.06f}) easel.Box({0, y}, {kBay.x, 0.14f}, kDarkWood);
    for (float x : {0.0f, 0.72f, 2.16f, 2.9f}) easel.Box({x, 0}, {0.12f, kBay.y}, kDarkWood);
    easel.Line({0.1f, 1.1f}, {0.72f, 3}, 0.11f, kDarkWood);
    easel.Line({2.9f, 1.1f}, {2.28f, 3}, 0.11f, kDarkWood);
    easel.Line({0.85f, 0.15f}, {2.15f, 0.95f}, 0.1f, kDarkWood);
    easel.Line({2.15f, 0.15f}, {0.85f, 0.95f}, 0.1f, kDarkWood);
    Window(easel, random, 1.25f, {1.1f, 1.4f});
    if (column % 2 == 0) FlowerBox(easel, random, 1.2f);
}

void Siding(Easel& easel, int, RandomGenerator& random) {
    for (int board = 0; board < 10; ++board) {
        easel.Wash({0, board * 0.32f}, {kBay.x, 0.04f}, kInk.WithAlpha(0.12f));
    }
    Window(easel, random, 1.05f, {1.3f, 1.4f});
    for (float x : {0.36f, 2.29f}) easel.Box({x, 0.95f}, {0.35f, 1.6f}, kSlate);
}

void CurtainWall(Easel& easel, int, RandomGenerator& random) {
    constexpr Color kPane = Color::Hex(0xA6D4EE);
    const float glow = NightGlow(random) * 0.9f;
    easel.Box({0, 0}, {kBay.x, 0.8f}, kPane.Shaded(0.68f));
    for (float x : {0.0f, 1.5f}) {
        const Color pane = kPane.Shaded(random.Float(0.9f, 1.05f));
        easel.Box({x, 0.8f}, {1.5f, 2.4f},
                  Brush::Linear({0, 0.8f}, pane.Shaded(0.8f), {0, 3}, pane), glow);
    }
    easel.Box({0, 0.76f}, {kBay.x, 0.07f}, kWall);
    easel.Box({1.47f, 0}, {0.06f, kBay.y}, kWall);
    for (float x : {0.0f, 2.92f}) easel.Box({x, 0}, {0.08f, kBay.y}, kWhite);
}

void RibbonWindows(Easel& easel, int, RandomGenerator& random) {
    easel.Box({0, 0}, kBay, kWhite);
    easel.Glass({0, 1.15f}, {kBay.x, 1.75f}, NightGlow(random));
    for (float x : {0.0f, 1.0f, 2.0f}) easel.Box({x, 1.15f}, {0.07f, 1.75f}, kSteel);
    easel.Wash({0, 0.95f}, {kBay.x, 0.1f}, kShade);
}

void StonePiers(Easel& easel, int, RandomGenerator& random) {
    easel.Box({0.55f, 0}, {1.9f, kBay.y}, kWall.Shaded(0.72f));
    easel.Box({0.8f, 0.25f}, {1.4f, 0.4f}, kWall.Shaded(0.85f));
    easel.Glass({0.62f, 0.9f}, {1.76f, 2.2f}, NightGlow(random));
    easel.Box({1.43f, 0}, {0.14f, kBay.y}, kWall);
    for (float x : {0.0f, 2.72f}) easel.Box({x, 0}, {0.28f, kBay.y}, kWhite);
    easel.Wash({0.55f, 0}, {0.12f, kBay.y}, kShade);
}

void Loggias(Easel& easel, int, RandomGenerator& random) {
    const float glow = NightGlow(random);
    easel.Box({0, 0}, kBay, kWhite);
    easel.Box({0.2f, 0.3f}, {2.6f, 2.65f}, kWall.Shaded(0.72f), glow * 0.3f);
    easel.Glass({0.55f, 0.3f}, {1.9f, 2.2f}, glow);
    easel.Box({1.46f, 0.3f}, {0.08f, 2.2f}, kWall);
    easel.Box({0.2f, 0.3f}, {2.6f, 0.85f}, Color::Hex(0x8EDCDD));
    easel.Box({0.2f, 1.15f}, {2.6f, 0.08f}, kWhite);
    if (!random.Chance(0.4f)) return;
    for (int stripe = 0; stripe < 8; ++stripe) {
        easel.Box({0.2f + stripe * 0.325f, 2.35f}, {0.325f, 0.6f}, stripe % 2 ? kWhite : kOrange);
    }
}

void OfficeGrid(Easel& easel, int, RandomGenerator& random) {
    easel.Box({0.28f, 0.62f}, {2.44f, 2.24f}, kWhite);
    easel.Glass({0.38f, 0.72f}, {2.24f, 2.04f}, NightGlow(random));
    easel.Box({1.1f, 0.72f}, {0.07f, 2.04f}, kWall);
    easel.Wash({0.28f, 0.5f}, {2.44f, 0.12f}, kShade);
}

void ShedWindows(Easel& easel, int, RandomGenerator& random) {
    for (int rib = 0; rib < 8; ++rib) easel.Wash({rib * 0.375f, 0}, {0.13f, kBay.y}, kShade);
    easel.Box({0.3f, 1.4f}, {2.4f, 1.2f}, kWhite);
    easel.Glass({0.4f, 1.5f}, {2.2f, 1}, NightGlow(random) * 0.7f);
    for (float x : {1.1f, 1.84f}) easel.Box({x, 1.5f}, {0.06f, 1}, kWhite);
}

Painting Repeated(const Tile& tile, void (*bay)(Easel&, int, RandomGenerator&)) {
    return {tile, [bay](Easel& easel) {
                easel.Prime(kWall);
                easel.EachUnit(
                    [&](int column, RandomGenerator& random) { bay(easel, column, random); });
            }};
}

}  // namespace

std::vector<Painting> FacadePaintings() {
    return {
        Repeated(tiles::kFlats, Flats),
        Repeated(tiles::kBalconies, Balconies),
        Repeated(tiles::kBrick, Brick),
        Repeated(tiles::kShutters, Shutters),
        Repeated(tiles::kTimberFrame, TimberFrame),
        Repeated(tiles::kSiding, Siding),
        Repeated(tiles::kCurtainWall, CurtainWall),
        Repeated(tiles::kRibbonWindows, RibbonWindows),
        Repeated(tiles::kStonePiers, StonePiers),
        Repeated(tiles::kLoggias, Loggias),
        Repeated(tiles::kOfficeGrid, OfficeGrid),
        Repeated(tiles::kShedWindows, ShedWindows),
    };
}

}  // namespace content::city
