#pragma once

#include "engine/base/color.hpp"

/// Colours as hexadecimal digits, without a number sign. Other characters throw std::invalid_argument.
namespace Morvaine::ColorUtils {

/// Upper case, at least two digits.
std::string DecToHex(int value);
int HexToDec(std::string_view hex);
/// 0 to 1 as 00 to FF, not clamped.
std::string FloatNormalizedToHex(float value);
float HexNormalizedToFloat(std::string_view hex);

std::string GetStringFromColor(Color color, bool useAlpha = false);
/// Opaque unless there are eight digits; fewer than six throw std::out_of_range.
Color GetColorFromString(std::string_view hex);

}  // namespace Morvaine::ColorUtils
