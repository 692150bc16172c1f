#pragma once

#include <optional>

#include "engine/text/font.hpp"

namespace Morvaine::inline Engine {

/// A text broken into lines. It understands <b>, <color=#rrggbb> and <color=#rrggbbaa> with their closing tags;
/// anything else in angle brackets is shown as it stands. Measures are in ems, so one parse serves every size.
class TextLayout {
public:
    struct Style {
        const Font* font = nullptr;
        bool bold = false, capitals = false;
        float letterSpacing = 0;

        bool operator==(const Style&) const = default;
    };
    struct Character {
        char32_t code = 0;
        Typeface* face = nullptr;
        Typeface::Glyph glyph;
        std::optional<Color> color;
    };
    struct Line {
        /// Of the characters, without the blanks at which it was broken.
        size_t first = 0, end = 0;
        float width = 0;
    };

    void Parse(std::string_view text, const Style& style);
    /// Breaks at blanks and after hyphens, and inside a word only if it is too long for a line of its own.
    void Wrap(float width);

    const std::vector<Character>& Characters() const { return characters; }
    const std::vector<Line>& Lines() const { return lines; }
    /// Of the longest line.
    float Width() const;
    bool BreaksAWord() const { return breaksAWord; }

private:
    /// Adds the line that begins at `first`, and returns where the next one begins.
    size_t AddLine(size_t first, float width);

    std::vector<Character> characters;
    std::vector<Line> lines;
    std::vector<Color> openColors;
    float letterSpacing = 0;
    bool breaksAWord = false;
};

}  // namespace Morvaine::inline Engine
