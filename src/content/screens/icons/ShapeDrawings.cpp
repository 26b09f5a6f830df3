/*
 * Paints the plain shapes that panels and controls are built from, filling the 100 by 100 square
 * almost to its edges. ShapeDrawings passes them to the atlas painter. ControlFace takes its
 * colours from the theme, while the others are white.
 */
#include "content/screens/icons/Drawings.h"
#include "content/screens/theme/Theme.h"

namespace content {
namespace {

// An icon is painted at 112 pixels per 100 units, so this comes to about 48 pixels and has to stay
// in step with kBoxCornerPixels.
constexpr float kCorner = 42.8f;

void RoundedBox(Painter& p) {
    p.Box({0, 0}, {100, 100}, kCorner).Fill(kWhite);
}

/// Fades from its middle to nothing at its edge.
void SoftBox(Painter& p) {
    constexpr int kLayers = 28;
    for (int layer = 0; layer < kLayers; ++layer) {
        const float share = static_cast<float>(layer) / kLayers;
        const float inset = kCorner * share;
        // Inset and corner radius change together, which keeps the outlines parallel. The
        // overlapping layers add up towards the middle, the last one inset by about 41.3 with
        // alpha 0.24.
        p.Box(Vec2{inset}, Vec2{100 - 2 * inset}, kCorner - inset);
        p.Fill(kWhite.WithAlpha(0.01f + 0.25f * share * share));
    }
}

void Disc(Painter& p) {
    p.Circle(kMiddle, 49.5f).Fill(kWhite);
}

void Ring(Painter& p) {
    p.Circle(kMiddle, 46.5f).Stroke(kWhite, 6);
}

void Glow(Painter& p) {
    for (const float radius : {50.0f, 34.0f})
        p.Circle(kMiddle, radius)
            .Fill(Brush::Radial(kMiddle, radius, kWhite.WithAlpha(0.6f), kWhite.WithAlpha(0)));
}

void ControlFace(Painter& p) {
    p.Circle(kMiddle, 49.5f)
        .Fill(Brush::Linear({50, 100}, theme::kRaised.WithAlpha(0.8f), {50, 0},
                            theme::kPanel.WithAlpha(0.86f)));
    p.Circle(kMiddle, 46.5f).Stroke(theme::kText.WithAlpha(0.85f), 2.6f);
}

constexpr Drawing kShapeDrawings[] = {
    {Icon::RoundedBox, RoundedBox},
    {Icon::SoftBox, SoftBox},
    {Icon::Disc, Disc},
    {Icon::Ring, Ring},
    {Icon::Glow, Glow},
    {Icon::ControlFace, ControlFace},
};

}  // namespace

std::span<const Drawing> ShapeDrawings() {
    return kShapeDrawings;
}

}  // namespace content
