/*
 * Holds a colour as four floats with plain arithmetic per channel, alpha included, and declares
 * its conversion from and to hex text.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Morvaine::inline Engine {

/// Channels from 0 to 1, alpha not premultiplied. In content: "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    static const Color White, Black, Clear;

    static std::optional<Color> FromHex(std::string_view text);
    /// "#RRGGBBAA".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    // The operators do not clamp, so a result can leave 0 to 1: White + White has 2 in every
    // channel, alpha too.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

// Defined out here because Color is still incomplete inside its own body, where a constexpr member
// of that type cannot be initialised.
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

}  // namespace Morvaine::inline Engine
