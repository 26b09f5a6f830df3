#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/System.h"

namespace platform {

/// One look of one character.
struct GlyphStyle {
    char32_t character = 0;
    int emPixels = 0;
    bool bold = false;
    /// How far the shape is grown all round, in quarters of a pixel.
    int outlineQuarters = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

/// How much of each pixel a glyph covers, rows from the bottom up.
struct GlyphBitmap {
    IVec2 size{0};
    /// From the pen, on the base line, to the bottom left corner.
    IVec2 offset{0};
    std::vector<std::uint8_t> coverage;
};

/// The interface's one typeface: an installed one that has Latin and Chinese glyphs.
class Font final : public System {
public:
    /// These two throw StartupError if there is none.
    static void Require();
    Font();
    ~Font() override;

    /// In ems.
    float Advance(char32_t character, bool bold);
    GlyphBitmap Draw(const GlyphStyle& style);

private:
    struct Face;

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace platform
