/*
 * Paints a round head-and-shoulders picture for each speaker and keeps the finished pictures for
 * later calls. One table, indexed by Speaker, holds each sitter's name, look, backdrop and
 * accessory, and both public functions read from it. A picture is built from back to front on one
 * Painter: first the backdrop in pixels, then the person in metres, under a clip and a transform
 * set up once. Each layer hides the rough edges of the one before, so the order of the calls
 * matters as much as the shapes.
 */
#include "content/art/people/Portraits.h"

#include <array>

#include "content/art/Palette.h"
#include "content/art/people/FacePaint.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

using namespace palette;

constexpr int kPixels = 256;
/// Pixels to a metre: the picture shows 0.38 m of the person, from the collar to above the hair.
constexpr float kZoom = kPixels / 0.38f;
/// The height on the body that lies at the middle of the picture.
constexpr float kMiddleHeight = 1.6f;
// With the radii below, the head runs from 1.548 m at the chin to 1.742 m at the crown. Neck,
// hair, hat and accessories are fitted round this oval with numbers of their own, so moving it
// means moving them too.
constexpr Vec2 kHeadCentre{0, 1.645f};
constexpr Vec2 kHeadRadii{0.074f, 0.097f};

enum class Accessory { None, Earrings, Headset };

struct Sitter {
    std::string_view name;
    PersonLook look;
    Color backdrop;
    Accessory accessory = Accessory::None;
};

// The entries stand in the order of Speaker, whose value is the index. Fields an entry does not
// name keep the defaults of their struct. The static is built once, on the first call, even when
// several threads arrive together.
const std::array<Sitter, kSpeakerCount>& Sitters() {
    static const std::array<Sitter, kSpeakerCount> sitters{{
        {"Rosa Quint",
         {.shape = {.sex = Sex::Woman, .hair = Hair::Bob, .top = Top::Jacket},
          .paint = {.skin = Color::Hex(0xD9A27E),
                    .hair = Color::Hex(0x7A2E2A),
                    .eyes = Color::Hex(0x3C5A3A),
                    .top = kCoral,
                    .trim = kChalk,
                    .undershirt = Color::Hex(0x2C3552),
                    .accent = kCabYellow}},
         kTeal,
         Accessory::Earrings},
        {"Dex Marlow",
         {.shape = {.sex = Sex::Man,
                    .build = 0.6f,
                    .hair = Hair::Short,
                    .hat = Hat::Cap,
                    .top = Top::Shirt},
          .paint = {.skin = Color::Hex(0xB9825E),
                    .hair = Color::Hex(0x3A2A22),
                    .top = kOlive,
                    .trim = Color::Hex(0xE8DFC8),
                    .hat = Color::Hex(0xD0653A),
                    .face = Face::Beard}},
         kCabYellow},
        {"Nia Oyelaran",
         {.shape = {.sex = Sex::Woman, .hair = Hair::Afro, .top = Top::Hoodie},
          .paint = {.skin = Color::Hex(0x7A4A32),
                    .hair = Color::Hex(0x1E1614),
                    .eyes = Color::Hex(0x2A1A12),
                    .top = kPlum,
                    .trim = kCabYellow,
                    .accent = kSignalRed}},
         kCobalt,
         Accessory::Headset},
    }};
    return sitters;
}

// Only lays the path and hands the painter back, so that PaintHead can fill the shape and then
// clip to the very same one. The path starts at the crown and passes the +x side, the chin and the
// -x side.
Painter& HeadOutline(Painter& p) {
    const Vec2 c = kHeadCentre;
    const Vec2 r = kHeadRadii;
    // Fuller at the temples than at the jaw.
    return p.MoveTo(c + Vec2{0, r.y})
        .CurveTo(c + Vec2{r.x * 0.62f, r.y}, c + Vec2{r.x, r.y * 0.55f}, c + Vec2{r.x, 0})
        .CurveTo(c + Vec2{r.x, -r.y * 0.55f}, c + Vec2{r.x * 0.5f, -r.y}, c + Vec2{0, -r.y})
        .CurveTo(c + Vec2{-r.x * 0.5f, -r.y}, c + Vec2{-r.x, -r.y * 0.55f}, c + Vec2{-r.x, 0})
        .CurveTo(c + Vec2{-r.x, r.y * 0.55f}, c + Vec2{-r.x * 0.62f, r.y}, c + Vec2{0, r.y})
        .Close();
}

// Works in pixels, so it must run before PaintPortrait changes to metres. The inner disc is 6
// pixels smaller than the dark one and leaves a ring; the clip in PaintPortrait uses the same 6 to
// keep the person off that ring.
void PaintBackdrop(Painter& p, Color backdrop) {
    constexpr Vec2 kCentre{kPixels / 2.0f, kPixels / 2.0f};
    p.Circle(kCentre, kPixels / 2.0f).Fill(kInk);
    p.Circle(kCentre, kPixels / 2.0f - 6)
        .Fill(Brush::Radial(kCentre + Vec2{-30, 40}, kPixels * 0.7f, Lerp(backdrop, kWhite, 0.35f),
                            backdrop.Shaded(0.7f)));
    // A low sun behind the sitter's shoulder.
    p.Circle(kCentre + Vec2{62, 52}, 34).Fill(kWhite.WithAlpha(0.16f));
}

// The shape goes down to 1.3 m, well below the lower edge of the picture, so its flat bottom never
// shows.
void PaintShoulders(Painter& p, const PersonLook& look) {
    const PersonPaint& paint = look.paint;
    // A build of 0 gives 0.21 m to each side, and 0.6 gives 0.228 m.
    const float width = 0.21f + 0.03f * look.shape.build;
    p.MoveTo({-width - 0.06f, 1.3f})
        .CurveTo({-width - 0.04f, 1.42f}, {-width, 1.47f}, {-0.08f, 1.5f})
        .LineTo({0.08f, 1.5f})
        .CurveTo({width, 1.47f}, {width + 0.04f, 1.42f}, {width + 0.06f, 1.3f})
        .Close()
        .Fill(Brush::Linear({0, 1.5f}, paint.top, {0, 1.3f}, paint.top.Shaded(0.72f)));
    // A jacket stands open over the undershirt; every other top shows its trim at the throat.
    const Color opening = look.shape.top == Top::Jacket ? paint.undershirt : paint.trim;
    p.Polygon({{-0.055f, 1.505f}, {0.055f, 1.505f}, {0, 1.4f}}).Fill(opening);
    if (look.shape.top == Top::Hoodie) {
        // The rim of the hood lies round the neck as a thick stroke, with the two strings hanging
        // from it.
        p.MoveTo({-0.1f, 1.51f}).CurveTo({-0.09f, 1.45f}, {0.09f, 1.45f}, {0.1f, 1.51f});
        p.Stroke(paint.top.Shaded(0.8f), 0.022f);
        p.Polyline({{-0.025f, 1.46f}, {-0.03f, 1.39f}})
            .Polyline({{0.025f, 1.46f}, {0.03f, 1.39f}})
            .Stroke(paint.trim, 0.006f);
    } else {
        // Lapels or a collar.
        for (const float side : {-1.0f, 1.0f}) {
            // Multiplying x by the side mirrors one triangle to the other. A jacket gets lapels in
            // its own darkened cloth, any other top a collar in the trim colour.
            p.Polygon({{side * 0.055f, 1.508f}, {side * 0.1f, 1.49f}, {side * 0.012f, 1.41f}})
                .Fill(look.shape.top == Top::Jacket ? paint.top.Shaded(0.85f) : paint.trim);
        }
    }
}

// The box reaches up to 1.57 m, above the chin at 1.548 m, so the head painted later covers the
// join. The skin is darkest at the top, in the shadow of the chin.
void PaintNeck(Painter& p, const PersonLook& look) {
    const Color skin = look.paint.skin;
    const float half = look.shape.sex == Sex::Man ? 0.044f : 0.036f;
    p.Box({-half, 1.47f}, {2 * half, 0.1f}, 0.02f)
        .Fill(Brush::Linear({0, 1.56f}, skin.Shaded(0.72f), {0, 1.47f}, skin.Shaded(0.9f)));
}

// The part of the hair that shows past the head. It comes before ears and head, which then cover
// its middle: the bob is up to about 0.1 m wide on each side, against 0.074 m for the head. Styles
// without such a part paint nothing here.
void PaintHairBehind(Painter& p, const PersonLook& look) {
    const Color hair = look.paint.hair;
    switch (look.shape.hair) {
        case Hair::Bob:
            p.MoveTo({-0.092f, 1.7f})
                .CurveTo({-0.1f, 1.62f}, {-0.1f, 1.56f}, {-0.075f, 1.545f})
                .LineTo({0.075f, 1.545f})
                .CurveTo({0.1f, 1.56f}, {0.1f, 1.62f}, {0.092f, 1.7f})
                .Close()
                .Fill(hair.Shaded(0.8f));
            break;
        case Hair::Afro: p.Circle({0, 1.7f}, 0.128f).Fill(hair); break;
        default: break;
    }
}

// Each ear is centred 2 mm inside the edge of the head and reaches about 12 mm beyond it. The
// head, painted next, hides the inner part.
void PaintEars(Painter& p, const PersonLook& look) {
    for (const float side : {-1.0f, 1.0f}) {
        p.Ellipse({side * (kHeadRadii.x - 0.002f), 1.64f}, {0.014f, 0.024f})
            .Fill(look.paint.skin.Shaded(0.9f));
    }
}

// Fills the head, then paints the face inside its outline. The clip lets strokes of the face run
// to the edge without spilling onto ears or hair.
void PaintHead(Painter& p, const PersonLook& look) {
    const Color skin = look.paint.skin;
    HeadOutline(p).Fill(Brush::Radial(kHeadCentre + Vec2{-0.02f, 0.03f}, 0.12f,
                                      Lerp(skin, kWhite, 0.1f), skin.Shaded(0.86f)));
    p.Save();
    HeadOutline(p).Clip();
    PaintHalfFace(p, look);
    // The second call paints the same half under a flip of x. This mirrors about the middle of the
    // face because the head is centred on x = 0. The inner Restore ends the flip but keeps the
    // clip, so the nose is drawn once and unmirrored.
    p.Save().Scale({-1, 1});
    PaintHalfFace(p, look);
    p.Restore();
    // The nose, lit from the left.
    p.MoveTo({0.004f, 1.652f})
        .CurveTo({0.012f, 1.63f}, {0.016f, 1.618f}, {0.002f, 1.612f})
        .Stroke(skin.Shaded(0.7f), 0.004f);
    p.Restore();
}

// Hair that falls over the forehead, then the hat. It follows PaintHead because the hairline has
// to cover the top of the face.
void PaintHairOnTop(Painter& p, const PersonLook& look) {
    const Color hair = look.paint.hair;
    switch (look.shape.hair) {
        case Hair::Short:
            p.MoveTo({-0.078f, 1.64f})
                .CurveTo({-0.085f, 1.76f}, {0.085f, 1.77f}, {0.078f, 1.64f})
                .CurveTo({0.07f, 1.69f}, {0.02f, 1.72f}, {-0.03f, 1.7f})
                .CurveTo({-0.06f, 1.695f}, {-0.07f, 1.68f}, {-0.078f, 1.64f})
                .Fill(hair);
            break;
        case Hair::Bob:
            // A fringe swept to one side.
            p.MoveTo({-0.084f, 1.6f})
                .CurveTo({-0.1f, 1.78f}, {0.1f, 1.78f}, {0.084f, 1.6f})
                .CurveTo({0.07f, 1.68f}, {0.03f, 1.72f}, {-0.02f, 1.695f})
                .CurveTo({-0.05f, 1.69f}, {-0.07f, 1.66f}, {-0.084f, 1.6f})
                .Fill(hair);
            // A lighter stroke gives the bob its sheen.
            p.MoveTo({-0.05f, 1.73f}).CurveTo({0, 1.75f}, {0.04f, 1.74f}, {0.06f, 1.71f});
            p.Stroke(Lerp(hair, kWhite, 0.25f), 0.006f);
            break;
        case Hair::Afro:
            p.MoveTo({-0.08f, 1.66f})
                .CurveTo({-0.06f, 1.71f}, {0.06f, 1.71f}, {0.08f, 1.66f})
                .LineTo({0.11f, 1.72f})
                .LineTo({-0.11f, 1.72f})
                .Close()
                .Fill(hair);
            for (int i = 0; i < 7; ++i) {
                p.Circle({-0.07f + 0.024f * i, 1.78f + 0.012f * (i % 2)}, 0.006f)
                    .Fill(Lerp(hair, kWhite, 0.12f));
            }
            break;
        default: break;
    }
    // The cap is chosen apart from the hair and painted over it. Its crown starts at 1.68 m, so
    // short hair, which comes down to 1.64 m, still shows at the temples.
    if (look.shape.hat == Hat::Cap) {
        p.MoveTo({-0.082f, 1.68f})
            .CurveTo({-0.086f, 1.79f}, {0.086f, 1.79f}, {0.082f, 1.68f})
            .Close()
            .Fill(
                Brush::Linear({0, 1.77f}, look.paint.hat, {0, 1.68f}, look.paint.hat.Shaded(0.8f)));
        // The peak runs from -0.09 to 0.13 m and so juts out past the head on the +x side only, as
        // if the cap were turned a little.
        p.MoveTo({-0.09f, 1.69f})
            .CurveTo({-0.02f, 1.71f}, {0.07f, 1.705f}, {0.13f, 1.675f})
            .CurveTo({0.07f, 1.665f}, {-0.02f, 1.67f}, {-0.09f, 1.69f})
            .Fill(look.paint.hat.Shaded(0.65f));
        p.Circle({0, 1.775f}, 0.007f).Fill(look.paint.hat.Shaded(0.6f));
    }
}

// Comes last, so that the pieces lie over hair and ears.
void PaintAccessory(Painter& p, const Sitter& sitter) {
    const PersonPaint& paint = sitter.look.paint;
    switch (sitter.accessory) {
        case Accessory::Earrings:
            for (const float side : {-1.0f, 1.0f}) {
                // The top of the earring, at 1.613 m, sits just under the ear, which ends at 1.616
                // m.
                p.Circle({side * 0.075f, 1.605f}, 0.008f).Fill(paint.accent);
            }
            break;
        case Accessory::Headset:
            p.Arc({0, 1.66f}, 0.088f, 10, 170).Stroke(kInk, 0.012f);
            p.Ellipse({-0.083f, 1.64f}, {0.016f, 0.026f}).Fill(kInk);
            p.Ellipse({0.083f, 1.64f}, {0.016f, 0.026f}).Fill(kInk);
            // Only the cup on the +x side carries the accent colour, and the arm of the microphone
            // starts from it.
            p.Ellipse({0.083f, 1.64f}, {0.008f, 0.014f}).Fill(paint.accent);
            p.MoveTo({0.08f, 1.62f}).CurveTo({0.075f, 1.58f}, {0.05f, 1.575f}, {0.028f, 1.585f});
            p.Stroke(kInk, 0.007f);
            p.Circle({0.026f, 1.585f}, 0.008f).Fill(paint.accent);
            break;
        case Accessory::None: break;
    }
}

// Runs the layers in their order, from the farthest to the nearest. Save and Restore keep the clip
// and the transform away from the backdrop and from Finish.
Sprite PaintPortrait(const Sitter& sitter) {
    Painter p{{kPixels, kPixels}};
    PaintBackdrop(p, sitter.backdrop);
    p.Save();
    // Set before the transform, while the units are still pixels.
    p.Circle({kPixels / 2.0f, kPixels / 2.0f}, kPixels / 2.0f - 6).Clip();
    // Together these steps put the point 1.6 m up the body at pixel (128, 128) and make a metre
    // about 674 pixels. The middle of the head, at 1.645 m, thus lands about 30 pixels above the
    // centre.
    p.Translate({kPixels / 2.0f, kPixels / 2.0f}).Scale({kZoom, kZoom});
    p.Translate({0, -kMiddleHeight});
    const PersonLook& look = sitter.look;
    PaintShoulders(p, look);
    PaintNeck(p, look);
    PaintHairBehind(p, look);
    PaintEars(p, look);
    PaintHead(p, look);
    PaintHairOnTop(p, look);
    PaintAccessory(p, sitter);
    p.Restore();
    return {p.Finish()};
}

}  // namespace

// The view points at a string literal and stays valid for the whole run. The index is not checked,
// so the speaker must be one of the named values.
std::string_view SpeakerName(Speaker speaker) {
    return Sitters()[static_cast<int>(speaker)].name;
}

Sprite Portrait(Speaker speaker) {
    // The first call paints all the portraits, whichever was asked for, while other threads
    // calling at that moment wait. Later calls only copy a finished Sprite.
    static const std::array<Sprite, kSpeakerCount> portraits = [] {
        std::array<Sprite, kSpeakerCount> painted;
        for (int i = 0; i < kSpeakerCount; ++i) painted[i] = PaintPortrait(Sitters()[i]);
        return painted;
    }();
    return portraits[static_cast<int>(speaker)];
}

}  // namespace content
