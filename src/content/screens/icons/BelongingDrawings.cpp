/*
 * Paints the heart, coins, chest and similar pictures as vector shapes in a square of 100 by 100
 * with y pointing up. The table at the end pairs icons with paint functions, and the atlas painter
 * in Icons.cpp walks it, setting position and scale before each call. The functions share no state
 * but the painter, on which shapes gather until a fill, stroke or erase; what is painted later
 * covers or cuts what is there. Coin, Coins and Chest are built from the same coin helpers and
 * carry their own colours, while the rest is white.
 */
#include <vector>

#include "content/art/Palette.h"
#include "content/screens/icons/Drawings.h"

namespace content {
namespace {

constexpr Color kGold = palette::kCabYellow;
constexpr Color kDarkGold = Color::Hex(0xC98416);
constexpr Color kPaleGold = Color::Hex(0xFFE68F);

// The outline starts and ends at the lower tip (50, 8) and dips to the notch at (50, 73). The
// second half mirrors the first about x = 50, so change points in pairs: 5 on the left is 95 on
// the right.
void Heart(Painter& p) {
    p.MoveTo({50, 8}).CurveTo({22, 30}, {5, 46}, {5, 65}).CurveTo({5, 92}, {40, 98}, {50, 73});
    p.CurveTo({60, 98}, {95, 92}, {95, 65}).CurveTo({95, 46}, {78, 30}, {50, 8}).Fill(kWhite);
}

void Shield(Painter& p) {
    ShieldOutline(p);
    p.Fill(kWhite);
}

void Bolt(Painter& p) {
    Solid(p, {{60, 95}, {20, 44}, {46, 44}, {40, 5}, {80, 58}, {54, 58}}, 5);
}

void Star(Painter& p) {
    std::vector<Vec2> points;
    // Even steps are the outer tips at radius 46, odd ones the inner corners at 21. Step 0 is at
    // 90 degrees, so a tip points straight up at (50, 92).
    for (int i = 0; i < 10; ++i) points.push_back(OnCircle({50, 46}, i % 2 ? 21 : 46, 90 + 36 * i));
    p.Polygon(points).FillAndStroke(kWhite, kWhite, 7);
}

void Lock(Painter& p) {
    // The arc runs over the top from (31, 70) to (69, 70). Both legs end at y = 52, inside the
    // body, which reaches up to 58 and hides their ends.
    p.MoveTo({31, 52}).Arc({50, 70}, 19, 180, 0).LineTo({69, 52}).Stroke(kWhite, 11);
    p.Box({15, 6}, {70, 52}, 10).Fill(kWhite);
    p.Circle({50, 37}, 8).Erase().Box({46, 18}, {8, 18}, 3).Erase();
}

void Skull(Painter& p) {
    p.Ellipse({50, 59}, {40, 36}).Fill(kWhite).Box({28, 6}, {44, 34}, 8).Fill(kWhite);
    p.Circle({33, 54}, 11).Circle({67, 54}, 11).Polygon({{50, 43}, {44, 31}, {56, 31}}).Erase();
    // The gaps between the teeth start at y = 4, below the jaw's edge at 6, so they are open at
    // the bottom.
    p.Box({40, 4}, {4, 16}, 2).Box({56, 4}, {4, 16}, 2).Erase();
}

void StandingCoin(Painter& p, Vec2 centre, float radius) {
    // The coin is drawn at radius 45 and scaled to fit: a radius of 27 gives a scale of 0.6.
    // Restore matters because callers paint several coins in a row, and the transforms would
    // otherwise add up.
    p.Save().Translate(centre).Scale(Vec2{radius / 45});
    // The dark disc lies 6 units lower than the face, which leaves a crescent below it that reads
    // as the coin's thickness.
    p.Circle({0, -4}, 45).Fill(kDarkGold);
    p.Circle({0, 2}, 45).Fill(Brush::Linear({-20, 45}, kPaleGold, {10, -20}, kGold));
    p.Circle({0, 2}, 34).Stroke(kDarkGold.WithAlpha(0.55f), 4);
    p.MoveTo({12, 15}).CurveTo({2, 24}, {-14, 20}, {-12, 10}).CurveTo({-10, 1}, {12, 3}, {13, -7});
    p.CurveTo({14, -17}, {-4, -20}, {-13, -11}).Stroke(kDarkGold, 7);
    p.Polyline({{0, 26}, {0, -22}}).Stroke(kDarkGold, 5);
    p.Restore();
}

void Stack(Painter& p, Vec2 foot, int coins) {
    constexpr Vec2 kRadii{22, 8};
    constexpr float kThickness = 10;
    // Goes from the bottom up, so that each coin covers part of the one below. Odd coins shift 2
    // to the right for an uneven pile, and the topmost alone gets the pale face.
    for (int i = 0; i < coins; ++i) {
        const Vec2 base = foot + Vec2(i % 2 * 2, i * kThickness);
        p.Ellipse(base, kRadii).Fill(kDarkGold);
        p.Box(base - Vec2{kRadii.x, 0}, {2 * kRadii.x, 7}).Fill(kDarkGold);
        p.Ellipse(base + Vec2{0, 7}, kRadii).Fill(i == coins - 1 ? kPaleGold : kGold);
    }
}

void Coin(Painter& p) {
    StandingCoin(p, {50, 51}, 46);
}

void Coins(Painter& p) {
    Stack(p, {58, 28}, 6);
    Stack(p, {24, 18}, 4);
    StandingCoin(p, {70, 31}, 27);
}

void Chest(Painter& p) {
    p.Box({12, 50}, {76, 42}, 14)
        .Fill(palette::kBark)
        .Box({18, 50}, {64, 35}, 9)
        .Fill(palette::kInk);
    for (const Vec2 place : {Vec2{28, 56}, Vec2{72, 56}, Vec2{41, 65}, Vec2{60, 63}, Vec2{50, 53}})
        StandingCoin(p, place, 13);
    // Painted after the coins to hide their lower parts, so that they seem to lie inside. The one
    // at y = 53 reaches down to about 39, and this front covers what is below 50.
    p.Box({8, 8}, {84, 42}, 6)
        .Fill(Brush::Linear({0, 50}, palette::kTerracotta, {0, 8}, palette::kBark));
    p.Box({5, 43}, {90, 9}, 3).Box({17, 8}, {9, 38}).Box({74, 8}, {9, 38}).Fill(kGold);
    p.Box({41, 26}, {18, 22}, 4).Fill(kPaleGold).Circle({50, 36}, 4).Fill(palette::kBark);
}

void Shirt(Painter& p) {
    Solid(p, {{28, 8},
              {72, 8},
              {72, 58},
              {84, 50},
              {97, 70},
              {68, 92},
              {32, 92},
              {3, 70},
              {16, 50},
              {28, 58}});
    p.Ellipse({50, 93}, {13, 9}).Erase();
    p.Box({47, 20}, {6, 54}, 3).Erase();
}

void Tank(Painter& p) {
    p.Box({6, 12}, {88, 30}, 15).Fill(kWhite);
    for (const float x : {22.0f, 39.0f, 56.0f, 73.0f}) p.Circle({x, 27}, 7).Erase();
    p.Box({14, 42}, {66, 10}, 4).Fill(kWhite);
    p.Box({28, 52}, {38, 24}, 10).Fill(kWhite);
    // The barrel starts at x = 60, inside the turret that ends at 66, so no gap shows between
    // them.
    p.Box({60, 61}, {36, 8}, 3).Fill(kWhite);
}

// The order here is free, since an icon's place in the atlas comes from its enum value.
constexpr Drawing kBelongingDrawings[] = {
    {Icon::Heart, Heart}, {Icon::Shield, Shield}, {Icon::Bolt, Bolt}, {Icon::Star, Star},
    {Icon::Lock, Lock},   {Icon::Skull, Skull},   {Icon::Coin, Coin}, {Icon::Coins, Coins},
    {Icon::Chest, Chest}, {Icon::Shirt, Shirt},   {Icon::Tank, Tank},
};

}  // namespace

std::span<const Drawing> BelongingDrawings() {
    return kBelongingDrawings;
}

}  // namespace content
