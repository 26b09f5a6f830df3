// Shop fronts and other ground floors, each 12 m wide and 4 m high.

#include "content/city/Colors.h"
#include "content/city/atlas/Easel.h"

namespace content::city {
namespace {

using namespace colors;

constexpr Color kWall{0.93f, 0.93f, 0.93f};
constexpr Color kStreetShade = kInk.WithAlpha(0.16f);

enum class Wares { Round, Shelves, Clothes, Tables };

struct Shop {
    const char* name;
    Color paint;
    Color lettering;
    Wares wares;
};

// The index also picks the shop's tile, its random seed and the place of its door, so reordering
// changes all three. Every entry up to kShopCount needs a name: Letters takes a string_view, which
// can't be made from the null pointer of a missing one.
constexpr std::array<Shop, tiles::kShopCount> kShops{{
    {"CRUMB & CRUST", kDarkWood, kCream, Wares::Round},
    {"PUFFIN'S PANTRY", kGreen, kChalk, Wares::Round},
    {"DOG-EAR BOOKS", kNavy, kYellow, Wares::Shelves},
    {"CAFE LOW TIDE", kTeal, kChalk, Wares::Tables},
    {"PETAL PUSHERS", kPink, kInk, Wares::Round},
    {"NOODLE DOCK", kRed, kCream, Wares::Tables},
    {"HEM & HAW", kPlum, kChalk, Wares::Clothes},
    {"TWO SCOOPS", kCream, kRed, Wares::Tables},
    {"NUTS 'N' RIVETS", kOrange, kInk, Wares::Shelves},
    {"THE SALTY GULL", kNavy, kCream, Wares::Tables},
    {"WIND-UP TOYS", kYellow, kNavy, Wares::Shelves},
    {"SUDS LAUNDRY", kBlue, kChalk, Wares::Clothes},
    {"SLICE OF LUCK", kGreen, kYellow, Wares::Tables},
    {"B-SIDE DISCS", kInk, kPink, Wares::Shelves},
    {"FRESH CATCH", kChalk, kBlue, Wares::Round},
    {"DAPPER CRAB", kRed, kChalk, Wares::Clothes},
    {"ISLE CHEMIST", kCopper, kInk, Wares::Shelves},
    {"BEAN AHOY", kDarkWood, kYellow, Wares::Tables},
}};

void Display(Easel& easel, RandomGenerator& random, Wares wares, float left, float width) {
    constexpr float kGlow = 0.3f;
    const auto anyColor = [&] { return Lerp(random.Pick(kAccents), kCream, 0.2f); };
    const auto row = [&](float step, const auto& paint) {
        // As many whole steps as fit, then spread evenly: a width of 4.1 at a step of 0.9 gives 4
        // items, 1.025 apart. A width below the step gives none.
        const int count = static_cast<int>(width / step);
        for (int i = 0; i < count; ++i) paint(left + width * (i + 0.5f) / count);
    };
    switch (wares) {
        case Wares::Round:
            return row(0.9f, [&](float x) {
                // Drawn once, so that the three discs of a heap match.
                const Color color = anyColor();
                for (Vec2 at : {Vec2{-0.22f, 1.1f}, Vec2{0.22f, 1.1f}, Vec2{0, 1.3f}}) {
                    easel.Disc(at + Vec2{x, 0}, 0.18f, color, kGlow);
                }
                easel.Box({x - 0.4f, 0.7f}, {0.8f, 0.36f}, kWood);
            });
        case Wares::Shelves:
            for (float y : {0.75f, 1.45f}) {
                row(0.33f, [&](float x) {
                    // The tallest, 0.55 from the lower shelf, ends at 1.3, short of the next board
                    // at 1.39.
                    easel.Box({x - 0.12f, y}, {0.24f, random.Float(0.3f, 0.55f)}, anyColor(),
                              kGlow);
                });
                easel.Box({left, y - 0.06f}, {width, 0.07f}, kCream);
            }
            return;
        case Wares::Clothes:
            return row(1.1f, [&](float x) {
                const Color color = anyColor();
                easel.Line({x, 0.7f}, {x, 2}, 0.06f, kCream);
                easel.Box({x - 0.22f, 1.1f}, {0.44f, 0.8f}, color, kGlow);
                // Line blacks out the mask, so the sleeves stay dark while the body glows.
                easel.Line({x - 0.2f, 1.82f}, {x - 0.38f, 1.5f}, 0.17f, color);
                easel.Line({x + 0.2f, 1.82f}, {x + 0.38f, 1.5f}, 0.17f, color);
                easel.Disc({x, 2.08f}, 0.13f, kCream);
            });
        case Wares::Tables:
            return row(1.8f, [&](float x) {
                // The cord runs down to 2.2, and the shade painted after it covers the end.
                easel.Line({x, 2.7f}, {x, 2.2f}, 0.03f, kInk);
                easel.Arch({x - 0.2f, 2}, {0.4f, 0.24f}, kYellow, 1);
                easel.Box({x - 0.42f, 1.05f}, {0.84f, 0.12f}, kChalk);
                easel.Box({x - 0.04f, 0.7f}, {0.08f, 0.36f}, kInk);
                // These are left edges: a width of 0.08 puts the chairs 0.6 to 0.68 from the
                // table's middle on either side.
                for (float chair : {-0.68f, 0.6f})
                    easel.Box({x + chair, 0.7f}, {0.08f, 0.7f}, kWood);
            });
    }
}

void GlassDoor(Easel& easel, float left, float width, Color frame) {
    easel.Box({left, 0}, {width, 2.75f}, frame);
    easel.Glass({left + 0.16f, 0.5f}, {width - 0.32f, 2.1f}, 0.9f);
    easel.Box({left + width / 2 - 0.04f, 0.3f}, {0.08f, 2.4f}, frame);
    for (float x : {-0.17f, 0.11f}) easel.Box({left + width / 2 + x, 1.1f}, {0.06f, 0.4f}, kYellow);
}

void ShopFront(Easel& easel, int index) {
    const Shop& shop = kShops[index];
    // Seeded by the index, so a shop gets the same display each time it is painted.
    RandomGenerator random(index);
    easel.Prime(kStone);
    // Starts 1 m below the tile so that the front, not the stone, fills the margin at its foot.
    easel.Box({0.35f, -1}, {11.3f, 4.85f}, shop.paint.Shaded(0.8f));
    easel.Box({0.35f, 2.95f}, {11.3f, 0.9f}, shop.paint);
    easel.Wash({0.35f, 2.83f}, {11.3f, 0.12f}, kStreetShade);
    easel.Letters(shop.name, {6, 3.4f}, 0.74f, shop.lettering, 1);
    // The door is left, middle or right by turns. One door of 1.8, two windows of 4.1 and two gaps
    // of 0.3 make 10.6, so in any order the front runs from 0.7 to 11.3 and stays centred.
    const int doorPlace = index % 3;
    float left = 0.7f;
    for (int part = 0; part < 3; ++part) {
        const float width = part == doorPlace ? 1.8f : 4.1f;
        if (part == doorPlace) {
            GlassDoor(easel, left, width, kCream);
        } else {
            easel.Box({left - 0.08f, 0.62f}, {width + 0.16f, 2.16f}, kCream);
            // Display must follow: wares painted over the lit glass replace its glow with their
            // own, such as 0.3, and stand out against it.
            easel.Glass({left, 0.7f}, {width, 2}, 0.85f);
            Display(easel, random, shop.wares, left, width);
            easel.Wash({left, 0.22f}, {width, 0.28f}, kStreetShade);
        }
        left += width + 0.3f;
    }
}

void Lobby(Easel& easel) {
    easel.Prime(kWall);
    easel.EachUnit([&](int column, RandomGenerator&) {
        easel.Glass({0.3f, 0.4f}, {2.4f, 2.9f}, 0.85f);
        easel.Box({0.3f, 2.7f}, {2.4f, 0.08f}, kSlate);
        // The door goes over the pane already painted, and column 1 skips the middle bar and the
        // plant.
        if (column == 1) return GlassDoor(easel, 0.5f, 2, kSlate);
        easel.Box({1.46f, 0.4f}, {0.08f, 2.9f}, kSlate);
        easel.Disc({0.9f, 1.15f}, 0.38f, kHedge);
        easel.Box({0.68f, 0.4f}, {0.44f, 0.45f}, kCream);
    });
    // Runs from -1 to 13 and up to 4.65, past the tile's edges and into its margin.
    easel.Box({-1, 3.65f}, {14, 1}, kWhite);
}

void StoneBase(Easel& easel) {
    // Covers the whole tile, so it must run before Entrance, which paints no wall of its own.
    easel.Prime(kWall);
    for (float y = 0.6f; y < 3.7f; y += 0.5f) easel.Wash({-1, y}, {14, 0.05f}, kStreetShade);
    easel.Box({-1, -1}, {14, 1.6f}, kWall.Shaded(0.8f));
    easel.Box({-1, 3.7f}, {14, 1}, kWhite);
}

void LowWindow(Easel& easel, RandomGenerator& random) {
    easel.Box({0.72f, 1.15f}, {1.56f, 1.85f}, kWhite);
    easel.Glass({0.85f, 1.3f}, {1.3f, 1.58f}, random.Chance(0.6f) ? 0.9f : 0);
    easel.Box({1.465f, 1.3f}, {0.07f, 1.6f}, kWhite);
    easel.Box({0.85f, 2.3f}, {1.3f, 0.07f}, kWhite);
}

/// A panelled door under a fanlight, with a lamp beside it.
void FrontDoor(Easel& easel, Color paint) {
    easel.Arch({0.65f, 0}, {1.7f, 3.35f}, kWhite);
    // A half round of radius 0.65 on a strip of 0.1, standing on the door's top edge at 0.15 +
    // 2.25 = 2.4.
    easel.Arch({0.85f, 2.4f}, {1.3f, 0.75f}, kGlassHigh, 1);
    easel.Box({0.85f, 0.15f}, {1.3f, 2.25f}, paint);
    for (float x : {1.0f, 1.58f}) {
        for (float y : {0.4f, 1.4f}) easel.Wash({x, y}, {0.42f, 0.8f}, kStreetShade);
    }
    easel.Disc({2.03f, 1.28f}, 0.06f, kYellow);
    easel.Disc({2.62f, 2.35f}, 0.14f, kCream, 1);
}

void Entrance(Easel& easel, std::optional<Color> door) {
    easel.EachUnit([&](int column, RandomGenerator& random) {
        // With no door given, column 1 gets a window like the rest, which is how kBase differs
        // from kEntrance.
        if (door && column == 1) return FrontDoor(easel, *door);
        LowWindow(easel, random);
    });
}

void ShedDoors(Easel& easel) {
    easel.Prime(kWall);
    // Ribs as wide and as far apart as in ShedWindows, so that they can line up with the storeys
    // above.
    for (float x = 0; x < 12; x += 0.375f) easel.Wash({x, 0}, {0.13f, 5}, kStreetShade);
    easel.Box({-1, -1}, {14, 1.9f}, kSteel);
    easel.Box({1.7f, 0}, {5.6f, 3.75f}, kYellow);
    easel.Box({1.95f, 0}, {5.1f, 3.5f}, kChalk);
    for (float y = 0.3f; y < 3.5f; y += 0.3f) easel.Wash({1.95f, y}, {5.1f, 0.07f}, kStreetShade);
    easel.Box({9, 0}, {1.2f, 2.3f}, kSlate);
    easel.Glass({9.25f, 1.4f}, {0.7f, 0.6f}, 0.8f);
    easel.Box({9.3f, 2.6f}, {0.6f, 0.2f}, kCream, 1);
}

void Blooms(Easel& easel) {
    easel.Prime(kHedge);
    easel.EachUnit([&](int column, RandomGenerator& random) {
        const std::array kPetals{kPink, kYellow, kRed, kChalk};
        for (int i = 0; i < 44; ++i) {
            const Vec2 centre{random.Float(0, 1), random.Float(0, 4)};
            // The first 10 of the 44 are dark leaves, so the blooms lie on top. Every three
            // columns share a main colour, and each fifth disc takes the next one: column 4 is
            // yellow with some red. The % 4 leads from the last colour back to the first.
            easel.Disc(
                centre, 0.13f,
                i < 10 ? kHedge.Shaded(0.8f)
                       : kPetals[(column / 3 + (i % 5 == 0)) % 4].Shaded(random.Float(0.9f, 1)));
        }
    });
}

void ContainerSide(Easel& easel) {
    easel.Prime(kWall.Shaded(0.75f));
    easel.Box({0.2f, 0.25f}, {11.6f, 3.5f}, kWall);
    for (float x = 0.35f; x < 11.7f; x += 0.4f) easel.Wash({x, 0.25f}, {0.15f, 3.5f}, kStreetShade);
    easel.Letters("CORVANE LINE", {6, 2.1f}, 1.15f, kWhite);
}

}  // namespace

std::vector<Painting> GroundFloorPaintings() {
    std::vector<Painting> paintings{
        {tiles::kLobby, Lobby},
        {tiles::kEntrance,
         [](Easel& easel) {
             StoneBase(easel);
             Entrance(easel, kGreen.Shaded(0.8f));
         }},
        {tiles::kBase,
         [](Easel& easel) {
             StoneBase(easel);
             Entrance(easel, {});
         }},
        {tiles::kBlooms, Blooms},
        {tiles::kShedDoors, ShedDoors},
        {tiles::kContainerSide, ContainerSide},
    };
    for (int index = 0; index < tiles::kShopCount; ++index) {
        // Captures the index by value, as the loop is over when the painting runs.
        paintings.push_back(
            {tiles::Shop(index), [index](Easel& easel) { ShopFront(easel, index); }});
    }
    return paintings;
}

}  // namespace content::city
