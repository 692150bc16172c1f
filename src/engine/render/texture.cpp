/*
 * Keeps the pixels in memory and sends the device only the rows that may have changed. Writers
 * change the bitmap, Apply widens one stale range of rows, and Uploaded sends that range and
 * empties it.
 */
#include "engine/render/texture.hpp"

#include <algorithm>

#include "engine/render/gpu/gpu_texture.hpp"

namespace Morvaine::inline Engine {

Texture::Texture(int width, int height, FilterMode filter)
    : bitmap(std::max(width, 0), std::max(height, 0)), filter(filter) {}

Texture::~Texture() = default;

void Texture::Fill(int x, int y, int width, int height, Color color) {
    const int left = std::max(x, 0), right = std::min(x + width, Width());
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + height, Height()); ++row) {
        std::fill(Row(row) + left, Row(row) + right, Pixel::From(color));
    }
}

void Texture::Apply(int firstRow, int rowCount) {
    const int first = Clamp(firstRow, 0, Height());
    // An empty range must not pull the start down to 0. After an upload, Apply(10, 5) gives rows
    // 10 to 15, end excluded; Apply(40, 2) then widens that to 10 to 42.
    firstStaleRow = firstStaleRow < endStaleRow ? std::min(firstStaleRow, first) : first;
    endStaleRow = std::max(endStaleRow, Clamp(firstRow + rowCount, 0, Height()));
}

GpuTexture& Texture::Uploaded() const {
    // A new device texture holds none of the picture, so every row counts as stale.
    if (!uploaded || uploaded->IsLost()) {
        uploaded = std::make_unique<GpuTexture>(Size(), Sampling{.smooth = filter == FilterMode::Bilinear});
        firstStaleRow = 0;
        endStaleRow = Height();
    }
    if (firstStaleRow < endStaleRow && Width() > 0)
        uploaded->Write({0, firstStaleRow}, bitmap, firstStaleRow, endStaleRow - firstStaleRow);
    firstStaleRow = endStaleRow = 0;
    return *uploaded;
}

}  // namespace Morvaine::inline Engine
