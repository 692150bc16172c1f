/*
 * Decodes a PNG file into a sprite that keeps its pixels, and registers that loader for ".png" at
 * start-up.
 */
#include "engine/render/sprite.hpp"

#include "engine/base/errors.hpp"
#include "engine/content/catalogue.hpp"

namespace Morvaine::inline Engine {
namespace {

class PngSprite final : public Sprite {
public:
    explicit PngSprite(Bitmap pixels) : bitmap(std::move(pixels)) {
        const Vector2 size =
            Vector2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)} / pixelsPerUnit;
        // The pivot is the middle: 200 by 100 pixels at 100 a unit span (-1, -0.5) to (1, 0.5).
        rect = Rect::FromCorners(-size / 2, size / 2);
        hasFixedPixels = true;
    }

    // The pixels are handed out as a copy; neither the size nor the swaps change them.
    Bitmap Rasterise(Vector2Int, std::span<const ColorSwap>) const override { return bitmap; }

private:
    Bitmap bitmap;
};

std::shared_ptr<Asset> LoadPng(const ContentFile& file, const std::string&) {
    try {
        return std::make_shared<PngSprite>(Bitmap::FromPng(file.Bytes()));
    } catch (const ContentError& error) {
        throw ContentError(file.name + ": " + error.what());
    }
}

}  // namespace

AT_STARTUP(Catalogue::AddFormat(".png", {.load = LoadPng}));

}  // namespace Morvaine::inline Engine
