#pragma once

#include <string_view>

namespace Morvaine::inline Engine::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// The code point at `offset`, which must lie inside the text and is moved past it. A malformed byte reads as
/// Replacement.
char32_t Next(std::string_view text, size_t& offset);

}  // namespace Morvaine::inline Engine::Utf8
