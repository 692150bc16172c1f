#pragma once

#include "engine/content/asset.hpp"
#include "engine/render/bitmap.hpp"

namespace Morvaine::inline Engine {

/// The widths of the edges that a sliced sprite does not stretch.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// One colour of a drawing, as its file writes it ("#f2c29b"), and what to paint in its place.
struct ColorSwap {
    std::string key;
    Color color;
};

/// A picture from an SVG or PNG file. Its measures are known at once; its pixels are made when it is first drawn,
/// at the size that it then has on the screen.
class Sprite : public Asset {
public:
    /// In world units, with the pivot at the origin and y up.
    Rect rect;
    /// In world units.
    SpriteBorder border;
    /// The file's pixels in one world unit.
    float pixelsPerUnit = 100;
    /// The share of the screen's sharpness that it is given: soft backdrops and glows need little.
    float detail = 1;
    /// True for a PNG, whose pixels are the same at every size.
    bool hasFixedPixels = false;

    Vector2 Size() const { return rect.Size(); }
    /// Its size in the file's own pixels, which is its natural size on a canvas.
    Vector2 PixelSize() const { return rect.Size() * pixelsPerUnit; }

    virtual Bitmap Rasterise(Vector2Int size, std::span<const ColorSwap> swaps) const = 0;
};

}  // namespace Morvaine::inline Engine
