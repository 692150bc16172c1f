/*
 * Turns PNG and SVG bytes into bitmaps and bitmaps into PNG files by way of SDL surfaces, flipping
 * the rows on both ways, and converts between float colours and bytes.
 */
#include "engine/render/bitmap.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/errors.hpp"

namespace Morvaine::inline Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint8_t ToByte(float channel) { return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0; }

/// Surfaces keep their top row first.
void* RowOf(const SDL_Surface& surface, int y) {
    // In a picture 4 rows high, row 0 starts at 3 * pitch. A surface may pad its rows, so callers
    // copy them one at a time.
    return static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

Bitmap Decode(std::string_view bytes, const char* format) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, even on failure. Empty input gives no stream and
    // ends in the same ContentError.
    const Surface loaded(stream ? IMG_LoadTyped_RW(stream, 1, format) : nullptr, SDL_FreeSurface);
    // RGBA32 means the bytes r, g, b, a in memory on any platform, which is the layout of Pixel.
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) throw ContentError(fmt::format("expected a picture in {} format ({})", format, SDL_GetError()));

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.At(0, y), RowOf(*surface, y), bitmap.width * sizeof(Pixel));
    return bitmap;
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Pixel::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Pixel Pixel::Premultiplied() const {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scale = [this](uint8_t channel) { return static_cast<uint8_t>((channel * a + 127) / 255); };
    return {scale(r), scale(g), scale(b), a};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::FromPng(std::string_view bytes) { return Decode(bytes, "PNG"); }

Bitmap Bitmap::FromSvg(std::string_view text) { return Decode(text, "SVG"); }

Color Bitmap::ColorAt(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? At(x, y).ToColor() : Color::Clear;
}

void Bitmap::SavePng(const std::string& path) const {
    std::error_code reportedByTheWrite;
    // A folder that cannot be made shows up as a failed save below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByTheWrite);

    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    for (int y = 0; surface && y < height; ++y) std::memcpy(RowOf(*surface, y), &At(0, y), width * sizeof(Pixel));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw FileError(fmt::format("{}: {}", path, SDL_GetError()));
}

}  // namespace Morvaine::inline Engine
