#pragma once

#include "engine/render/material.hpp"

namespace Morvaine::inline Engine {

class GpuTexture;

/// Where a sprite's pixels are.
struct SpriteRaster {
    std::shared_ptr<GpuTexture> texture;
    Rect uv{0, 0, 1, 1};
    /// The parts of the sprite that are not clear, from 0 to 1 across it: first those that let nothing behind show
    /// through.
    std::vector<Rect> patches{{0, 0, 1, 1}};
    size_t opaquePatches = 0;
};

/// Rasterises sprites as they are first drawn. Small ones share pages; large and repeating ones have a texture each.
namespace Atlas {

/// At about this many pixels to a unit of the sprite, in the material's colours. Valid until the next picture.
const SpriteRaster& Find(const Sprite& sprite, float pixelsPerUnit, const Material* material, bool repeat);
const SpriteRaster& White();
/// Frees what has long gone undrawn. `usualPixelsPerUnit` is the sharpness that Find matches exactly.
void BeginPicture(float usualPixelsPerUnit);
/// Frees the rasters that no picture has drawn since the last call, and moves the rest off pages that have many
/// holes.
void ReleaseUndrawn();
void Clear();

}  // namespace Atlas

}  // namespace Morvaine::inline Engine
