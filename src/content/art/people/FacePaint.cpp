/*
 * Paints half a face in layers, from the blush up to whatever covers the face. Points are in
 * metres: x runs outwards from the midline and y is the height on the body. Later layers hide
 * earlier ones, so the order of the calls decides what shows.
 */
#include "content/art/people/FacePaint.h"

namespace content {
namespace {

constexpr Color kInk = Color::Hex(0x241A1C);
constexpr Color kBlush = Color::Hex(0xD9534F);
constexpr Vec2 kEye{0.039f, 1.667f};
constexpr float kMouthHeight = 1.592f;

Painter& EyeOutline(Painter& painter, float opening) {
    return painter.MoveTo(kEye + Vec2{-0.018f, -0.003f})
        .CurveTo(kEye + Vec2{-0.012f, opening}, kEye + Vec2{0.012f, opening},
                 kEye + Vec2{0.02f, 0});
}

void PaintEye(Painter& painter, const PersonLook& look) {
    const bool woman = look.shape.sex == Sex::Woman;
    const float opening = woman ? 0.016f : 0.013f;
    painter.Ellipse(kEye + Vec2{0, 0.005f}, {0.025f, 0.016f}).Fill(kInk.WithAlpha(0.08f));
    painter.Save();
    EyeOutline(painter, opening)
        .CurveTo(kEye + Vec2{0.012f, -0.012f}, kEye + Vec2{-0.01f, -0.012f},
                 kEye + Vec2{-0.018f, -0.003f})
        .Clip();
    // The discs may overrun the eye because the clip trims them. A man's lid peaks about 0.0094
    // above the eye's centre, below the iris top at 0.0112, so it cuts the iris.
    painter.Circle(kEye, 0.03f).Fill(Color::Hex(0xFAF6F0));
    painter.Circle(kEye + Vec2{-0.001f, 0.001f}, 0.0102f).Fill(look.paint.eyes);
    painter.Circle(kEye + Vec2{-0.001f, 0.001f}, 0.0056f).Fill(kInk);
    painter.Circle(kEye + Vec2{0.003f, 0.004f}, 0.0022f).Fill(kWhite);
    painter.Restore();
    // Stroked after the clip is lifted, which would otherwise cut off the outer half of the line.
    EyeOutline(painter, opening).Stroke(kInk, woman ? 0.0054f : 0.0036f);
}

void PaintBrow(Painter& painter, const PersonLook& look) {
    const bool woman = look.shape.sex == Sex::Woman;
    const float inner = look.shape.courierGear ? 1.688f : 1.693f;
    painter.MoveTo({0.019f, inner})
        .CurveTo({0.035f, 1.699f}, {0.05f, 1.702f}, {0.063f, 1.694f})
        .Stroke(look.paint.hair.Shaded(0.7f), woman ? 0.0042f : 0.0075f);
}

void PaintMouth(Painter& painter, const PersonLook& look) {
    const Color lips = Lerp(look.paint.skin, kBlush, 0.6f).Shaded(0.85f);
    if (look.shape.sex == Sex::Woman) {
        painter.Ellipse({0, kMouthHeight}, {0.02f, 0.0078f}).Fill(lips);
    } else {
        painter.Ellipse({0, kMouthHeight - 0.005f}, {0.015f, 0.004f}).Fill(lips.WithAlpha(0.4f));
    }
    // The first control point is level with the start, so the line meets the midline without a
    // kink.
    painter.MoveTo({0, kMouthHeight})
        .CurveTo({0.01f, kMouthHeight}, {0.018f, kMouthHeight + 0.001f},
                 {0.025f, kMouthHeight + 0.005f})
        .Stroke(lips.Shaded(0.5f), 0.003f);
}

Painter& Jaw(Painter& painter) {
    return painter.MoveTo({0, 1.612f})
        .CurveTo({0.03f, 1.616f}, {0.045f, 1.585f}, {0.088f, 1.645f})
        .LineTo({0.12f, 1.645f})
        .LineTo({0.12f, 1.5f})
        .LineTo({0, 1.5f})
        .Close();
}

}  // namespace

void PaintHalfFace(Painter& painter, const PersonLook& look) {
    const PersonPaint& paint = look.paint;
    const Vec2 cheek{0.054f, 1.628f};
    painter.Circle(cheek, 0.03f)
        .Fill(Brush::Radial(cheek, 0.03f, kBlush.WithAlpha(0.2f), kBlush.WithAlpha(0)));
    if (paint.face == Face::Stubble) Jaw(painter).Fill(paint.hair.WithAlpha(0.13f));
    // The jaw shape reaches up to 1.612, above the mouth at 1.592, so a beard must be filled
    // before the mouth is painted.
    if (paint.face == Face::Beard) Jaw(painter).Fill(paint.hair);
    PaintEye(painter, look);
    PaintBrow(painter, look);
    PaintMouth(painter, look);
    if (paint.face == Face::Moustache) {
        painter.MoveTo({0, 1.608f})
            .CurveTo({0.012f, 1.61f}, {0.02f, 1.607f}, {0.027f, 1.6f})
            .Stroke(paint.hair, 0.011f);
    }
    if (paint.face == Face::Sunglasses) {
        painter.Polyline({{0, 1.677f}, {0.12f, 1.679f}}).Stroke(kInk, 0.006f);
        painter.Box({0.011f, 1.647f}, {0.056f, 0.036f}, 0.012f).Fill(kInk);
        painter.Polyline({{0.03f, 1.66f}, {0.044f, 1.675f}}).Stroke(kWhite.WithAlpha(0.3f), 0.005f);
    }
    if (paint.face == Face::Masked) {
        // Drawn last, as it has to cover the mouth.
        painter.Polygon({{0, 1.622f}, {0.12f, 1.655f}, {0.12f, 1.5f}, {0, 1.5f}}).Fill(paint.trim);
    }
}

}  // namespace content
