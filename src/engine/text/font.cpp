/*
 * Loads outline fonts through FreeType and turns their glyphs into images on shared texture pages.
 * Find maps a character to a glyph index and an advance; Image takes such an index and renders it
 * at a pixel size and outline width. Both cache their results, failures included, for the life of
 * the typeface, so a glyph is loaded once for each distinct request.
 */
#include "engine/text/font.hpp"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <unordered_map>

#include "engine/base/errors.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/render/texture.hpp"

namespace Morvaine::inline Engine {
namespace {

/// Pages of glyphs, filled shelf by shelf.
class GlyphAtlas {
public:
    GlyphImage Add(const FT_Bitmap& bitmap, Vector2 topLeft) {
        const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
        // A clear texel all round lets the edge fade out when it is drawn between pixels.
        const Vector2Int cell{width + 2, height + 2};
        // A glyph without ink, such as a space, takes no room on a page and gets an empty image.
        if (width == 0 || height == 0 || cell.x > PageSize || cell.y > PageSize) return {};

        const Vector2Int at = Reserve(cell);
        Texture& page = *pages.back();
        for (int row = 0; row < height; ++row) {
            // Bitmap rows run from the top down and page rows from the bottom up: with a height of
            // 10, row 0 lands on at.y + 10 and row 9 on at.y + 1.
            Pixel* to = page.Row(at.y + height - row) + at.x + 1;
            const unsigned char* from = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            for (int x = 0; x < width; ++x) to[x] = {255, 255, 255, from[x]};
        }
        page.Apply(at.y, cell.y);

        const Vector2 size{static_cast<float>(cell.x), static_cast<float>(cell.y)};
        const Vector2 corner{static_cast<float>(at.x), static_cast<float>(at.y)};
        return {&page,
                {topLeft.x - 1, topLeft.y + 1 - size.y, size.x, size.y},
                Rect::FromCorners(corner / PageSize, (corner + size) / PageSize)};
    }

private:
    static constexpr int PageSize = 1024;

    // Shelves fill from left to right, and the tallest cell sets where the next one begins: cells
    // 12 and 20 high put it 20 further up. Only the last page is filled, so the cell returned is
    // on pages.back().
    Vector2Int Reserve(Vector2Int cell) {
        if (pen.x + cell.x > PageSize) pen = {0, shelfTop};
        if (pages.empty() || pen.y + cell.y > PageSize) {
            pages.push_back(std::make_unique<Texture>(PageSize, PageSize, FilterMode::Bilinear));
            pen = {};
            shelfTop = 0;
        }
        const Vector2Int at = pen;
        pen.x += cell.x;
        shelfTop = std::max(shelfTop, pen.y + cell.y);
        return at;
    }

    // Held by pointer because images keep the address of their page while this vector grows.
    std::vector<std::unique_ptr<Texture>> pages;
    Vector2Int pen;
    int shelfTop = 0;
};

/// FreeType counts in sixty-fourths of a pixel.
constexpr int SubPixels = 64;

}  // namespace

struct Typeface::Data {
    // Closing the library also frees the face opened from it. This runs too when the constructor
    // of Typeface throws.
    ~Data() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string digitSuffix;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<uint64_t, GlyphImage> images;
    GlyphAtlas atlas;
};

Typeface::Typeface(const std::string& path, const std::string& digitSuffix) : data(std::make_unique<Data>()) {
    data->digitSuffix = digitSuffix;
    if (FT_Init_FreeType(&data->library) || FT_New_Face(data->library, path.c_str(), 0, &data->face) ||
        !FT_IS_SCALABLE(data->face)) {
        throw ContentError(fmt::format("\"{}\" is missing or is not an outline font", path));
    }
}

Typeface::~Typeface() = default;

Typeface::Glyph Typeface::Find(char32_t character) {
    const auto [entry, isNew] = data->glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    const FT_Face face = data->face;
    glyph.index = FT_Get_Char_Index(face, character);
    char name[32];
    // A digit is swapped for the glyph named like it plus the suffix, when the face has one.
    if (character >= U'0' && character <= U'9' && !FT_Get_Glyph_Name(face, glyph.index, name, sizeof name)) {
        if (const FT_UInt figure = FT_Get_Name_Index(face, (name + data->digitSuffix).c_str())) glyph.index = figure;
    }
    if (!FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE)) {
        // Unscaled font units over units per em: 1024 of 2048 gives 0.5, which is 16 pixels at
        // size 32.
        glyph.advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return glyph;
}

const GlyphImage& Typeface::Image(unsigned glyph, int pixelSize, int outline) {
    // Glyph in the upper 32 bits, then 16 each for size and outline, so those two must lie within
    // 0 to 65535 or keys could collide.
    const uint64_t key = uint64_t{glyph} << 32 | static_cast<uint64_t>(pixelSize) << 16 | outline;
    const auto [entry, isNew] = data->images.try_emplace(key);
    if (!isNew) return entry->second;

    const FT_Face face = data->face;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return entry->second;
    }
    const FT_GlyphSlot slot = face->glyph;
    if (outline > 0) {
        const FT_Pos reach = FT_Pos{outline} * SubPixels;
        // Emboldening by twice the reach grows the shape up and to the right; moving it back by
        // one reach centres it. An outline of 2 adds 4 pixels in all, 2 on each side.
        FT_Outline_Embolden(&slot->outline, 2 * reach);
        FT_Outline_Translate(&slot->outline, -reach, -reach);
    }
    if (!FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) {
        const Vector2 topLeft{static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
        // Copied at once, since the face has one glyph slot and the next load overwrites it.
        entry->second = data->atlas.Add(slot->bitmap, topLeft);
    }
    return entry->second;
}

void Font::OnValidate() {
    regularFace = std::make_shared<Typeface>(regular, digitSuffix);
    if (!bold.empty()) boldFace = std::make_shared<Typeface>(bold, digitSuffix);
}

const TextSettings& TextSettings::Get() {
    static Ref<TextSettings> settings;
    if (!settings) settings = Catalogue::Load<TextSettings>("engine/text");
    return *settings;
}

void TextSettings::OnValidate() {
    if (!font || languages.empty()) throw ContentError("expected a font and at least one language");
}

REGISTER(Font);
REGISTER(TextSettings);

}  // namespace Morvaine::inline Engine
