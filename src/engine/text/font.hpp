#pragma once

#include "engine/content/asset.hpp"

namespace Morvaine::inline Engine {

class Texture;

/// A glyph drawn at one size, on a page that it shares with others.
struct GlyphImage {
    const Texture* page = nullptr;  // none for a blank
    /// In pixels from the pen's place on the baseline.
    Rect area;
    Rect uv;
};

/// One font file. Measures are in ems.
class Typeface {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };

    /// Throws ContentError.
    Typeface(const std::string& path, const std::string& digitSuffix);
    ~Typeface();

    Glyph Find(char32_t character);
    /// `outline` thickens it by so many pixels all round.
    const GlyphImage& Image(unsigned glyph, int pixelSize, int outline);

private:
    struct Data;
    std::unique_ptr<Data> data;
};

/// A family of font files. Measuring needs no graphics device.
class Font : public Record {
public:
    /// Paths on disk. Without a bold file, bold text is drawn regular.
    std::string regular, bold;
    /// Picks other figures than the font's usual ones by their glyph names: ".lf" for "zero.lf".
    std::string digitSuffix;
    /// In ems: the distance between baselines, and from the top of a line to its baseline.
    float lineHeight = 1.25f, baseline = 0.95f;

    Typeface& Face(bool isBold) const { return isBold && boldFace ? *boldFace : *regularFace; }
    void OnValidate() override;

    FIELDS(Font, Record, regular, bold, digitSuffix, lineHeight, baseline)

private:
    std::shared_ptr<Typeface> regularFace, boldFace;
};

/// The record "engine/text".
struct TextSettings : Record {
    Ref<Font> font;
    std::vector<std::string> languages;

    static const TextSettings& Get();
    void OnValidate() override;

    FIELDS(TextSettings, Record, font, languages)
};

}  // namespace Morvaine::inline Engine
