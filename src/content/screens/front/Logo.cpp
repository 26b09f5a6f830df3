/*
 * Paints the game's logo from vector shapes and places it as an image. The layers go from back to
 * front: the sun, the name, the weather vane and the crow that stands on it. The name and the vane
 * have separate trace functions, so one outline can be drawn again in other widths and colours.
 * Heights count upwards from the bottom edge.
 */
#include "content/screens/front/Logo.h"

#include <vector>

#include "content/screens/theme/Pieces.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

// Twice as wide as it is high, which AddLogo relies on when it halves the width.
constexpr IVec2 kLogoSize{1024, 512};
constexpr float kVaneHeight = 238;
constexpr Vec2 kSunCentre{512, 322};
constexpr float kSunRadius = 170;

/// A letter as strokes, 100 units high.
struct Letter {
    // The distance from this letter's start to the next one's.
    float advance;
    std::vector<std::vector<Vec2>> strokes;
};

const Letter kName[] = {
    {122, {{{74, 100}, {20, 100}, {0, 80}, {0, 20}, {20, 0}, {74, 0}}}},
    {132,
     {{{20, 100}, {0, 80}, {0, 20}, {20, 0}, {60, 0}, {80, 20}, {80, 80}, {60, 100}, {20, 100}}}},
    {126,
     {{{0, 0}, {0, 100}, {60, 100}, {76, 85}, {76, 59}, {60, 44}, {0, 44}}, {{46, 44}, {78, 0}}}},
    {110, {{{0, 100}, {42, 0}, {48, 0}, {90, 100}}}},
    {144, {{{0, 0}, {43, 100}, {51, 100}, {94, 0}}, {{14, 26}, {80, 26}}}},
    {132, {{{0, 0}, {0, 100}, {80, 0}, {80, 100}}}},
    {72, {{{72, 100}, {0, 100}, {0, 0}, {72, 0}}, {{0, 51}, {56, 51}}}},
};

void TraceName(Painter& p, Vec2 offset) {
    constexpr float kSlant = 0.18f;
    Vec2 pen = Vec2{78, 66} + offset;
    for (const Letter& letter : kName) {
        // Copied on purpose: the points are changed below, while kName stays as it is for the next
        // pass.
        for (std::vector<Vec2> stroke : letter.strokes) {
            // Leans the letters to the right. A point at height 100 moves by 18, one on the
            // baseline not at all.
            for (Vec2& point : stroke) point = pen + Vec2{point.x + point.y * kSlant, point.y};
            p.Polyline(stroke);
        }
        pen.x += letter.advance;
    }
}

void PaintName(Painter& p) {
    // Three passes build up the name: a broad dark outline, an orange layer 9 units lower that
    // gives depth, and the light face on top. The dark stroke is 35 wider than the others, so it
    // shows on all sides.
    TraceName(p, {0, -6});
    p.Stroke(theme::kDeep, 66);
    TraceName(p, {0, -9});
    p.Stroke(Color::Hex(0xE8663C), 31);
    TraceName(p, {0, 0});
    p.Stroke(Brush::Linear({0, 150}, kWhite, {0, 50}, palette::kLampGlow), 31);
}

void PaintSun(Painter& p) {
    // The sun would reach down to 322 - 170 = 152, but this clip ends it at 180.
    p.Save().Box({0, 180}, Vec2{kLogoSize}).Clip();
    p.Circle(kSunCentre, kSunRadius + 13).Fill(theme::kDeep);
    p.Circle(kSunCentre, kSunRadius)
        .Fill(Brush::Linear(kSunCentre + Vec2{0, kSunRadius}, Color::Hex(0xFFE066),
                            {kSunCentre.x, 200}, Color::Hex(0xF5703E)));
    // A second clip narrows the first to the strip from 180 to 238, where the sun is painted over
    // in the dark colour. The radius is 2 larger so that no bright rim remains.
    p.Box({0, 180}, {kLogoSize.x, kVaneHeight - 180})
        .Clip()
        .Circle(kSunCentre, kSunRadius + 2)
        .Fill(theme::kDeep);
    // Lifts both clips, which would otherwise cut away most of the name.
    p.Restore();
}

void TraceVane(Painter& p) {
    p.Box({170, -5}, {690, 10}, 5);
    p.Polygon({{930, 0}, {838, 30}, {856, 0}, {838, -30}});
    // Three chevrons, 38 units apart, form the tail.
    for (const float x : {112, 150, 188})
        p.Polygon({{x, 26}, {x + 22, 0}, {x, -26}, {x + 22, -26}, {x + 44, 0}, {x + 22, 26}});
}

void PaintVane(Painter& p) {
    p.Save().Translate({0, kVaneHeight + 6});
    // Traced twice, first for the broad dark outline and then for the vane itself on top.
    TraceVane(p);
    p.Stroke(theme::kDeep, 24);
    TraceVane(p);
    p.FillAndStroke(theme::kAccent, theme::kAccent, 2);
    p.Restore();
}

void PaintCrow(Painter& p) {
    // The feet end at -2, which the scale puts at about 254. The shaft's top is at 249 and its
    // dark outline reaches 261, so the crow stands on the vane without a gap.
    p.Save().Translate({520, kVaneHeight + 18}).Scale(Vec2{1.14f});
    // The body is one path that runs on through the next statements until Fill, so their order
    // must be kept.
    p.MoveTo({114, 138})
        .CurveTo({102, 151}, {88, 155}, {72, 156})
        .CurveTo({60, 174}, {30, 172}, {22, 148});
    p.CurveTo({14, 124}, {-26, 114}, {-60, 74})
        .LineTo({-134, 30})
        .LineTo({-118, 27})
        .LineTo({-124, 15});
    p.LineTo({-106, 17}).LineTo({-106, 8}).LineTo({-44, 40}).CurveTo({-18, 26}, {22, 28}, {44, 54});
    p.CurveTo({60, 72}, {68, 92}, {67, 108}).LineTo({73, 106}).LineTo({70, 118}).LineTo({75, 118});
    p.LineTo({73, 130}).CurveTo({86, 134}, {100, 134}, {114, 138}).Fill(theme::kDeep);
    p.Polyline({{-4, 36}, {-11, 18}, {-3, -2}})
        .Polyline({{18, 38}, {12, 18}, {21, -2}})
        .Stroke(theme::kDeep, 7);
    p.MoveTo({30, 108}).CurveTo({38, 72}, {-4, 52}, {-62, 54}).Stroke(theme::kEdge, 4);
    p.MoveTo({10, 92}).CurveTo({2, 78}, {-16, 72}, {-36, 70}).Stroke(theme::kEdge, 4);
    p.Circle({54, 147}, 5.5f).Fill(theme::kText);
    p.Restore();
}

Texture PaintLogo() {
    Painter painter{kLogoSize};
    PaintSun(painter);
    PaintName(painter);
    PaintVane(painter);
    PaintCrow(painter);
    return painter.Pixels();
}

}  // namespace

Image& AddLogo(UiRect& parent, Vec2 place, Vec2 position, float width) {
    // Being static, the texture is requested once, and later logos share it.
    static const TexturePtr logo = HandedToRenderer(PaintLogo, Keeping::Packed);
    return AddArea(parent, "Logo", {place, position, {width, width / 2}}).Add<Image>(Sprite{logo});
}

}  // namespace content
