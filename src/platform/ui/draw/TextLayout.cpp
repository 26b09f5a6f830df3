/*
 * Turns UTF-8 text into measured lines. The text is decoded to whole characters, cut into
 * paragraphs at line feeds, and each paragraph is handed to a LineBreaker, which appends its lines
 * to the layout. Widths are sums of the font's advances in ems times the font size, so no pixel
 * size enters into them.
 */
#include "platform/ui/draw/TextLayout.h"

#include <bit>

#include "platform/scene/World.h"
#include "platform/ui/draw/Font.h"

namespace platform {

namespace {

constexpr float kLineHeightEms = 1.2f;
/// Puts capitals and Chinese characters in the middle of their line.
constexpr float kAscentEms = 0.96f;
constexpr char32_t kUnreadable = U'?';
constexpr char32_t kFirstChinese = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘($";

std::u32string Decode(std::string_view utf8) {
    std::u32string characters;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        // The leading ones of the first byte give the sequence's length, 0 for ASCII, and the mask
        // strips them. E9 92 B1 has length 3: 9, then 0x252, then 0x94B1, which is 钱.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // Stops at a byte that does not continue the sequence; that byte is read next as a new
        // lead.
        for (; read < length && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (utf8[i++] & 0x3F);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        if (character != U'\r') characters.push_back(whole ? character : kUnreadable);
    }
    return characters;
}

// The order of the tests matters: a space always allows a break, and the punctuation rules come
// before the general permission next to Chinese characters. So 钱 and 。 stay together, while a
// Latin letter and 钱 may part.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (before == U' ' || after == U' ') return true;
    if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return before >= kFirstChinese || after >= kFirstChinese;
}

class LineBreaker {
public:
    LineBreaker(TextLayout& layout, bool bold, float width)
        : layout(layout), bold(bold), width(width) {}

    void AddParagraph(std::u32string_view rest) {
        // Runs at least once, so an empty paragraph still makes an empty line.
        do {
            const std::size_t length = LengthOfFirstLine(rest);
            AddLine(rest.substr(0, length));
            // Spaces at a wrap are dropped, so the next line does not start with them; those that
            // open a paragraph stay.
            rest.remove_prefix(std::min(rest.find_first_not_of(U' ', length), rest.size()));
        } while (!rest.empty());
    }

private:
    float Advance(char32_t character) { return font.Advance(character, bold) * layout.fontSize; }

    std::size_t LengthOfFirstLine(std::u32string_view text) {
        float used = 0;
        std::size_t lastBreak = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A break at i means that the line ends before character i. With room for 5 equal
            // characters, "ab cdef" overflows at e, and the last break, 3, leaves "ab " and
            // "cdef".
            if (i > 0 && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
            used += Advance(text[i]);
            // The first character is taken even if it is too wide; otherwise a line could be empty
            // and AddParagraph would never end.
            if (used <= width || i == 0) continue;
            layout.splitsWord |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
        return text.size();
    }

    void AddLine(std::u32string_view text) {
        while (text.ends_with(U' ')) text.remove_suffix(1);
        TextLayout::Line line{std::u32string{text}};
        for (const char32_t character : text) line.width += Advance(character);
        layout.lines.push_back(std::move(line));
    }

    Font& font = World::Use<Font>();
    TextLayout& layout;
    bool bold;
    float width;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view utf8, float fontSize, bool bold, float width) {
    TextLayout layout{.fontSize = fontSize};
    LineBreaker breaker{layout, bold, width};
    const std::u32string text = Decode(utf8);
    // Empty text gives no lines, and a final line feed adds none: "a\n" is one line, "a\n\nb" is
    // three.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        breaker.AddParagraph(std::u32string_view{text}.substr(start, end - start));
        start = end + 1;
    }
    return layout;
}

float TextLayout::LineHeight() const {
    return fontSize * kLineHeightEms;
}

float TextLayout::Ascent() const {
    return fontSize * kAscentEms;
}

Vec2 TextLayout::Size() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, LineHeight() * lines.size()};
}

}  // namespace platform
