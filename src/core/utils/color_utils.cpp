/*
 * Converts colours to and from hexadecimal text, one channel at a time, through the integer
 * conversions at the top.
 */
#include "core/utils/color_utils.hpp"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "engine/base/math.hpp"

namespace Morvaine::ColorUtils {

// The unsigned cast writes a negative value as its 32-bit pattern: -1 is "FFFFFFFF".
std::string DecToHex(int value) { return fmt::format("{:02X}", static_cast<uint32_t>(value)); }

int HexToDec(std::string_view hex) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(hex.begin(), hex.end(), value, 16);
    // Parsing stops at the first foreign character, so the end must be checked too, or "1G" would
    // pass as 1.
    if (error != std::errc() || end != hex.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal number", hex));
    }
    return static_cast<int>(value);
}

// 0.5 becomes 127.5, then 128, then "80". A value of 2 gives three digits, "1FE", which would
// shift the channels after it.
std::string FloatNormalizedToHex(float value) { return DecToHex(RoundToInt(value * 255)); }

float HexNormalizedToFloat(std::string_view hex) { return static_cast<float>(HexToDec(hex)) / 255; }

std::string GetStringFromColor(Color color, bool useAlpha) {
    const std::string opaque =
        FloatNormalizedToHex(color.r) + FloatNormalizedToHex(color.g) + FloatNormalizedToHex(color.b);
    return useAlpha ? opaque + FloatNormalizedToHex(color.a) : opaque;
}

Color GetColorFromString(std::string_view hex) {
    if (hex.size() < 6) throw std::out_of_range(fmt::format("\"{}\" is too short for a colour", hex));
    const auto channel = [hex](size_t index) { return HexNormalizedToFloat(hex.substr(index * 2, 2)); };
    // A seventh digit alone is ignored, as are those past the eighth.
    return {channel(0), channel(1), channel(2), hex.size() >= 8 ? channel(3) : 1};
}

}  // namespace Morvaine::ColorUtils
