/*
 * Turns tagged text into styled characters and then into lines. Parse strips the tags it
 * understands and gives each remaining character its code, face, glyph and colour; Wrap walks
 * those characters and lets AddLine cut one line at a time. Parse empties the lines, so Wrap must
 * follow it before Lines or Width has anything to report. Wrap can run again at another width
 * without a new parse.
 */
#include "engine/text/text_layout.hpp"

#include <algorithm>

#include "engine/text/utf8.hpp"

namespace Morvaine::inline Engine {
namespace {

/// Rounding must not wrap a text that was given exactly the width that it asked for.
constexpr float WidthTolerance = 0.002f;

/// Covers the Latin letters of western Europe.
char32_t ToCapital(char32_t code) {
    // Capitals lie 32 below: U+00E9 becomes U+00C9. The division sign is left out because 32 below
    // it is the multiplication sign; U+00DF and U+00FF lie outside the range and stay as they are.
    const bool small = (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
    return small ? code - (U'a' - U'A') : code;
}

/// Applies the tag at the start of `text` and returns its length; 0 when there is none that is understood.
size_t ApplyTag(std::string_view text, int& boldDepth, std::vector<Color>& colors) {
    constexpr std::string_view OpenColor = "<color=";
    if (text.front() != '<') return 0;
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;

    const std::string_view tag = text.substr(0, close + 1);
    if (tag == "<b>") {
        ++boldDepth;
    } else if (tag == "</b>") {
        boldDepth = std::max(boldDepth - 1, 0);
    } else if (tag == "</color>") {
        if (!colors.empty()) colors.pop_back();
    } else {
        if (!tag.starts_with(OpenColor)) return 0;
        const auto color = Color::FromHex(tag.substr(OpenColor.size(), close - OpenColor.size()));
        if (!color) return 0;
        colors.push_back(*color);
    }
    return tag.size();
}

}  // namespace

void TextLayout::Parse(std::string_view text, const Style& style) {
    characters.clear();
    lines.clear();
    openColors.clear();
    letterSpacing = style.letterSpacing;

    int boldDepth = 0;
    for (size_t offset = 0; offset < text.size();) {
        if (const size_t length = ApplyTag(text.substr(offset), boldDepth, openColors)) {
            offset += length;
            continue;
        }
        Character& character = characters.emplace_back();
        character.code = Utf8::Next(text, offset);
        if (style.capitals) character.code = ToCapital(character.code);
        character.face = &style.font->Face(style.bold || boldDepth > 0);
        character.glyph = character.face->Find(character.code);
        // Spacing becomes part of the advance, so AddLine takes it off again after the last
        // character of a line.
        character.glyph.advance += letterSpacing;
        if (!openColors.empty()) character.color = openColors.back();
    }
}

void TextLayout::Wrap(float width) {
    lines.clear();
    breaksAWord = false;
    for (size_t first = 0; first < characters.size();) first = AddLine(first, width + WidthTolerance);
}

size_t TextLayout::AddLine(size_t first, float width) {
    Line line{first, first, 0};  // up to its last character that is not a blank
    Line atLastBreak = line;
    size_t afterLastBreak = first;
    float pen = 0;

    for (size_t i = first; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (code == U'\n') {
            lines.push_back(line);
            return i + 1;
        }
        pen += characters[i].glyph.advance;
        if (code != U' ') {
            // The first visible character is placed however narrow the width, so each call gets
            // past `first`. With advances of 1, no spacing and width 5, "ab cd ef" overflows at
            // "e"; the last break holds "ab cd", and the next line begins at index 6.
            if (pen - letterSpacing > width && line.end > first) {
                const bool canBreak = atLastBreak.end > first;
                breaksAWord |= !canBreak;
                lines.push_back(canBreak ? atLastBreak : line);
                return canBreak ? afterLastBreak : i;
            }
            line = {first, i + 1, pen - letterSpacing};
        }
        // A hyphen that begins a word is a minus sign.
        if (code == U' ' || (code == U'-' && i > first && characters[i - 1].code != U' ')) {
            // After a space, `line` still ends before it; after a hyphen, it already includes it.
            atLastBreak = line;
            afterLastBreak = i + 1;
        }
    }
    lines.push_back(line);
    return characters.size();
}

float TextLayout::Width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

}  // namespace Morvaine::inline Engine
