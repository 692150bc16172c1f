#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"

namespace Morvaine::inline Engine {

/// A colour in bytes.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    Pixel Premultiplied() const;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the bottom-left corner.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});
    /// These throw ContentError.
    static Bitmap FromPng(std::string_view bytes);
    static Bitmap FromSvg(std::string_view text);

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// Clear outside the picture.
    Color ColorAt(int x, int y) const;
    /// Makes the folder if need be. Throws FileError.
    void SavePng(const std::string& path) const;
};

}  // namespace Morvaine::inline Engine
