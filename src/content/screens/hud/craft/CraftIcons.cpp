/*
 * Paints the pictures for the craft HUDs in code. Each function draws one in a square of 100 by
 * 100 with y pointing up, and `Draw` scales that to pixels and makes the sprite.
 * `SharedCraftIcons` runs them all once and keeps the results for the rest of the program.
 */
#include "content/screens/hud/craft/CraftIcons.h"

#include "content/screens/icons/Drawings.h"
#include "content/screens/theme/Theme.h"

namespace content {
namespace {

constexpr Vec2 kMiddle{50, 50};

/// `paint` works in a square from (0, 0) to (100, 100).
Sprite Draw(void (*paint)(Painter&)) {
    constexpr int kPixels = 128;
    Painter painter{IVec2{kPixels}};
    // The scale is 1.28, so the middle (50, 50) lands on pixel (64, 64).
    paint(painter.Scale(Vec2{kPixels / 100.0f}));
    return {painter.Finish()};
}

void Helicopter(Painter& p) {
    p.Ellipse({64, 47}, {29, 20}).Fill(kWhite);
    Solid(p, {{45, 58}, {12, 54}, {7, 67}, {5, 48}, {45, 40}}, 5);
    Line(p, {{26, 80}, {95, 80}}, 7);
    Line(p, {{60, 80}, {60, 62}}, 7);
    Line(p, {{40, 16}, {84, 16}, {92, 21}}, 6);
    for (const float x : {53.0f, 74.0f}) Line(p, {{x, 16}, {x, 30}}, 5);
    // The window is cut out of the finished body, so it has to come last.
    p.MoveTo({68, 47}).LineTo({68, 61}).CurveTo({78, 60}, {85, 54}, {87, 47}).Close().Erase();
}

void Tank(Painter& p) {
    p.Box({4, 18}, {92, 29}, 14).Fill(kWhite);
    for (const float x : {20.0f, 40.0f, 60.0f, 80.0f}) p.Circle({x, 32.5f}, 6.5f).Erase();
    Solid(p, {{22, 54}, {28, 73}, {54, 73}, {64, 54}}, 5);
    Line(p, {{55, 64}, {94, 70}}, 8);
}

void Boat(Painter& p) {
    Solid(p, {{8, 54}, {95, 62}, {72, 36}, {12, 36}}, 5);
    Solid(p, {{42, 66}, {44, 80}, {68, 68}}, 5);
    p.MoveTo({6, 20});
    // Each wave starts where the last one ended: the joints are at x = 35 and 64, and the line
    // ends at 93.
    for (const float x : {6.0f, 35.0f, 64.0f}) p.CurveTo({x + 12, 32}, {x + 17, 8}, {x + 29, 20});
    p.Stroke(kWhite, 7);
}

/// A small helicopter with an arrow over or under it.
template <int Way>
void Lift(Painter& p) {
    // For `Way` 1 the helicopter moves down and the arrow runs from y = 70 to 95. For -1 it moves
    // up and the arrow runs from 30 down to 5.
    p.Save().Translate({14, Way > 0 ? -6 : 34}).Scale(Vec2{0.72f});
    Helicopter(p);
    p.Restore();
    Solid(p, {{32, 50 + Way * 20}, {54, 50 + Way * 45}, {76, 50 + Way * 20}});
}

template <int Side>
void Turn(Painter& p) {
    // Only the right turn is drawn. A `Side` of -1 mirrors it about the middle.
    p.Translate(kMiddle).Scale({Side, 1});
    p.Arc({-4, -4}, 32, 230, 50).Stroke(kWhite, 12);
    Solid(p, {{33, 40}, {42, 2}, {4, 9}});
}

void Rotor(Painter& p) {
    for (const float angle : {30, 150, 270})
        Line(p, {OnCircle(kMiddle, 22, angle), OnCircle(kMiddle, 40, angle)}, 19);
    p.Circle(kMiddle, 10).Fill(kWhite);
}

void Shell(Painter& p, float x, float halfWidth, float top) {
    p.MoveTo({x - halfWidth, 58}).CurveTo({x - halfWidth, top - 14}, {x - 4, top - 4}, {x, top});
    p.CurveTo({x + 4, top - 4}, {x + halfWidth, top - 14}, {x + halfWidth, 58}).Close();
    // The case always ends at y = 52, which leaves 6 below the head. With a `top` of 98 it starts
    // at 6, and with 86 at 18. This one fill paints head and case together.
    p.Box({x - halfWidth, 104 - top}, {2 * halfWidth, top - 52}, 2).Fill(kWhite);
}

void Sight(Painter& p) {
    // The wide dark pass has to come first: the white one then leaves 2.25 of it showing on either
    // side.
    for (const auto& [color, width] :
         {std::pair{theme::kDeep.WithAlpha(0.6f), 9.0f}, {kWhite, 4.5f}}) {
        for (const float angle : {0, 90, 180, 270}) {
            // Each arc stops 22 degrees short of the ticks, so that they stand in gaps of 44
            // degrees.
            p.Arc(kMiddle, 31, angle + 22, angle + 68).Stroke(color, width);
            p.Polyline({OnCircle(kMiddle, 20, angle), OnCircle(kMiddle, 44, angle)})
                .Stroke(color, width);
        }
        p.Circle(kMiddle, width / 2 + 1).Fill(color);
    }
}

}  // namespace

const CraftIcons& SharedCraftIcons() {
    static const CraftIcons icons{.helicopter = Draw(Helicopter),
                                  .tank = Draw(Tank),
                                  .boat = Draw(Boat),
                                  .climb = Draw(Lift<1>),
                                  .sink = Draw(Lift<-1>),
                                  .turnLeft = Draw(Turn<-1>),
                                  .turnRight = Draw(Turn<1>),
                                  .rotor = Draw(Rotor),
                                  .cannon = Draw([](Painter& p) { Shell(p, 50, 19, 98); }),
                                  .quickGun = Draw([](Painter& p) {
                                      for (const float x : {22.0f, 50.0f, 78.0f})
                                          Shell(p, x, 10, 86);
                                  }),
                                  .sight = Draw(Sight)};
    return icons;
}

}  // namespace content
