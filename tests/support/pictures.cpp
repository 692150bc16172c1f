/*
 * Checks pixels of a rendered picture against an expected colour, taking a world point through the
 * main camera to a fresh capture, and saves captures on request.
 */
#include "support/pictures.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/render/camera.hpp"

namespace Morvaine {

testing::AssertionResult PixelIs(const Bitmap& picture, Vector2 pixel, std::string_view color) {
    const Color found = picture.ColorAt(FloorToInt(pixel.x), FloorToInt(pixel.y));
    const Color error = found - Color::FromHex(color).value();
    // Alpha counts like the other channels, and the largest error decides: with 8-bit channels,
    // 100 found as 102 passes, found as 104 fails.
    if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b), std::abs(error.a)}) < 3 / 255.0f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel " << pixel.x << ", " << pixel.y << " is " << found.ToHex() << ", not "
                                       << color;
}

testing::AssertionResult Shows(Vector2 worldPoint, std::string_view color) {
    return PixelIs(Rendering::Capture(), Camera::Main()->WorldToScreenPoint(worldPoint), color);
}

void SavePicture(const std::string& name) {
    if (const char* folder = std::getenv("MORVAINE_PICTURES"))
        Rendering::Capture().SavePng(folder + ("/" + name + ".png"));
}

}  // namespace Morvaine
