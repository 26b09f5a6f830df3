/*
 * Paints the pictures for menu buttons and device hints in white, in a square of 100 by 100 with y
 * pointing up. MenuDrawings exposes the table that pairs them with their icons, and Icons.cpp runs
 * it to fill the atlas. Details such as keyholes, wheels and screens are erased from a filled
 * shape, so the order of fill and erase decides what remains. Line, Solid and ShieldOutline come
 * from Drawings.h.
 */
#include "content/screens/icons/Drawings.h"

namespace content {
namespace {

void Play(Painter& p) {
    Solid(p, {{26, 84}, {84, 50}, {26, 16}}, 12);
}

void Pause(Painter& p) {
    p.Box({20, 12}, {22, 76}, 7).Box({58, 12}, {22, 76}, 7).Fill(kWhite);
}

void Map(Painter& p) {
    // The slanted edges alternate, rising, falling and rising again, so that the three panels read
    // as a folded sheet. The gaps of 9 shrink to about 5, because the outline of width 4 adds 2 on
    // either side.
    Solid(p, {{7, 78}, {30, 88}, {30, 22}, {7, 12}}, 4);
    Solid(p, {{39, 88}, {61, 78}, {61, 12}, {39, 22}}, 4);
    Solid(p, {{70, 78}, {93, 88}, {93, 22}, {70, 12}}, 4);
}

void Gear(Painter& p) {
    // Eight teeth, one per 45 degrees, are drawn pointing up and turned about the middle. Restore
    // undoes each turn, or the angles would add up. The teeth begin 28 from the middle, under the
    // disc of radius 34, so they join it without a seam.
    for (int angle = 0; angle < 360; angle += 45) {
        p.Save().Translate(kMiddle).Rotate(angle);
        Solid(p, {{-9, 28}, {-6, 44}, {6, 44}, {9, 28}}, 4);
        p.Restore();
    }
    p.Circle(kMiddle, 34).Fill(kWhite).Circle(kMiddle, 15).Erase();
}

void Help(Painter& p) {
    p.Arc({50, 68}, 20, 175, -50).CurveTo({54, 47}, {50, 45}, {50, 35}).Stroke(kWhite, 14);
    p.Circle({50, 12}, 9).Fill(kWhite);
}

void Info(Painter& p) {
    p.Circle(kMiddle, 46).Fill(kWhite);
    p.Circle({50, 72}, 8).Box({43, 20}, {14, 38}, 6).Erase();
}

void Home(Painter& p) {
    Solid(p, {{50, 91}, {93, 52}, {80, 52}, {80, 12}, {20, 12}, {20, 52}, {7, 52}});
    // The door starts at y = 0, well below the wall's edge, so its rounded lower corners fall
    // outside the house and the doorway has a straight, open foot.
    p.Box({40, 0}, {20, 40}, 5).Erase();
}

void Power(Painter& p) {
    // From 128 to 412 degrees is a sweep of 284 round the bottom. 412 is 52 plus a full turn,
    // which leaves a gap of 76 degrees centred on the top for the upright line.
    p.Arc({50, 45}, 35, 128, 412).Stroke(kWhite, 12);
    Line(p, {{50, 90}, {50, 52}}, 12);
}

void Check(Painter& p) {
    Line(p, {{13, 50}, {39, 23}, {88, 77}}, 17);
}

void Cross(Painter& p) {
    Line(p, {{20, 20}, {80, 80}}, 17);
    Line(p, {{20, 80}, {80, 20}}, 17);
}

void Minus(Painter& p) {
    Line(p, {{14, 50}, {86, 50}}, 18);
}

void Plus(Painter& p) {
    // Reuses the bar of Minus so that the two signs match when they stand side by side.
    Minus(p);
    Line(p, {{50, 14}, {50, 86}}, 18);
}

void Gift(Painter& p) {
    // The ribbon is a slot cut through both box and lid, from below the box to y = 74, just above
    // the lid's top at 72.
    p.Box({14, 6}, {72, 42}, 6)
        .Box({7, 53}, {86, 19}, 5)
        .Fill(kWhite)
        .Box({45, 0}, {10, 74})
        .Erase();
    // The sign mirrors one loop about x = 50: the outer control point is at 4 for -1 and at 96 for
    // 1. The loops come after the erase, which would otherwise cut into the knot at y = 76 where
    // their strokes reach down below 74.
    for (const float side : {-1, 1})
        p.MoveTo({50, 76})
            .CurveTo({50 + side * 14, 108}, {50 + side * 46, 78}, {50, 76})
            .Stroke(kWhite, 7);
}

void Video(Painter& p) {
    p.Box({4, 16}, {92, 68}, 16).Fill(kWhite).Polygon({{39, 68}, {69, 50}, {39, 32}}).Erase();
}

void Flag(Painter& p) {
    Line(p, {{18, 8}, {18, 92}}, 9);
    p.MoveTo({28, 86}).CurveTo({50, 98}, {64, 74}, {90, 86}).LineTo({90, 44});
    p.CurveTo({64, 32}, {50, 56}, {28, 44}).Fill(kWhite);
}

void Privacy(Painter& p) {
    // ShieldOutline only lays down the closed path, so the fill has to follow before other shapes
    // are added.
    ShieldOutline(p);
    p.Fill(kWhite).Circle({50, 58}, 12).Erase();
    p.Polygon({{45, 52}, {55, 52}, {59, 29}, {41, 29}}).Erase();
}

void Spinner(Painter& p) {
    // The dots run counter-clockwise from the right, shrinking and fading as they go: the first
    // has radius 10.5 and full alpha, the last 5.1 and 0.28. More than 13 dots would take the
    // alpha below zero.
    for (int i = 0; i < 10; ++i)
        p.Circle(OnCircle(kMiddle, 37, 36 * i), 10.5f - 0.6f * i)
            .Fill(kWhite.WithAlpha(1 - 0.08f * i));
}

void Music(Painter& p) {
    p.Ellipse({23, 20}, {16, 13}).Ellipse({71, 30}, {16, 13}).Fill(kWhite);
    Line(p, {{35, 22}, {35, 78}, {83, 89}, {83, 32}}, 8);
    Line(p, {{36, 70}, {82, 81}}, 10);
}

void Speaker(Painter& p) {
    Solid(p, {{8, 63}, {26, 63}, {49, 84}, {49, 16}, {26, 37}, {8, 37}});
    p.Arc(kMiddle, 21, -45, 45).Stroke(kWhite, 8).Arc(kMiddle, 40, -48, 48).Stroke(kWhite, 8);
}

void Picture(Painter& p) {
    p.Box({8, 15}, {84, 70}, 10).Stroke(kWhite, 8).Circle({68, 64}, 8).Fill(kWhite);
    Solid(p, {{12, 20}, {37, 58}, {56, 33}, {68, 44}, {88, 20}}, 3);
}

void Eye(Painter& p) {
    p.MoveTo({2, 50}).CurveTo({26, 94}, {74, 94}, {98, 50}).CurveTo({74, 6}, {26, 6}, {2, 50});
    // Erasing to radius 23 and filling back to 13 leaves a clear ring around the pupil.
    p.Fill(kWhite).Circle(kMiddle, 23).Erase().Circle(kMiddle, 13).Fill(kWhite);
}

void Car(Painter& p) {
    Line(p, {{17, 56}, {27, 81}, {73, 81}, {83, 56}}, 8);
    p.Box({6, 25}, {88, 34}, 11).Fill(kWhite);
    p.Box({12, 11}, {18, 22}, 5).Box({70, 11}, {18, 22}, 5).Fill(kWhite);
    p.Circle({23, 43}, 7).Circle({77, 43}, 7).Box({38, 36}, {24, 6}, 3).Erase();
}

void People(Painter& p) {
    p.Circle({72, 66}, 13).Box({54, 14}, {42, 34}, 14).Fill(kWhite);
    // Clears room for the nearer figure before it is painted. The cut reaches 6 further right and
    // 5 higher than that figure's body, which keeps a clear seam between two white shapes.
    p.Box({0, 8}, {68, 48}, 21).Erase();
    p.Circle({34, 72}, 16).Box({6, 12}, {56, 39}, 17).Fill(kWhite);
}

void Keyboard(Painter& p) {
    p.Box({2, 20}, {96, 60}, 10).Fill(kWhite);
    // Two rows of five keys: i = 7 is column 2 of row 1, at (44, 45). The boxes only gather on the
    // path here; the erase after the loop cuts them out together with the space bar.
    for (int i = 0; i < 10; ++i) p.Box(Vec2(12 + 16 * (i % 5), 60 - 15 * (i / 5)), {11, 10}, 2);
    p.Box({26, 29}, {48, 10}, 2).Erase();
}

void Mouse(Painter& p) {
    p.Box({21, 5}, {58, 90}, 28).Fill(kWhite);
    p.Box({47.5f, 56}, {5, 44}).Erase().Box({16, 53}, {68, 5}).Erase();
}

void Finger(Painter& p) {
    Line(p, {{42, 74}, {42, 30}}, 16);
    Line(p, {{19, 36}, {42, 13}}, 15);
    p.Box({35, 4}, {48, 46}, 15).Fill(kWhite).Arc({42, 74}, 20, -15, 195).Stroke(kWhite, 6);
}

/// A handset that rings.
void Phone(Painter& p) {
    p.Box({31, 6}, {38, 88}, 11).Fill(kWhite);
    p.Box({36, 22}, {28, 58}, 3).Erase().Circle({50, 13}, 4).Erase();
    // The same pair of arcs is drawn around 0 and 180 degrees, to the right and left of the
    // handset.
    for (const float side : {0.0f, 180.0f}) {
        p.Arc(kMiddle, 30, side - 24, side + 24).Stroke(kWhite, 6);
        p.Arc(kMiddle, 44, side - 20, side + 20).Stroke(kWhite, 6);
    }
}

void Trophy(Painter& p) {
    p.MoveTo({20, 90}).LineTo({80, 90}).CurveTo({80, 58}, {66, 42}, {50, 41});
    p.CurveTo({34, 42}, {20, 58}, {20, 90}).Fill(kWhite);
    p.Arc({22, 72}, 13, 90, 270).Stroke(kWhite, 7).Arc({78, 72}, 13, -90, 90).Stroke(kWhite, 7);
    // The stem spans y 20 to 44, so it overlaps both the bowl, whose lowest point is 41, and the
    // foot, whose top is 22.
    p.Box({43, 20}, {14, 24}).Box({26, 5}, {48, 17}, 5).Fill(kWhite);
    p.Box({36, 76}, {28, 6}, 3).Erase();
}

/// Three steps, with the winner on the highest.
void Podium(Painter& p) {
    p.Box({36, 6}, {28, 56}, 4).Box({5, 6}, {28, 38}, 4).Box({67, 6}, {28, 26}, 4).Fill(kWhite);
    p.Circle({50, 80}, 11).Fill(kWhite);
}

/// A shopping bag.
void Bag(Painter& p) {
    p.MoveTo({33, 62}).Arc({50, 62}, 17, 180, 0).Stroke(kWhite, 9);
    // Painted after the handle, so that the bag's top edge covers the handle's ends at y = 62.
    Solid(p, {{14, 6}, {86, 6}, {80, 64}, {20, 64}}, 8);
    p.Circle({35, 52}, 5).Circle({65, 52}, 5).Erase();
}

constexpr Drawing kMenuDrawings[] = {
    {Icon::Play, Play},       {Icon::Pause, Pause},     {Icon::Map, Map},
    {Icon::Gear, Gear},       {Icon::Help, Help},       {Icon::Info, Info},
    {Icon::Home, Home},       {Icon::Power, Power},     {Icon::Check, Check},
    {Icon::Cross, Cross},     {Icon::Plus, Plus},       {Icon::Minus, Minus},
    {Icon::Gift, Gift},       {Icon::Video, Video},     {Icon::Flag, Flag},
    {Icon::Privacy, Privacy}, {Icon::Spinner, Spinner}, {Icon::Music, Music},
    {Icon::Speaker, Speaker}, {Icon::Picture, Picture}, {Icon::Eye, Eye},
    {Icon::Car, Car},         {Icon::People, People},   {Icon::Keyboard, Keyboard},
    {Icon::Mouse, Mouse},     {Icon::Finger, Finger},   {Icon::Phone, Phone},
    {Icon::Trophy, Trophy},   {Icon::Podium, Podium},   {Icon::Bag, Bag},
};

}  // namespace

std::span<const Drawing> MenuDrawings() {
    return kMenuDrawings;
}

}  // namespace content
