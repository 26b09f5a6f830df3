/*
 * Paints each mission giver's head and shoulders from flat shapes. A row of colours and flags
 * feeds one drawing routine, and the finished sprites stay in a static array that the lookup
 * indexes by speaker, so the rows must keep the enumerators' order.
 */
#include "content/missions/Portraits.h"

#include "content/art/Palette.h"
#include "platform/render/Painter.h"

namespace content::missions {
namespace {

using namespace palette;

struct Sitter {
    Color backdrop;
    Color skin;
    Color hair;
    Color coat;
    bool longHair;
    bool cap;
    bool beard;
};

/// Marlow the fence, in his teal suit; Tamsin the stunt pilot, in flying orange; Brennan the old
/// soldier, grey-bearded under his olive cap.
constexpr Sitter kSitters[]{
    {kNavy, Color::Hex(0xE0B08C), kInk, kTeal, false, false, false},
    {kPlum, Color::Hex(0xC68A62), kTerracotta, kOrange, true, false, false},
    {kSlate, Color::Hex(0xD7A07E), kConcrete, kOlive, false, true, true},
};

Sprite Paint(const Sitter& sitter) {
    Painter painter{{256, 256}};
    // Puts the origin in the middle of the canvas, with y upwards. Later shapes cover earlier
    // ones, so the order below matters.
    painter.Translate({128, 128});
    painter.Box({-128, -128}, {256, 256}, 24).Fill(sitter.backdrop);
    // Shoulders and collar.
    painter.Ellipse({0, -128}, {96, 70}).Fill(sitter.coat);
    painter.Polygon({{-22, -62}, {0, -92}, {22, -62}}).Fill(kChalk);
    painter.Box({-16, -70}, {32, 24}).Fill(sitter.skin);
    // Goes under the face, so that it shows only round it.
    if (sitter.longHair) painter.Ellipse({0, -4}, {56, 72}).Fill(sitter.hair);
    painter.Ellipse({0, 8}, {44, 54}).Fill(sitter.skin);
    // Comes before the mouth, which it would otherwise hide.
    if (sitter.beard) painter.Ellipse({0, -22}, {38, 26}).Fill(sitter.hair);
    painter.Ellipse({0, -24}, {14, 5}).Fill(Color::Hex(0x8A4A3A));
    painter.Circle({-16, 14}, 5).Circle({16, 14}, 5).Fill(kInk);
    painter.Box({-26, 26}, {20, 5}, 2).Box({6, 26}, {20, 5}, 2).Fill(sitter.hair);
    if (sitter.cap) {
        painter.Ellipse({0, 46}, {48, 24}).Fill(sitter.coat);
        painter.Box({-56, 34}, {112, 10}, 5).Fill(sitter.coat);
    } else {
        painter.Ellipse({0, 50}, {46, 22}).Fill(sitter.hair);
    }
    return {painter.Finish()};
}

}  // namespace

Sprite Portrait(Speaker speaker) {
    // Painted once, on the first call. A new speaker needs a row above and an entry here.
    static const Sprite portraits[]{Paint(kSitters[0]), Paint(kSitters[1]), Paint(kSitters[2])};
    return portraits[static_cast<int>(speaker)];
}

}  // namespace content::missions
