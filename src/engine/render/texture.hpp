#pragma once

#include "engine/content/asset.hpp"
#include "engine/render/bitmap.hpp"

namespace Morvaine::inline Engine {

class GpuTexture;

enum class FilterMode { Point, Bilinear };

/// A picture that code writes: a map layer, a page of glyphs, a frame of video. Pixel (0, 0) is the bottom-left
/// one. It needs no graphics device until it is drawn.
class Texture : public Asset {
public:
    /// All clear. Keep it in a shared_ptr or as a member, and hand out Refs.
    Texture(int width, int height, FilterMode filter = FilterMode::Point);
    ~Texture() override;

    int Width() const { return bitmap.width; }
    int Height() const { return bitmap.height; }
    Vector2Int Size() const { return {bitmap.width, bitmap.height}; }

    Color GetPixel(int x, int y) const { return bitmap.ColorAt(x, y); }
    /// Fills a block; what lies outside the texture is left out.
    void Fill(int x, int y, int width, int height, Color color);
    /// For writing pixels directly; alpha is not premultiplied.
    Pixel* Row(int y) { return &bitmap.At(0, y); }
    /// Has what was written shown from the next picture on.
    void Apply() { Apply(0, Height()); }
    /// The same when only these rows have changed.
    void Apply(int firstRow, int rowCount);

    /// The device's copy, brought up to date. Only while drawing.
    GpuTexture& Uploaded() const;

private:
    Bitmap bitmap;
    FilterMode filter;
    mutable std::unique_ptr<GpuTexture> uploaded;
    mutable int firstStaleRow = 0, endStaleRow = 0;
};

}  // namespace Morvaine::inline Engine
