/*
 * Pairs icons with the functions that paint them, and hands the table out as a span. Each function
 * draws one white picture in coordinates from 0 to 100, with y pointing up, and gets its details
 * by erasing from what is already filled. The order of the calls therefore matters within a
 * picture. Functions that move or turn the painter save it first and restore it afterwards.
 */
#include "content/screens/icons/Drawings.h"

namespace content {
namespace {

// The strokes of a figure.
constexpr float kLimb = 10;
// Figures vary these by a unit or so: arms are drawn a little thinner than `kLimb`, and legs a
// little thicker.
constexpr float kTrunk = 16;

void Head(Painter& p, Vec2 centre) {
    p.Circle(centre, 9.5f).Fill(kWhite);
}

void Fire(Painter& p) {
    // The cartridge is drawn upright around (0, 0) and then leans to the right: its tip at (0, 53)
    // lands near (87, 87).
    p.Save().Translate(kMiddle).Rotate(-45);
    p.MoveTo({-13, 14}).CurveTo({-13, 34}, {-6, 46}, {0, 53}).CurveTo({6, 46}, {13, 34}, {13, 14});
    p.Close().Fill(kWhite);
    p.Box({-15, -36}, {30, 45}, 3).Box({-18, -49}, {36, 9}, 3).Fill(kWhite);
    Line(p, {{-29, 14}, {-29, -14}}, 6);
    Line(p, {{29, 14}, {29, -14}}, 6);
    p.Restore();
}

void Aim(Painter& p) {
    p.Circle(kMiddle, 33).Stroke(kWhite, 8);
    p.Circle(kMiddle, 7).Fill(kWhite);
    // The ticks run from 22 to 45 and so cross the ring, which lies at 33.
    for (const float angle : {0, 90, 180, 270})
        Line(p, {OnCircle(kMiddle, 22, angle), OnCircle(kMiddle, 45, angle)}, 8);
}

void Run(Painter& p) {
    Head(p, {69, 87});
    // Each line follows one part of the body from joint to joint: the trunk, two arms and two
    // legs. The last, thin one is a streak behind the runner.
    Line(p, {{59, 66}, {47, 43}}, kTrunk);
    Line(p, {{60, 68}, {72, 53}, {87, 59}}, kLimb - 1);
    Line(p, {{58, 70}, {39, 72}, {28, 59}}, kLimb - 1);
    Line(p, {{48, 43}, {66, 29}, {59, 7}}, kLimb + 1);
    Line(p, {{45, 41}, {35, 24}, {13, 26}}, kLimb + 1);
    Line(p, {{5, 47}, {23, 47}}, 5);
}

void Crouch(Painter& p) {
    Head(p, {60, 80});
    Line(p, {{50, 60}, {34, 36}}, kTrunk + 1);
    Line(p, {{51, 61}, {64, 49}, {82, 52}}, kLimb - 1);
    // The fourth point makes a foot: hip, knee, ankle and toes.
    Line(p, {{35, 34}, {63, 33}, {57, 11}, {68, 10}}, kLimb + 1);
    Line(p, {{33, 33}, {38, 12}, {15, 11}}, kLimb + 1);
}

void Climb(Painter& p) {
    // Hands and feet stop at x = 68 or before. With half a stroke added they reach about 72.5, so
    // a thin gap keeps them apart from this pole at 76.
    p.Box({76, 2}, {10, 96}, 3).Fill(kWhite);
    Head(p, {33, 81});
    Line(p, {{39, 61}, {35, 38}}, kTrunk);
    Line(p, {{42, 64}, {57, 72}, {68, 89}}, kLimb - 1);
    Line(p, {{42, 60}, {55, 54}, {68, 61}}, kLimb - 2);
    Line(p, {{36, 37}, {58, 39}, {67, 23}}, kLimb + 1);
    Line(p, {{35, 35}, {43, 18}, {60, 7}}, kLimb + 1);
}

void Reload(Painter& p) {
    // 375 is 15 plus a full turn, so the arc sweeps 300 degrees and leaves the 60 between 15 and
    // 75 open for the arrowhead. Starting at 15 would draw just the short piece.
    p.Arc(kMiddle, 38, 375, 75).Stroke(kWhite, 9);
    Solid(p, {{55, 74}, {76, 83}, {58, 97}}, 4);
    p.MoveTo({41, 52}).CurveTo({41, 63}, {46, 69}, {50, 72}).CurveTo({54, 69}, {59, 63}, {59, 52});
    p.Close().Box({40, 28}, {20, 21}, 2).Fill(kWhite);
}

void Rope(Painter& p) {
    p.Save().Translate({60, 60}).Rotate(-45);
    Line(p, {{0, -20}, {0, 32}}, 9);
    // Both prongs come from the same numbers, with x mirrored by `side`.
    for (const float side : {-1, 1}) {
        p.MoveTo({0, 32})
            .CurveTo({side * 18, 32}, {side * 28, 22}, {side * 28, 8})
            .Stroke(kWhite, 8);
        Solid(p, {{side * 19, 11}, {side * 36, 11}, {side * 27, -5}}, 2);
    }
    Solid(p, {{-7, 33}, {7, 33}, {0, 44}}, 3);
    p.Circle({0, -28}, 7).Stroke(kWhite, 6);
    p.Restore();
    // The rope is drawn in the square's own coordinates, after the restore. The hook's ring has
    // landed near (40, 40), so the rope starts at its rim.
    p.MoveTo({35, 35}).CurveTo({18, 22}, {42, 6}, {24, 6}).CurveTo({14, 6}, {14, 22}, {4, 16});
    p.Stroke(kWhite, 6);
}

void Kick(Painter& p) {
    Head(p, {20, 82});
    Line(p, {{29, 63}, {43, 45}}, kTrunk);
    Line(p, {{31, 67}, {46, 73}, {50, 85}}, kLimb - 1);
    Line(p, {{27, 63}, {13, 54}, {16, 42}}, kLimb - 1);
    // The raised leg ends in a foot that points up, and the two thin lines at the end mark its
    // swing.
    Line(p, {{44, 46}, {66, 54}, {87, 64}, {86, 72}}, kLimb + 1);
    Line(p, {{43, 43}, {44, 25}, {38, 7}}, kLimb + 1);
    Line(p, {{84, 45}, {92, 38}}, 5);
    Line(p, {{72, 38}, {74, 29}}, 5);
}

void Jetpack(Painter& p) {
    for (const float x : {28, 72}) {
        p.Box({x - 15, 42}, {30, 54}, 14).Fill(kWhite);
        Solid(p, {{x - 7, 43}, {x + 7, 43}, {x + 11, 34}, {x - 11, 34}}, 2);
        p.MoveTo({x - 9, 27}).CurveTo({x - 10, 16}, {x - 4, 10}, {x, 2});
        p.CurveTo({x + 4, 10}, {x + 10, 16}, {x + 9, 27}).Close().Fill(kWhite);
    }
    // The tanks end at x = 43 and start again at 57, so these bars from 40 to 60 overlap both and
    // leave no seam.
    p.Box({40, 54}, {20, 9}).Box({40, 70}, {20, 9}).Fill(kWhite);
}

void Boost(Painter& p) {
    p.MoveTo({52, 97}).CurveTo({56, 74}, {84, 64}, {84, 36}).CurveTo({84, 16}, {68, 4}, {50, 4});
    p.CurveTo({30, 4}, {16, 18}, {16, 36}).CurveTo({16, 50}, {24, 60}, {29, 68});
    p.CurveTo({31, 62}, {34, 58}, {38, 56}).CurveTo({36, 72}, {40, 86}, {52, 97}).Fill(kWhite);
    // A smaller flame, cut out of the big one that has just been filled.
    p.MoveTo({52, 48}).CurveTo({56, 38}, {65, 34}, {65, 25}).CurveTo({65, 9}, {36, 9}, {36, 25});
    p.CurveTo({36, 35}, {47, 38}, {52, 48}).Erase();
}

void Leave(Painter& p) {
    // The door frame is open on the right between y = 24 and 76, and the arrow leaves through that
    // gap.
    Line(p, {{54, 76}, {54, 88}, {12, 88}, {12, 12}, {54, 12}, {54, 24}}, 9);
    Line(p, {{38, 50}, {76, 50}}, 11);
    Solid(p, {{72, 68}, {93, 50}, {72, 32}});
}

void Stick(Painter& p) {
    p.Circle(kMiddle, 19).Fill(kWhite);
    for (const float angle : {0, 90, 180, 270})
        Solid(p,
              {OnCircle(kMiddle, 47, angle), OnCircle(kMiddle, 34, angle - 20),
               OnCircle(kMiddle, 34, angle + 20)},
              4);
}

void Look(Painter& p) {
    p.MoveTo({22, 50}).CurveTo({36, 76}, {64, 76}, {78, 50}).CurveTo({64, 24}, {36, 24}, {22, 50});
    p.Stroke(kWhite, 7).Circle(kMiddle, 10).Fill(kWhite);
    Line(p, {{13, 61}, {4, 50}, {13, 39}}, 6);
    Line(p, {{87, 61}, {96, 50}, {87, 39}}, 6);
}

template <int Degrees>
void Chevron(Painter& p) {
    // The chevron is drawn pointing right around (0, 0), so that it turns about its own middle: 90
    // points up, 180 left and 270 down.
    p.Save().Translate(kMiddle).Rotate(Degrees);
    Line(p, {{-14, 32}, {18, 0}, {-14, -32}}, 16);
    p.Restore();
}

/// A cab seen from the front, with its sign on the roof.
void Taxi(Painter& p) {
    p.Box({34, 84}, {32, 12}, 4).Fill(kWhite);
    Line(p, {{20, 52}, {29, 75}, {71, 75}, {80, 52}}, 8);
    p.Box({6, 22}, {88, 32}, 11).Fill(kWhite);
    p.Box({12, 8}, {18, 20}, 5).Box({70, 8}, {18, 20}, 5).Fill(kWhite);
    // The lights, the grille and the slot in the sign are holes in shapes filled above, so they
    // have to follow them.
    p.Circle({23, 38}, 7).Circle({77, 38}, 7).Box({38, 32}, {24, 6}, 3).Erase();
    p.Box({38, 87}, {24, 6}, 2).Erase();
}

/// A wooden crate, braced corner to corner.
void Crate(Painter& p) {
    p.Box({10, 10}, {80, 80}, 8).Fill(kWhite);
    p.Box({20, 20}, {60, 60}, 3).Erase();
    // The brace has to follow the erasing of the inside. Its ends lie in the corners of that hole,
    // where they meet the frame.
    Solid(p, {{20, 29}, {29, 20}, {80, 71}, {71, 80}}, 2);
    p.Box({20, 46}, {60, 8}).Fill(kWhite);
}

/// A horn's bell and the sound that leaves it.
void Horn(Painter& p) {
    Solid(p, {{8, 40}, {22, 40}, {54, 16}, {54, 84}, {22, 60}, {8, 60}}, 5);
    // With strokes 8 wide, the first arc covers 14 to 22 and the second 28 to 36, which leaves 6
    // between them.
    for (const float radius : {18.0f, 32.0f}) {
        p.MoveTo(OnCircle({52, 50}, radius, -40)).Arc({52, 50}, radius, -40, 40);
        p.Stroke(kWhite, 8);
    }
}

/// A stopwatch: its crown, a ring, and one hand a little past the top.
void Stopwatch(Painter& p) {
    // The face lies below the middle to make room for the crown: the ring ends at 44 + 40.5 =
    // 84.5, and the crown at 97.
    constexpr Vec2 kFace{50, 44};
    p.Box({38, 88}, {24, 9}, 3).Fill(kWhite);
    p.Box({46, 78}, {8, 12}).Fill(kWhite);
    p.Circle(kFace, 36).Stroke(kWhite, 9);
    // Angles count from the right, against the clock, so 60 is 30 degrees past the top.
    Line(p, {kFace, OnCircle(kFace, 23, 60)}, 8);
    p.Circle(kFace, 6).Fill(kWhite);
}

constexpr Drawing kActionDrawings[] = {
    {Icon::Fire, Fire},         {Icon::Aim, Aim},           {Icon::Run, Run},
    {Icon::Crouch, Crouch},     {Icon::Climb, Climb},       {Icon::Reload, Reload},
    {Icon::Rope, Rope},         {Icon::Kick, Kick},         {Icon::Jetpack, Jetpack},
    {Icon::Boost, Boost},       {Icon::Leave, Leave},       {Icon::Stick, Stick},
    {Icon::Look, Look},         {Icon::Right, Chevron<0>},  {Icon::Up, Chevron<90>},
    {Icon::Left, Chevron<180>}, {Icon::Down, Chevron<270>}, {Icon::Taxi, Taxi},
    {Icon::Crate, Crate},       {Icon::Horn, Horn},         {Icon::Stopwatch, Stopwatch},
};

}  // namespace

std::span<const Drawing> ActionDrawings() {
    // The table lasts as long as the program, so the span may be kept.
    return kActionDrawings;
}

}  // namespace content
