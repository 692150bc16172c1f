#pragma once

#include "engine/render/bitmap.hpp"

namespace Morvaine::inline Engine {

struct Sampling {
    bool smooth = true, repeat = false;
};

/// Premultiplied pixels on the graphics device, which can also be drawn into.
class GpuTexture {
public:
    GpuTexture(Vector2Int size, Sampling sampling = {});
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Copies rows of a bitmap to `corner`, premultiplying them.
    void Write(Vector2Int corner, const Bitmap& bitmap, int firstRow, int rowCount);
    /// Copies a rectangle of another texture's pixels, as they are, to `to`. It leaves the window's framebuffer bound.
    void Copy(GpuTexture& source, Vector2Int from, Vector2Int size, Vector2Int to);
    void Bind() const;
    /// The framebuffer that draws into it.
    unsigned Framebuffer();
    /// True once the device that it was made on has been closed.
    bool IsLost() const;
    static size_t BytesInUse();

    const Vector2Int size;

private:
    unsigned name = 0, framebuffer = 0;
    int device;
};

}  // namespace Morvaine::inline Engine
