/*
 * Keeps drawn glyphs in one texture, so that a style is rendered once per page. Find draws an
 * unknown glyph, reserves a place, copies the coverage into the alpha channel and records the
 * spot. When a page is full, an empty one takes over and the records of the old page are dropped.
 */
#include "platform/ui/draw/GlyphAtlas.h"

#include "platform/scene/World.h"

namespace platform {

namespace {

// Every new glyph sends the whole page to the graphics card, so it starts small.
constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
/// Clear pixels round each glyph, for filtering.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    BeginPage(kFirstSide);
}

GlyphAtlas::Glyph GlyphAtlas::Find(const GlyphStyle& style) {
    if (const auto known = glyphs.find(style); known != glyphs.end()) return known->second;

    const GlyphBitmap bitmap = World::Use<Font>().Draw(style);
    const IVec2 size = bitmap.size + 2 * kMargin;
    // A glyph without pixels, such as a space, or one too big for the first page is remembered as
    // an empty Glyph.
    if (bitmap.coverage.empty() || std::max(size.x, size.y) > kFirstSide) return glyphs[style];

    // This may begin a new page and clear `glyphs`, so the page's size is read and the glyph
    // stored only afterwards.
    const IVec2 corner = Reserve(size);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            page->At(corner.x + kMargin + x, corner.y + kMargin + y).a =
                bitmap.coverage[y * bitmap.size.x + x];
        }
    }
    ++page->version;
    // The box includes the margin: a 10 by 12 bitmap at (1, -3) gets the box (0, -4) to (12, 10).
    const Vec2 offset{bitmap.offset - kMargin};
    const Vec2 side{page->size};
    return glyphs[style] = {{offset, offset + Vec2{size}},
                            {Vec2{corner} / side, Vec2{corner + size} / side}};
}

void GlyphAtlas::BeginPage(int side) {
    page = std::make_shared<Texture>(
        Texture{.size = IVec2{side}, .mipmaps = false, .alphaOnly = true});
    page->pixels.assign(side * side, ToBytes(kWhite.WithAlpha(0)));
    sharedPage = page;
    glyphs.clear();
    cursor = {};
    rowHeight = 0;
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
    if (cursor.x + size.x > page->size.x) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    // The cursor is back at the corner after this, and Find admits no glyph larger than the first
    // page, so it fits.
    if (cursor.y + size.y > page->size.y) BeginPage(kLargestSide);
    const IVec2 corner = cursor;
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return corner;
}

}  // namespace platform
