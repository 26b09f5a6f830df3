/*
 * Paints the map's icons in code and keeps them for the life of the program. `Picture` supplies a
 * canvas with its origin in the middle and y pointing up, `Badge` lays down the discs, and a glyph
 * function draws the symbol on top. Glyphs take their colours as arguments, so one shape can serve
 * in several badges, as the tank does. The painter gathers shapes until a fill or stroke paints
 * them, which is why many calls are chained before one colour.
 */
#include "content/city/map/MapIcons.h"

#include "content/art/Palette.h"
#include "platform/render/Painter.h"

namespace content::city {
namespace {

using namespace palette;

/// Draws in `ink` on `paper`, within 40 pixels of the origin.
using Glyph = void (*)(Painter& painter, Color ink, Color paper);

template <class Draw>
Sprite Picture(Draw draw) {
    // The origin moves to the centre, so a drawing has 64 pixels in each direction before it is
    // cut off.
    Painter painter{{128, 128}};
    draw(painter.Translate({64, 64}));
    return {painter.Finish()};
}

Sprite Badge(Color paper, Glyph glyph, Color ink = kWhite, Color rim = kWhite) {
    return Picture([&](Painter& painter) {
        // Painted from the largest disc inwards, which leaves a dark outline 5 pixels wide, a rim
        // of 7 and a face of radius 50.
        painter.Circle({0, 0}, 62).Fill(kInk).Circle({0, 0}, 57).Fill(rim);
        painter.Circle({0, 0}, 50).Fill(paper);
        glyph(painter, ink, paper);
    });
}

Sprite MissionStart(Glyph glyph) {
    return Badge(kWhite, glyph, kInk, kCabYellow);
}

void Skull(Painter& painter, Color ink, Color paper) {
    // `Box` takes its low corner here, then its size and corner radius, unlike the mesh builder's
    // box, which takes its centre.
    painter.Ellipse({0, 7}, {31, 28}).Fill(ink).Box({-17, -33}, {34, 26}, 6).Fill(ink);
    // Eyes and tooth gaps are painted in the badge's own colour, so they look like holes.
    painter.Circle({-13, 3}, 9).Circle({13, 3}, 9).Fill(paper);
    painter.Polyline({{-6, -23}, {-6, -34}}).Polyline({{6, -23}, {6, -34}}).Stroke(paper, 4);
}

void Exclamation(Painter& painter, Color ink, Color) {
    painter.Polyline({{0, 28}, {0, -2}}).Stroke(ink, 18).Circle({0, -28}, 10).Fill(ink);
}

void House(Painter& painter, Color ink, Color paper) {
    painter.Polygon({{-39, 2}, {0, 38}, {39, 2}}).Fill(ink).Box({-26, -30}, {52, 36}).Fill(ink);
    // The door starts one pixel below the walls, so no line of ink is left under it.
    painter.Box({-8, -31}, {16, 27}).Fill(paper);
}

void Flag(Painter& painter, Color ink, Color) {
    painter.Polyline({{-18, -32}, {-18, 32}}).Stroke(ink, 9);
    painter.Polygon({{-18, 35}, {36, 14}, {-18, -7}}).Fill(ink);
}

void Car(Painter& painter, Color ink, Color paper) {
    painter.Polygon({{-29, 2}, {-20, 28}, {20, 28}, {29, 2}}).Fill(ink);
    painter.Box({-36, -19}, {72, 26}, 7).Fill(ink);
    painter.Box({-31, -30}, {15, 16}, 4).Box({16, -30}, {15, 16}, 4).Fill(ink);
    painter.Polygon({{-20, 6}, {-15, 21}, {15, 21}, {20, 6}}).Fill(paper);
    painter.Circle({-22, -6}, 6).Circle({22, -6}, 6).Fill(paper);
}

void Dollar(Painter& painter, Color ink, Color) {
    painter.Letters("$", {0, 0}, 84).FillAndStroke(ink, ink, 3);
}

void Tank(Painter& painter, Color ink, Color paper) {
    painter.Box({-38, -26}, {76, 25}, 12).Box({-24, 2}, {38, 21}, 8).Fill(ink);
    painter.Polyline({{8, 13}, {39, 18}}).Stroke(ink, 8);
    // The wheels sit at mid-height of the track, which runs from -26 to -1.
    for (float x : {-24.0f, -8.0f, 8.0f, 24.0f}) painter.Circle({x, -13.5f}, 5).Fill(paper);
}

void Person(Painter& painter, Color ink, Color) {
    // The closed half circle makes the shoulders. They top out at -1 and the head ends at 3, which
    // leaves a gap for the neck.
    painter.Circle({0, 20}, 17).Fill(ink).Arc({0, -31}, 30, 0, 180).Close().Fill(ink);
}

void Star(Painter& painter, Color ink, Color) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = Radians(36.0f * i);
        // Sine before cosine starts at the top and goes clockwise. Even points lie on the outer
        // radius and odd ones on the inner: point 0 is (0, 42) and point 1, at 36 degrees, about
        // (10.6, 14.6).
        points.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 ? 18.0f : 42.0f));
    }
    painter.Polygon(points).Fill(ink);
}

void Jetpack(Painter& painter, Color ink, Color) {
    for (float x : {-16.0f, 16.0f}) {
        painter.Box({x - 12, -12}, {24, 47}, 11).Fill(ink);
        // The flames stay orange whatever ink the badge uses.
        painter.Polygon({{x - 9, -17}, {x + 9, -17}, {x, -41}}).Fill(kOrange);
    }
    painter.Box({-8, 3}, {16, 15}).Fill(ink);
}

void Helicopter(Painter& painter, Color ink, Color paper) {
    painter.Ellipse({11, -2}, {26, 17}).Fill(ink).Ellipse({21, 2}, {9, 7}).Fill(paper);
    painter.Polyline({{0, 0}, {-37, 2}, {-40, 12}}).Polyline({{-22, 25}, {34, 25}});
    // This one stroke paints the tail, rotor, mast and skid together.
    painter.Polyline({{7, 25}, {7, 10}}).Polyline({{-10, -27}, {28, -27}}).Stroke(ink, 7);
}

void Crosshair(Painter& painter, Color ink, Color) {
    painter.Circle({0, 0}, 27).Stroke(ink, 8).Circle({0, 0}, 6).Fill(ink);
    for (Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        // Each tick runs from inside the ring to outside it, crossing its line at 27.
        painter.Polyline({way * 18.0f, way * 39.0f}).Stroke(ink, 8);
    }
}

void Diamond(Painter& painter, Color ink, Color paper) {
    painter.Polygon({{-39, 9}, {-22, 29}, {22, 29}, {39, 9}, {0, -39}}).Fill(ink);
    // The facet lines are only gathered here; the stroke on the next line paints them.
    painter.Polyline({{-39, 9}, {39, 9}}).Polygon({{0, 29}, {-14, 9}, {0, -34}, {14, 9}});
    painter.Stroke(paper, 3.5f);
}

void Platforms(Painter& painter, Color ink, Color) {
    // Each step is 21 pixels right of and above the last.
    for (Vec2 corner : {Vec2{-36, -28}, Vec2{-15, -7}, Vec2{6, 14}}) {
        painter.Box(corner, {31, 15}, 4).Fill(ink);
    }
}

void Rings(Painter& painter, Color ink, Color) {
    painter.Ellipse({-11, -3}, {20, 29}).Stroke(ink, 9).Ellipse({21, 9}, {13, 20}).Stroke(ink, 7);
}

void PaintArrow(Painter& painter) {
    // The outline is traced afresh for each coat. The ink stroke reaches 11 pixels past the edge
    // and the white one 5, so 6 pixels of dark border remain. The tip points up, which is north on
    // the map.
    const auto arrow = [&]() -> Painter& {
        return painter.Polygon({{0, 50}, {38, -44}, {0, -22}, {-38, -44}});
    };
    arrow().Stroke(kInk, 22);
    arrow().FillAndStroke(kOrange, kWhite, 10);
}

void PaintRadius(Painter& painter) {
    // On a sprite 44 m wide, a radius of 62 out of 128 pixels comes to about 21 m on the map.
    painter.Circle({0, 0}, 62)
        .FillAndStroke(kSignalRed.WithAlpha(0.2f), kSignalRed.WithAlpha(0.6f), 2);
    painter.Circle({0, 0}, 10).FillAndStroke(kCobalt, kWhite, 3);
}

}  // namespace

const MapIcons& SharedMapIcons() {
    // Painted on the first call only; every caller gets a reference to the same set. The minimap
    // receives `missionStarts` in this order, and its first picture also goes on the icon recipe
    // for repeated missions.
    static const MapIcons icons{
        .player = Picture(PaintArrow),
        .policeRadius = Picture(PaintRadius),
        .enemy = Badge(kSignalRed, Skull),
        .mission = Badge(kCabYellow, Exclamation, kInk),
        .save = Badge(kTeal, House),
        .objective = Badge(kCabYellow, Flag, kInk),
        .garage = Badge(kPlum, Car),
        .cashMachine = Badge(kLeaf, Dollar),
        .tank = Badge(kOlive, Tank),
        .partner = Badge(kCoral, Person),
        .policeStation = Badge(kCobalt, Star),
        .jetpack = Badge(kNavy, Jetpack),
        .missionStarts = {MissionStart(Helicopter), MissionStart(Tank), MissionStart(Crosshair),
                          MissionStart(Diamond), MissionStart(Platforms), MissionStart(Rings)}};
    return icons;
}

}  // namespace content::city
