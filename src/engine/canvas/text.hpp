#pragma once

#include "engine/canvas/alignment.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/text_layout.hpp"

namespace Morvaine::inline Engine {

/// A preset that shades each line of a text from top to bottom.
struct TextGradient : Record {
    Color top = Color::White, bottom = Color::White;

    FIELDS(TextGradient, Record, top, bottom)
};

/// Words in a rectangle: a text of its own, or a term that follows the language. For words in the world, put it on
/// or under a WorldCanvas.
class Text : public Graphic, public IMeasurable {
public:
    /// Without one, that of the text settings.
    Ref<Font> font;
    float size = 24;
    /// Above 0, it shrinks as far as this to fit its rectangle.
    float minSize = 0;
    Alignment align = Alignment::Left;
    bool wrap = true, bold = false, capitals = false;
    /// Added between letters and between lines, in ems.
    float letterSpacing = 0, lineSpacing = 0;
    Ref<TextGradient> gradient;
    /// In ems.
    float outline = 0;
    Color outlineColor = Color::Black;

    /// Characters fade in as `shownTo` passes them and out as `shownFrom` does, each over `fadeLength` characters.
    float shownFrom = 0, shownTo = Infinity, fadeLength = 1;

    /// What it says, with its tags.
    const std::string& GetText() const { return term.IsEmpty() ? text : term.ToString(); }
    /// Drops the term.
    void SetText(const std::string& value);
    const LocalizedString& Term() const { return term; }
    void SetTerm(const LocalizedString& value);

    int CharacterCount() { return static_cast<int>(Parsed().Characters().size()); }
    /// The size at which it is drawn, after shrinking.
    float FittedSize();
    /// True when it does not fit its rectangle even so.
    bool Overflows();

    float PreferredSize(LayoutAxis axis) override;
    void Draw(DrawList& list, Rect area) override;

    FIELDS(Text, Graphic, text, term, font, size, minSize, align, wrap, bold, capitals, letterSpacing, lineSpacing,
           gradient, outline, outlineColor)

private:
    struct Bounds {
        Vector2 room;
        float size = 0, minSize = 0;
        bool wrap = false;

        bool operator==(const Bounds&) const = default;
    };

    TextLayout& Parsed();
    void Fit(Vector2 room);
    bool WrapAndTest(float trialSize, Vector2 room);
    float HeightInEms() const;
    void DrawGlyphs(DrawList& list, Rect area, bool asOutline) const;
    float Opacity(size_t character) const;

    std::string text;
    LocalizedString term;

    TextLayout layout;
    std::string parsedText;
    TextLayout::Style parsedStyle;
    float naturalWidth = 0;  // in ems
    std::optional<Bounds> fittedTo;
    float fittedSize = 0;
    bool overflows = false;
};

}  // namespace Morvaine::inline Engine
