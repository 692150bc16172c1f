/*
 * Text is prepared in cached stages: Parsed lays out the words when they or their style change,
 * Fit wraps them and searches for a size when the room or the size settings change, and Draw emits
 * the glyphs. The layout is measured in ems and multiplied by the fitted size only at the end, so
 * trying another size needs a new wrap but no new parse. Measuring and drawing share one layout
 * and one fitted result, so each must call Fit with its own room before it reads them.
 */
#include "engine/canvas/text.hpp"

#include <algorithm>
#include <bit>

#include "engine/render/draw_list.hpp"

namespace Morvaine::inline Engine {
namespace {

constexpr float ShrinkStep = 0.96f;

/// Large glyphs come in few sizes, so that a text that grows on the screen does not fill the atlas.
int RasterSize(float pixels) {
    constexpr int Smallest = 4, Largest = 256, ExactBits = 5;
    const int wanted = Clamp(RoundToInt(pixels), Smallest, Largest);
    // Five significant bits are kept: sizes below 32 are exact, those from 64 to 127 round up to
    // multiples of 4, so 101 becomes 104. Rounding up means a glyph is scaled down rather than
    // blown up.
    const int step = 1 << std::max(static_cast<int>(std::bit_width(static_cast<unsigned>(wanted))) - ExactBits, 0);
    return (wanted + step - 1) / step * step;
}

void AddGlyph(DrawList& list, const GlyphImage& image, Rect area, Color bottom, Color top) {
    static constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
    const Rect& uv = image.uv;
    const Vertex corners[] = {{area.Min(), uv.Min(), bottom},
                              {{area.x, area.Max().y}, {uv.x, uv.Max().y}, top},
                              {area.Max(), uv.Max(), top},
                              {{area.Max().x, area.y}, {uv.Max().x, uv.y}, bottom}};
    list.AddTriangles(image.page, corners, triangles);
}

/// Moves a baseline onto a row of pixels, which keeps small text sharp.
float SnapBaseline(const Affine& matrix, float y) {
    // A rotated or skewed matrix has no level baseline to snap, and a zero vertical scale could
    // not be inverted below.
    if (matrix.xAxis.y != 0 || matrix.yAxis.y == 0) return y;
    return (std::round(matrix.Point({0, y}).y) - matrix.origin.y) / matrix.yAxis.y;
}

}  // namespace

REGISTER(TextGradient);
REGISTER(Text, &Text::SetText, &Text::SetTerm);

void Text::SetText(const std::string& value) {
    text = value;
    term = {};
}

void Text::SetTerm(const LocalizedString& value) {
    term = value;
    text.clear();
}

TextLayout& Text::Parsed() {
    const TextLayout::Style style{font ? font.Get() : TextSettings::Get().font.Get(), bold, capitals, letterSpacing};
    const std::string& current = GetText();
    if (style != parsedStyle || current != parsedText) {
        parsedStyle = style;
        parsedText = current;
        layout.Parse(current, style);
        // An unlimited wrap measures the natural width. It also undoes any earlier wrapping, so
        // the old fit must be dropped with it.
        layout.Wrap(Infinity);
        naturalWidth = layout.Width();
        fittedTo.reset();
    }
    return layout;
}

float Text::HeightInEms() const {
    const auto count = static_cast<float>(layout.Lines().size());
    // Spacing lies between lines only: three lines have two gaps.
    return count * parsedStyle.font->lineHeight + std::max(count - 1, 0.0f) * lineSpacing;
}

bool Text::WrapAndTest(float trialSize, Vector2 room) {
    constexpr float Slack = 0.5f;
    // The layout wraps in ems, so a room of 240 at size 24 is 10 ems wide, and a smaller trial
    // size fits more on a line.
    layout.Wrap(wrap ? room.x / trialSize : Infinity);
    return !layout.BreaksAWord() && layout.Width() * trialSize <= room.x + Slack &&
           HeightInEms() * trialSize <= room.y + Slack;
}

void Text::Fit(Vector2 room) {
    Parsed();
    if (Rectangle().fitHeight) room.y = Infinity;
    const Bounds bounds{room, size, minSize, wrap};
    if (fittedTo == bounds) return;
    fittedTo = bounds;

    fittedSize = size;
    // `overflows` keeps the result of the last trial. From 24 with a minimum of 23, it tries 24,
    // 23.04 and then exactly 23 before giving up; with no minimum there is a single trial.
    while ((overflows = !WrapAndTest(fittedSize, room)) && minSize > 0 && fittedSize > minSize) {
        fittedSize = std::max(fittedSize * ShrinkStep, minSize);
    }
}

float Text::FittedSize() {
    Fit(Rectangle().Size());
    return fittedSize;
}

bool Text::Overflows() {
    Fit(Rectangle().Size());
    return overflows;
}

float Text::PreferredSize(LayoutAxis axis) {
    Parsed();
    if (axis == LayoutAxis::Horizontal) return naturalWidth * size;
    // The height is unlimited here, so only the width can make the text shrink.
    Fit({Rectangle().PlacedRect().width, Infinity});
    return HeightInEms() * fittedSize;
}

float Text::Opacity(size_t character) const {
    const auto index = static_cast<float>(character);
    const float length = std::max(fadeLength, 1.0f);
    // With `fadeLength` 4 and `shownTo` 10, character 8 has (10 - 8) / 4 = 0.5, character 6 is
    // full and character 10 is still invisible. The second factor fades out in the same way behind
    // `shownFrom`.
    return Clamp01((shownTo - index) / length) * (1 - Clamp01((shownFrom - index) / length));
}

void Text::Draw(DrawList& list, Rect area) {
    if (size <= 0) return;
    Fit(area.Size());
    // The whole outline goes first, so that no letter's outline covers its neighbour's face.
    if (outline > 0) DrawGlyphs(list, area, true);
    DrawGlyphs(list, area, false);
}

void Text::DrawGlyphs(DrawList& list, Rect area, bool asOutline) const {
    const Font& typeset = *parsedStyle.font;
    const int pixelSize = RasterSize(fittedSize * list.PixelsPerUnit());
    const int outlinePixels = asOutline ? Clamp(RoundToInt(outline * pixelSize), 1, pixelSize) : 0;
    // Scales the rounded raster size back to the fitted one: a glyph meant for 101 pixels but
    // rastered at 104 shrinks by 101 / 104.
    const float unitsPerPixel = fittedSize / pixelSize;
    // Only in the overlay does the matrix end in pixels; text in the world moves smoothly instead.
    const bool inPixels = Approximately(list.PixelsPerUnit(), list.state.matrix.xAxis.Length());
    const Vector2 spare = SpareShare(align);

    float top = area.Max().y - (area.height - HeightInEms() * fittedSize) * spare.y;
    for (const TextLayout::Line& line : layout.Lines()) {
        Vector2 pen{area.x + (area.width - line.width * fittedSize) * spare.x, top - typeset.baseline * fittedSize};
        if (inPixels) pen.y = SnapBaseline(list.state.matrix, pen.y);

        for (size_t i = line.first; i < line.end; ++i) {
            const TextLayout::Character& character = layout.Characters()[i];
            const GlyphImage& image = character.face->Image(character.glyph.index, pixelSize, outlinePixels);
            // The text's alpha is taken out here and multiplied in on the next line, so it applies
            // once, and also to tagged colours and the outline.
            Color ink = asOutline ? outlineColor : character.color.value_or(color.WithAlpha(1));
            ink.a *= color.a * Opacity(i);
            const auto shade = [&](float pixelsAboveBaseline) {
                if (!gradient || asOutline) return ink;
                // Runs from `bottom` at the baseline to `top` at the top of the line, so letters
                // of different heights share one gradient.
                return ink * Lerp(gradient->bottom, gradient->top, pixelsAboveBaseline / pixelSize / typeset.baseline);
            };
            if (image.page && ink.a > 0) {
                const Rect placed =
                    Rect::FromCorners(pen + image.area.Min() * unitsPerPixel, pen + image.area.Max() * unitsPerPixel);
                AddGlyph(list, image, placed, shade(image.area.y), shade(image.area.Max().y));
            }
            // Advances for glyphs that draw nothing too, so spaces and faded characters keep their
            // place.
            pen.x += character.glyph.advance * fittedSize;
        }
        top -= (typeset.lineHeight + lineSpacing) * fittedSize;
    }
}

}  // namespace Morvaine::inline Engine
