// The upper storeys. Each function paints one bay of one storey, 3 m wide and 3.2 m high.

#include "content/city/atlas/Facades.h"

#include "content/city/atlas/Easel.h"

namespace content::city {
namespace {

using namespace colors;

constexpr Color kShade = kInk.WithAlpha(0.18f);
// Must match the unit size that Storeys gives its tiles, as bays are laid out by one and spaced by
// the other.
constexpr Vec2 kBay{3, 3.2f};

struct Bay {
    int column;
    Color wall;
    // Belongs to EachUnit and lasts for one bay. Each draw shifts the later ones, so adding one
    // can change which windows are lit.
    RandomGenerator& random;
};

float NightGlow(RandomGenerator& random) {
    // About 45 in 100 windows are lit, at 0.6 to 1. The rest get 0.
    return random.Chance(0.45f) ? random.Float(0.6f, 1) : 0;
}

/// A framed window in the middle of the bay, with a cross and sometimes a blind.
void Window(Easel& easel, RandomGenerator& random, float sill, Vec2 size) {
    const Vec2 corner{(kBay.x - size.x) / 2, sill};
    const float glow = NightGlow(random);
    // The sill painted further down covers the upper 0.06 of this shade, and leaves 0.14 showing
    // under it.
    easel.Wash(corner - Vec2{0.16f, 0.34f}, {size.x + 0.32f, 0.2f}, kShade);
    // Frame first, then glass, then blind and bars: each hides the glow beneath it, so a frame
    // painted after the glass would black out the whole window.
    easel.Box(corner - 0.12f, size + 0.24f, kWhite);
    easel.Box(corner - 0.2f, {size.x + 0.4f, 0.14f}, kWhite);
    easel.Glass(corner, size, glow);
    if (random.Chance(0.35f)) {
        const float drop = size.y * random.Float(0.2f, 0.5f);
        // Scaling the window's own glow keeps the blind dark when the window is.
        easel.Box(corner + Vec2{0, size.y - drop}, {size.x, drop}, kCream.Shaded(0.9f),
                  glow * 0.7f);
    }
    easel.Box(corner + Vec2{size.x / 2 - 0.035f, 0}, {0.07f, size.y}, kWhite);
    easel.Box(corner + Vec2{0, size.y * 0.64f}, {size.x, 0.07f}, kWhite);
}

// Goes after the window, since the plants overlap its glass: callers pass a sill 0.05 below the
// window's, so the leaves reach 0.16 up the pane.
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

void Flats(Easel& easel, const Bay& bay) {
    StringCourse(easel);
    // Rests on the window's frame, whose top is at 0.9 + 1.7 + 0.12 = 2.72.
    easel.Box({0.6f, 2.72f}, {1.8f, 0.16f}, kWhite);
    Window(easel, bay.random, 0.9f, {1.4f, 1.7f});
    if (bay.random.Chance(0.15f)) FlowerBox(easel, bay.random, 0.85f);
}

void Balconies(Easel& easel, const Bay& bay) {
    // Columns 0 and 3 meet where the tile repeats, so the balconies come in pairs with two plain
    // bays between.
    if (bay.column == 0 || bay.column == 3) return Window(easel, bay.random, 1.05f, {1.3f, 1.5f});
    Window(easel, bay.random, 0.45f, {1.7f, 2.15f});
    easel.Wash({0.25f, 0}, {2.5f, 0.2f}, kShade);
    easel.Box({0.2f, 0.16f}, {2.6f, 0.2f}, kWhite);
    easel.Box({0.25f, 1.22f}, {2.5f, 0.07f}, kInk);
    // The thirteenth and last bar runs from 2.698 to 2.748, just inside the rail's end at 2.75.
    for (float x = 0.25f; x < 2.75f; x += 0.204f) easel.Box({x, 0.36f}, {0.05f, 0.9f}, kInk);
}

void Brick(Easel& easel, const Bay& bay) {
    // Sixteen courses of 0.2 fill the bay's 3.2, and as their number is even the bond carries on
    // into the next storey.
    for (int course = 0; course < 16; ++course) {
        // Odd courses shift by half a brick. The limit of 2.7 keeps out a brick at 2.75, which
        // would run 0.21 into the next bay.
        for (float x = course % 2 * 0.25f; x < 2.7f; x += 0.5f) {
            easel.Wash({x, course * 0.2f}, {0.46f, 0.16f},
                       bay.wall.Shaded(bay.random.Float(0.88f, 1.1f)));
        }
    }
    easel.Box({0, 0}, {kBay.x, 0.14f}, kStone);
    easel.Arch({0.68f, 0.75f}, {1.64f, 2.15f}, kCream);
    easel.Arch({0.85f, 0.9f}, {1.3f, 1.83f},
               Brush::Linear({0, 1}, kGlassLow, {0, 2.8f}, kGlassHigh), NightGlow(bay.random));
    easel.Box({1.465f, 0.9f}, {0.07f, 1.85f}, kCream);
    easel.Box({0.85f, 2}, {1.3f, 0.07f}, kCream);
}

void Shutters(Easel& easel, const Bay& bay) {
    const bool warmWall = bay.wall.r > bay.wall.b;
    const Color shutter = warmWall ? kTeal.Shaded(0.9f) : kNavy.Shaded(1.5f);
    Window(easel, bay.random, 0.95f, {1.1f, 1.6f});
    // The window's frame spans 0.83 to 2.17, so the shutters touch it on both sides.
    for (float x : {0.33f, 2.17f}) {
        easel.Box({x, 0.87f}, {0.5f, 1.76f}, shutter);
        for (float y = 1; y < 2.5f; y += 0.18f) easel.Wash({x + 0.07f, y}, {0.36f, 0.07f}, kShade);
    }
    if (bay.random.Chance(0.5f)) FlowerBox(easel, bay.random, 0.9f);
}

void TimberFrame(Easel& easel, const Bay& bay) {
    for (float y : {0.0f, 0.95f, 3.06f}) easel.Box({0, y}, {kBay.x, 0.14f}, kDarkWood);
    for (float x : {0.0f, 0.72f, 2.16f, 2.9f}) easel.Box({x, 0}, {0.12f, kBay.y}, kDarkWood);
    // The braces mirror each other about the middle at 1.5: 0.1 answers to 2.9, and 0.72 to 2.28.
    easel.Line({0.1f, 1.1f}, {0.72f, 3}, 0.11f, kDarkWood);
    easel.Line({2.9f, 1.1f}, {2.28f, 3}, 0.11f, kDarkWood);
    easel.Line({0.85f, 0.15f}, {2.15f, 0.95f}, 0.1f, kDarkWood);
    easel.Line({2.15f, 0.15f}, {0.85f, 0.95f}, 0.1f, kDarkWood);
    Window(easel, bay.random, 1.25f, {1.1f, 1.4f});
    if (bay.column % 2 == 0) FlowerBox(easel, bay.random, 1.2f);
}

void Clapboards(Easel& easel) {
    for (int board = 0; board < 10; ++board) {
        easel.Wash({0, board * 0.32f}, {kBay.x, 0.04f}, kInk.WithAlpha(0.1f));
    }
}

void Siding(Easel& easel, const Bay& bay) {
    Clapboards(easel);
    Window(easel, bay.random, 1.1f, {1.1f, 1.3f});
    if (bay.column % 3 == 0) FlowerBox(easel, bay.random, 1.05f);
}

void SidingWithDoor(Easel& easel, const Bay& bay) {
    if (bay.column != 1) return Siding(easel, bay);
    Clapboards(easel);
    easel.Box({0.75f, 0}, {1.5f, 2.6f}, kWhite);
    easel.Box({0.92f, 0.15f}, {1.16f, 2.28f}, bay.wall.r > bay.wall.b ? kTeal : kRed);
    // This pane and the lamp skip NightGlow, so each door is lit at night.
    easel.Glass({1.15f, 1.5f}, {0.7f, 0.7f}, 1);
    easel.Wash({1.15f, 0.4f}, {0.7f, 0.8f}, kShade);
    easel.Disc({1.96f, 1.25f}, 0.06f, kYellow);
    easel.Disc({2.55f, 2.2f}, 0.13f, kCream, 1);
}

void CurtainWall(Easel& easel, const Bay& bay) {
    constexpr Color kPane = Color::Hex(0xA6D4EE);
    // Drawn once, so both panes of a bay are lit or dark together.
    const float glow = NightGlow(bay.random) * 0.9f;
    easel.Box({0, 0}, {kBay.x, 0.8f}, kPane.Shaded(0.68f));
    for (float x : {0.0f, 1.5f}) {
        const Color pane = kPane.Shaded(bay.random.Float(0.9f, 1.05f));
        easel.Box({x, 0.8f}, {1.5f, 2.4f},
                  Brush::Linear({0, 0.8f}, pane.Shaded(0.8f), {0, 3}, pane), glow);
    }
    easel.Box({0, 0.76f}, {kBay.x, 0.07f}, bay.wall);
    easel.Box({1.47f, 0}, {0.06f, kBay.y}, bay.wall);
    // Half a bar at each side: with the neighbour's half it makes one of 0.16.
    for (float x : {0.0f, 2.92f}) easel.Box({x, 0}, {0.08f, kBay.y}, kWhite);
}

void RibbonWindows(Easel& easel, const Bay& bay) {
    easel.Glass({0, 1.15f}, {kBay.x, 1.75f}, NightGlow(bay.random));
    for (float x : {0.0f, 1.0f, 2.0f}) easel.Box({x, 1.15f}, {0.07f, 1.75f}, kSteel);
    easel.Wash({0, 0.95f}, {kBay.x, 0.1f}, kShade);
}

void StonePiers(Easel& easel, const Bay& bay) {
    easel.Box({0.55f, 0}, {1.9f, kBay.y}, bay.wall.Shaded(0.72f));
    easel.Box({0.8f, 0.25f}, {1.4f, 0.4f}, bay.wall.Shaded(0.85f));
    easel.Glass({0.62f, 0.9f}, {1.76f, 2.2f}, NightGlow(bay.random));
    easel.Box({1.43f, 0}, {0.14f, kBay.y}, bay.wall);
    for (float x : {0.0f, 2.72f}) easel.Box({x, 0}, {0.28f, kBay.y}, Lerp(bay.wall, kWhite, 0.5f));
    // Goes over the glass, which starts at 0.62. A Wash darkens that strip and leaves its glow.
    easel.Wash({0.55f, 0}, {0.12f, kBay.y}, kShade);
}

void Loggias(Easel& easel, const Bay& bay) {
    const float glow = NightGlow(bay.random);
    // The back wall catches 0.3 of the window's glow. It must come before the glass and the
    // parapet, which in turn hides the glow of the lower part of the pane.
    easel.Box({0.2f, 0.3f}, {2.6f, 2.65f}, bay.wall.Shaded(0.72f), glow * 0.3f);
    easel.Glass({0.55f, 0.3f}, {1.9f, 2.2f}, glow);
    easel.Box({1.46f, 0.3f}, {0.08f, 2.2f}, bay.wall);
    easel.Box({0.2f, 0.3f}, {2.6f, 0.85f}, Color::Hex(0x8EDCDD));
    easel.Box({0.2f, 1.15f}, {2.6f, 0.08f}, kWhite);
    if (!bay.random.Chance(0.4f)) return;
    for (int stripe = 0; stripe < 8; ++stripe) {
        easel.Box({0.2f + stripe * 0.325f, 2.35f}, {0.325f, 0.6f}, stripe % 2 ? kWhite : kOrange);
    }
}

void OfficeGrid(Easel& easel, const Bay& bay) {
    easel.Box({0.28f, 0.62f}, {2.44f, 2.24f}, kWhite);
    easel.Glass({0.38f, 0.72f}, {2.24f, 2.04f}, NightGlow(bay.random));
    easel.Box({1.1f, 0.72f}, {0.07f, 2.04f}, bay.wall);
    easel.Wash({0.28f, 0.5f}, {2.44f, 0.12f}, kShade);
}

void ShedWindows(Easel& easel, const Bay& bay) {
    // Eight ribs at 0.375 make 3, so the pattern runs on across bays, and ShedDoors keeps the same
    // spacing below.
    for (int rib = 0; rib < 8; ++rib) easel.Wash({rib * 0.375f, 0}, {0.13f, kBay.y}, kShade);
    easel.Box({0.3f, 1.4f}, {2.4f, 1.2f}, kWhite);
    easel.Glass({0.4f, 1.5f}, {2.2f, 1}, NightGlow(bay.random) * 0.7f);
    for (float x : {1.1f, 1.84f}) easel.Box({x, 1.5f}, {0.06f, 1}, kWhite);
}

void PaintBay(Easel& easel, Facade::Design design, const Bay& bay) {
    // Without a default, a compiler can warn of a design left out here. Such a design would show
    // as bare wall.
    switch (design) {
        case Facade::Design::Flats: return Flats(easel, bay);
        case Facade::Design::Balconies: return Balconies(easel, bay);
        case Facade::Design::Brick: return Brick(easel, bay);
        case Facade::Design::Shutters: return Shutters(easel, bay);
        case Facade::Design::TimberFrame: return TimberFrame(easel, bay);
        case Facade::Design::Siding: return Siding(easel, bay);
        case Facade::Design::SidingWithDoor: return SidingWithDoor(easel, bay);
        case Facade::Design::CurtainWall: return CurtainWall(easel, bay);
        case Facade::Design::RibbonWindows: return RibbonWindows(easel, bay);
        case Facade::Design::StonePiers: return StonePiers(easel, bay);
        case Facade::Design::Loggias: return Loggias(easel, bay);
        case Facade::Design::OfficeGrid: return OfficeGrid(easel, bay);
        case Facade::Design::Shed: return ShedWindows(easel, bay);
    }
}

}  // namespace

std::vector<Painting> FacadePaintings() {
    using namespace facades;
    // kPeachFlats and kRedBrick are left out because kApartments holds them; listing them twice
    // would paint one slot from two jobs. A facade with only a name of its own has to be added
    // here, while one added to an array is picked up by the copies below.
    std::vector<Facade> all{kGlass,      kShed,      kWhiteRibbons, kCoralRibbons, kSandstonePiers,
                            kPeachPiers, kWhiteGrid, kButterGrid,   kBlueGrid};
    std::ranges::copy(kApartments, std::back_inserter(all));
    std::ranges::copy(kTownhouses, std::back_inserter(all));
    std::ranges::copy(kHotels, std::back_inserter(all));
    for (const Cottage& cottage : kCottages) all.insert(all.end(), {cottage.plain, cottage.front});

    std::vector<Painting> paintings;
    for (const Facade& facade : all) {
        // Holds a copy of the facade, as the list is gone when the painting runs.
        paintings.push_back({facade.tile, [facade](Easel& easel) {
                                 // Comes first, as it covers all that is there, and the bays paint
                                 // only their details onto the wall.
                                 easel.Prime(facade.wall);
                                 easel.EachUnit([&](int column, RandomGenerator& random) {
                                     PaintBay(easel, facade.design, {column, facade.wall, random});
                                 });
                             }});
    }
    return paintings;
}

}  // namespace content::city
