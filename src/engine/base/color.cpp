/*
 * Turns colours into hex text and back; text that is not a whole hex colour gives nothing, and
 * channels outside 0 to 1 are clamped on the way out.
 */
#include "engine/base/color.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

#include "engine/base/math.hpp"

namespace Morvaine::inline Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return {};
    // Six digits carry no alpha, so an opaque one is appended: 0xff8000 becomes 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Morvaine::inline Engine
