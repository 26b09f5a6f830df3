// What roofs, decks, hedges and plain walls are made of.

#include "content/city/Colors.h"
#include "content/city/atlas/Easel.h"

namespace content::city {
namespace {

// The size of a unit in metres, which has to agree with the default of tiles::Stuff. RoofFelt has
// larger units and reads its size from the tile instead.
constexpr float kUnit = 1.5f;

// A random grey from `darkest` up to white, which varies the pieces and still leaves them pale
// enough to tint.
Color Tone(RandomGenerator& random, float darkest) {
    return kWhite.Shaded(random.Float(darkest, 1));
}

void RoofTiles(Easel& easel, RandomGenerator& random) {
    constexpr float kTile = kUnit / 3;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The offsets leave joints 3 cm wide and 5 cm high. The side joint is split between
            // both edges, so it is equally wide where two units meet.
            const Vec2 corner = Vec2{column, row} * kTile + Vec2{0.015f, 0.05f};
            easel.Fill(
                [&](Painter& painter) {
                    painter.Box(corner, {0.47f, 0.45f}, 0.1f);
                },
                Tone(random, 0.87f));
        }
    }
}

void Corrugated(Easel& easel, RandomGenerator&) {
    for (int rib = 0; rib < 3; ++rib)
        easel.Wash({rib * 0.5f, 0}, {0.36f, kUnit}, kWhite.Shaded(0.95f));
}

// One long block lies below two halves. The joint between the halves is centred at 0.75 and that
// between long blocks falls on the unit's edge, which staggers the courses.
void Masonry(Easel& easel, RandomGenerator& random) {
    easel.Wash({0.02f, 0.02f}, {1.46f, 0.71f}, Tone(random, 0.9f));
    for (float x : {0.0f, 0.77f}) easel.Wash({x, 0.77f}, {0.73f, 0.71f}, Tone(random, 0.92f));
}

void Planks(Easel& easel, RandomGenerator& random) {
    for (int plank = 0; plank < 4; ++plank) {
        easel.Wash({0, plank * 0.375f}, {kUnit, 0.335f}, Tone(random, 0.92f));
    }
}

void Leaves(Easel& easel, RandomGenerator& random) {
    for (int leaf = 0; leaf < 22; ++leaf) {
        easel.Disc({random.Float(0, kUnit), random.Float(0, kUnit)}, random.Float(0.1f, 0.2f),
                   Tone(random, 0.72f));
    }
}

void RoofFelt(Easel& easel, RandomGenerator& random) {
    easel.Wash({0.04f, 0.04f}, tiles::kRoofFelt.unitSize - 0.08f, Tone(random, 0.94f));
}

// The ground is primed in the darker shade of the joints, so whatever `unit` leaves uncovered
// reads as a gap. Each unit is then drawn in its own coordinates, starting from 0.
Painting Repeated(const Tile& tile, float joints, void (*unit)(Easel&, RandomGenerator&)) {
    return {tile, [=](Easel& easel) {
                easel.Prime(kWhite.Shaded(joints));
                easel.EachUnit([&](int, RandomGenerator& random) { unit(easel, random); });
            }};
}

}  // namespace

std::vector<Painting> StuffPaintings() {
    return {
        Repeated(tiles::kRoofTiles, 0.7f, RoofTiles),
        Repeated(tiles::kCorrugated, 0.76f, Corrugated),
        Repeated(tiles::kMasonry, 0.8f, Masonry),
        Repeated(tiles::kPlanks, 0.68f, Planks),
        Repeated(tiles::kLeaves, 0.78f, Leaves),
        Repeated(tiles::kRoofFelt, 0.88f, RoofFelt),
    };
}

}  // namespace content::city
