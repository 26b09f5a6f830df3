#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// Text broken into lines, in canvas units. It is the same at every size of the screen.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    /// Breaks at line feeds and, to stay within `width`, at spaces and between Chinese characters.
    static TextLayout Of(std::string_view utf8, float fontSize, bool bold, float width);

    float LineHeight() const;
    /// From the top of a line down to its base line.
    float Ascent() const;
    Vec2 Size() const;

    std::vector<Line> lines;
    float fontSize = 0;
    /// A word was too long for a line of its own.
    bool splitsWord = false;
};

}  // namespace platform
