/*
 * Finds an installed font through fontconfig and has FreeType measure and draw its characters. The
 * search runs once per process, and its outcome, found or not, serves both Require and the
 * constructor. Advance works in ems and needs no pixel size, while Draw sets a size, then
 * thickens, grows and renders the outline in that order.
 */
#include "platform/ui/draw/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <optional>
#include <string>

#include "platform/core/StartupError.h"

namespace platform {

namespace {

constexpr const char* kWantedFont = "WenQuanYi Micro Hei,sans-serif:lang=zh-cn:scalable=true";
constexpr const char* kNoFont =
    "No font with Chinese glyphs was found: install the package fonts-wqy-microhei.";
constexpr char32_t kChineseSample = U'钱';
/// Ems by which a bold stroke is thicker.
constexpr float kBoldGrowth = 0.035f;
/// FreeType's lengths are in these parts of a pixel.
constexpr int kSubpixels = 64;

struct FontFile {
    std::string path;
    int index = 0;
};

// Hands the handle to kRelease at the end of the scope; a null handle is not released.
template <auto kRelease, class T>
auto Owned(T* handle) {
    return std::unique_ptr<T, decltype(kRelease)>{handle, kRelease};
}

std::optional<FontFile> SearchFonts() {
    const auto config = Owned<FcConfigDestroy>(FcInitLoadConfigAndFonts());
    const auto wanted =
        Owned<FcPatternDestroy>(FcNameParse(reinterpret_cast<const FcChar8*>(kWantedFont)));
    if (!config || !wanted) return {};
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const auto match = Owned<FcPatternDestroy>(FcFontMatch(config.get(), wanted.get(), &result));

    FcChar8* path = nullptr;
    FcCharSet* characters = nullptr;
    // Fontconfig offers its nearest font even when that lacks the wanted language, so a sample
    // character is looked up in the font's character set.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch ||
        FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) != FcResultMatch ||
        !FcCharSetHasChar(characters, kChineseSample)) {
        return {};
    }
    // The path belongs to the matched pattern, so it is copied before that is released.
    FontFile file{reinterpret_cast<const char*>(path)};
    // Stays 0, the first face of the file, if the pattern names no index.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

const FontFile& InstalledFont() {
    static const std::optional<FontFile> file = SearchFonts();
    if (!file) throw StartupError{kNoFont};
    return *file;
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{.size = IVec2(source.width, source.rows)};
    // The bitmap's top is its upper edge above the base line: top 10 with 13 rows puts the lower
    // edge at -3.
    bitmap.offset = {glyph.left, glyph.top - bitmap.size.y};
    // FreeType's first row is the top one, so the last is copied first. Rows are `pitch` bytes
    // apart, which can be more than the width.
    for (int row = bitmap.size.y - 1; row >= 0; --row) {
        const unsigned char* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.size.x);
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    FT_Stroker stroker = nullptr;

    ~Face() {
        // The stroker needs the library, so it goes first; FT_Done_FreeType then frees the face
        // too. This also runs when Font's constructor throws, with some handles still null.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

void Font::Require() {
    InstalledFont();
}

Font::Font() : face(std::make_unique<Face>()) {
    const FontFile& file = InstalledFont();
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Face(face->library, file.path.c_str(), file.index, &face->handle) != 0 ||
        FT_Stroker_New(face->library, &face->stroker) != 0) {
        throw StartupError{kNoFont};
    }
}

Font::~Font() = default;

float Font::Advance(char32_t character, bool bold) {
    // The cache holds the plain width, and bold is added on the way out: 1024 units of 2048 per em
    // give 0.5, or 0.535 in bold.
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face->handle, FT_Get_Char_Index(face->handle, character), FT_LOAD_NO_SCALE,
                       &units);
        entry->second = static_cast<float>(units) / face->handle->units_per_EM;
    }
    return entry->second + (bold ? kBoldGrowth : 0);
}

GlyphBitmap Font::Draw(const GlyphStyle& style) {
    FT_Set_Pixel_Sizes(face->handle, 0, style.emPixels);
    // Embedded bitmaps are refused because thickening and stroking need an outline.
    if (FT_Load_Char(face->handle, style.character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) !=
        0) {
        return {};
    }
    if (style.bold) {
        // At 40 pixels this is 40 * 0.035 * 64 = 89.6, so 90 parts or about 1.4 pixels across, and
        // half that in height.
        const int growth = RoundToInt(style.emPixels * kBoldGrowth * kSubpixels);
        FT_Outline_EmboldenXY(&face->handle->glyph->outline, growth, growth / 2);
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->handle->glyph, &glyph) != 0) return {};
    if (style.outlineQuarters > 0) {
        // The radius is in subpixels: 6 quarters become 96 parts, which is 1.5 pixels.
        FT_Stroker_Set(face->stroker, style.outlineQuarters * kSubpixels / 4,
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, face->stroker, /*inside=*/false, /*destroy=*/true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken over only now because the calls above may replace the glyph; if rendering failed, this
    // frees the outline.
    const auto owned = Owned<FT_Done_Glyph>(glyph);
    return drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

}  // namespace platform
