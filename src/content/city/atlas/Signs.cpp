// Strips (12 m by 2 m), emblems (2 m square) and posters (12 m by 6 m).

#include "content/city/Colors.h"
#include "content/city/atlas/Easel.h"

namespace content::city {
namespace {

using namespace colors;

// The painting keeps a copy of the text pointer, not of the characters, so the text has to outlive
// it, as a string literal does. Priming with the lettering colour and then painting a box 0.1 m
// smaller on each side leaves a border that matches the letters.
Painting Board(const Tile& tile, const char* text, Color paint, Color lettering) {
    return {tile, [=](Easel& easel) {
                // Long texts get smaller letters so that they fit the board: "POLICE" has 6
                // characters and 16 / 6 = 2.67 is capped at 1.6, while the 15 of "LONGHAUL & SONS"
                // give 1.07.
                const float fitting = 16.0f / std::string_view{text}.size();
                easel.Prime(lettering);
                easel.Box({0.1f, 0.1f}, {11.8f, 1.8f}, paint);
                easel.Letters(text, {6, 1}, std::min(1.6f, fitting), lettering, 1);
            }};
}

Painting Stripes(const Tile& tile, Color paint) {
    return {tile, [=](Easel& easel) {
                easel.Prime(kChalk);
                // The stripes repeat every metre, the unit of an awning tile, so a wall can be cut
                // at any unit. Each unit begins and ends in a chalk gap, as the stripes cover 0.25
                // to 0.75 of it. They also run on past the edges of the picture.
                for (float x = -0.75f; x < 13; ++x) easel.Box({x, -1}, {0.5f, 4}, paint);
            }};
}

void Pickets(Easel& easel) {
    easel.Prime(kHedge.Shaded(0.75f));
    for (float y : {0.5f, 1.3f}) easel.Box({-1, y}, {14, 0.16f}, kChalk.Shaded(0.85f));
    // Three pickets to the metre put three whole ones in each unit: the first covers 0.06 to 0.27.
    // They come after the rails to hide them, and start at -1 so that their feet lie below the
    // picture.
    for (int picket = -1; picket <= 36; ++picket) {
        easel.Arch({picket / 3.0f + 0.06f, -1}, {0.21f, 2.95f}, kChalk);
    }
}

void HazardStripes(Easel& easel) {
    easel.Prime(kYellow);
    // Lines one metre apart keep the pattern the same in each unit. They overshoot the strip by
    // 0.5 m above and below, which keeps their ends out of the picture.
    for (float x = -1; x < 13; ++x) easel.Line({x, -0.5f}, {x + 0.7f, 2.5f}, 0.45f, kInk);
}

void ClockFace(Easel& easel) {
    constexpr Vec2 kHub{1, 1};
    easel.Prime(kNavy);
    easel.Disc(kHub, 0.96f, kYellow);
    easel.Disc(kHub, 0.86f, kChalk, 1);
    for (int hour = 0; hour < 12; ++hour) {
        // Sine for x and cosine for y start hour 0 at the top and go clockwise: hour 3 gives (1,
        // 0), the right-hand side. Hours divisible by 3 get the thicker mark.
        const Vec2 out{std::sin(kPi * hour / 6), std::cos(kPi * hour / 6)};
        easel.Line(kHub + out * 0.66f, kHub + out * 0.78f, hour % 3 ? 0.04f : 0.08f, kInk);
    }
    // The short, thick hand points just past ten and the long one at two, so the clock shows ten
    // past ten.
    easel.Line(kHub, {0.66f, 1.24f}, 0.1f, kInk);
    easel.Line(kHub, {1.54f, 1.32f}, 0.07f, kInk);
}

void StainedGlass(Easel& easel) {
    // A fixed seed gives the panes the same colours each time the atlas is painted.
    RandomGenerator random(3);
    easel.Prime(kStone);
    easel.Arch({0.1f, 0}, {1.8f, 2}, kChalk);
    easel.Arch({0.28f, 0.08f}, {1.44f, 1.8f}, kNavy, 0.5f);
    // Five rows of three panes, with 4 cm of the navy arch left between them as leading. The top
    // row ends at 1.2, just below the round window, which begins at 1.24.
    for (float y = 0.14f; y < 1.2f; y += 0.22f) {
        for (float x : {0.36f, 0.8f, 1.24f})
            easel.Box({x, y}, {0.4f, 0.18f}, random.Pick(kAccents), 0.7f);
    }
    easel.Disc({1, 1.5f}, 0.26f, kYellow, 1);
}

void Crate(Easel& easel) {
    // The crate is painted in near-whites so that a tint can colour it, as RaiseCrates does with
    // wood or olive.
    easel.Prime(kWhite);
    easel.Box({0.2f, 0.2f}, {1.6f, 1.6f}, kWhite.Shaded(0.78f));
    for (float y = 0.5f; y < 1.8f; y += 0.32f)
        easel.Wash({0.2f, y}, {1.6f, 0.03f}, kInk.WithAlpha(0.3f));
    easel.Line({0.2f, 0.2f}, {1.8f, 1.8f}, 0.2f, kWhite);
}

void Vent(Easel& easel) {
    easel.Prime(kWhite);
    easel.Disc({1, 1}, 0.78f, kSlate);
    // The slats are as white as the ground, so they show only where they cross the dark disc and
    // must be painted after it.
    for (float y = 0.35f; y < 1.8f; y += 0.21f) easel.Box({0.15f, y}, {1.7f, 0.07f}, kWhite);
}

void SmallWindow(Easel& easel) {
    easel.Prime(kChalk);
    easel.Glass({0.2f, 0.2f}, {1.6f, 1.6f}, 0.8f);
    easel.Box({0.94f, 0}, {0.12f, 2}, kChalk);
    easel.Box({0, 0.94f}, {2, 0.12f}, kChalk);
}

void Door(Easel& easel) {
    easel.Prime(kChalk);
    // The leaf starts below the picture, so the chalk frame shows at the sides and the top but not
    // at the threshold.
    easel.Box({0.15f, -1}, {1.7f, 2.9f}, kDarkWood);
    for (float x : {0.32f, 1.1f}) {
        for (float y : {0.15f, 1.0f}) easel.Box({x, y}, {0.58f, 0.72f}, kWood.Shaded(0.8f));
    }
    for (float x : {0.9f, 1.1f}) easel.Disc({x, 0.93f}, 0.05f, kYellow);
}

void Produce(Easel& easel) {
    easel.Prime(kDarkWood);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Whole-number division groups the fruit in blocks of three by three. The index runs
            // from 0 to 2 + 1 = 3, so kAccents needs at least four colours.
            easel.Disc({0.15f + x * 0.212f, 0.2f + y * 0.32f}, 0.13f, kAccents[x / 3 + y / 3]);
        }
    }
}

/// A slogan beside a sun over waves.
Painting Poster(int index, const char* name, const char* slogan, Color paint, Color accent) {
    // The index must be within kPosters, from 0 to 3. As in Board, only the pointers to the texts
    // are kept.
    return {tiles::kPosters[index], [=](Easel& easel) {
                easel.Prime(kChalk);
                easel.Box({0.2f, 0.2f}, {11.6f, 5.6f}, paint);
                easel.Disc({2.3f, 3}, 1.6f, accent, 0.6f);
                // Eight arches of 1.45 m fill the panel exactly, from 0.2 to 11.8. The first three
                // are taller and reach 2.2, above the sun's lower edge at 1.4, so they have to
                // follow the sun for it to sink behind them.
                for (float x = 0.2f; x < 11.5f; x += 1.45f) {
                    easel.Arch({x, 0.2f}, {1.45f, x < 4 ? 2.0f : 1.1f}, paint.Shaded(0.72f));
                }
                easel.Letters(name, {7.8f, 4.1f}, 1.45f, kChalk, 1);
                easel.Letters(slogan, {7.8f, 2.5f}, 0.75f, accent, 0.8f);
            }};
}

}  // namespace

std::vector<Painting> SignPaintings() {
    return {
        Stripes(tiles::Awning(0), kRed),
        Stripes(tiles::Awning(1), kTeal),
        Stripes(tiles::Awning(2), kOrange),
        Stripes(tiles::Awning(3), kBlue),
        {tiles::kPickets, Pickets},
        {tiles::kHazardStripes, HazardStripes},
        Board(tiles::kGrandHotelSign, "GRAND HOTEL", kRed.Shaded(0.85f), kCream),
        Board(tiles::kPoliceSign, "POLICE", kNavy, kChalk),
        Board(tiles::kGarageSign, "CASH FOR CARS", kInk, kYellow),
        Board(tiles::kRepairSign, "QUICK REPAIRS", kTeal, kChalk),
        Board(tiles::kHotelSigns[0], "SEA BREEZE", kTeal, kChalk),
        Board(tiles::kHotelSigns[1], "THE SANDPIPER", kChalk, kOrange),
        Board(tiles::kHotelSigns[2], "CORAL COURT", kPink, kChalk),
        Board(tiles::kFirmSigns[0], "LONGHAUL & SONS", kNavy, kChalk),
        Board(tiles::kFirmSigns[1], "KIPPER CANNERY", kChalk, kRed),
        Board(tiles::kFirmSigns[2], "ROPE & TACKLE", kYellow, kInk),
        Board(tiles::kPierSign, "CORVANE PIER", kBlue, kYellow),
        Board(tiles::kDepotSign, "ARMY - KEEP OUT", kOlive.Shaded(0.6f), kChalk),
        {tiles::kPlain, [](Easel& easel) { easel.Prime(kWhite); }},
        {tiles::kClockFace, ClockFace},
        {tiles::kStainedGlass, StainedGlass},
        {tiles::kCrate, Crate},
        {tiles::kVent, Vent},
        {tiles::kSmallWindow, SmallWindow},
        {tiles::kDoor, Door},
        {tiles::kLampGlass,
         [](Easel& easel) {
             easel.Box({-1, -1}, {4, 4}, kWhite, 1);
         }},
        {tiles::kProduce, Produce},
        Poster(0, "FIZZWELL", "bubbles since breakfast", kRed, kYellow),
        Poster(1, "CORVANE", "stay for the sunsets", kBlue, kYellow),
        Poster(2, "GULL FM", "all squawk, all day", kPlum, kPink),
        Poster(3, "SUNSLOP", "factor ninety-nine", kTeal, kCream),
    };
}

}  // namespace content::city
