#pragma once

#include <gtest/gtest.h>

#include "engine/render/rendering.hpp"

namespace Morvaine {

/// Whether a pixel of a picture, counted from its bottom-left corner, is this "#rrggbb" give or take rounding.
testing::AssertionResult PixelIs(const Bitmap& picture, Vector2 pixel, std::string_view color);
/// Draws the scene, and asks the same of a point of the world.
testing::AssertionResult Shows(Vector2 worldPoint, std::string_view color);
/// Draws the scene into NAME.png in the folder that MORVAINE_PICTURES names, if it names one.
void SavePicture(const std::string& name);

}  // namespace Morvaine
