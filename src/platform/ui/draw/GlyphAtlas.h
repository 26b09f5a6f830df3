#pragma once

#include <map>

#include "platform/render/Texture.h"
#include "platform/ui/draw/Font.h"

namespace platform {

/// The glyphs in use, packed in rows into one texture. When it is full a new texture is begun;
/// triangles that were made before keep the old one alive.
class GlyphAtlas final : public System {
public:
    struct Glyph {
        /// In pixels from the pen.
        Rect box;
        Rect uv;
    };

    GlyphAtlas();

    /// Its `uv` is for the `Page` that is current right after the call.
    Glyph Find(const GlyphStyle& style);
    const TexturePtr& Page() const { return sharedPage; }

private:
    void BeginPage(int side);
    /// The bottom left corner of a free place.
    IVec2 Reserve(IVec2 size);

    std::shared_ptr<Texture> page;
    TexturePtr sharedPage;
    std::map<GlyphStyle, Glyph> glyphs;
    IVec2 cursor{0};
    int rowHeight = 0;
};

}  // namespace platform
