#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of an `enum class` come from the compiler, so none is written twice. Values from -1 to 47 and single
// bits up to 1 << 15 are found.

namespace Morvaine::inline Engine {

struct EnumEntry {
    std::string_view name;
    int value = 0;
};

namespace Detail {

inline constexpr int EnumCandidates = 59;
constexpr int EnumCandidate(int index) { return index < 49 ? index - 1 : 1 << (index - 43); }

template <auto... Values>
constexpr const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}
template <class E, int... Index>
constexpr const char* SpellEnum(std::integer_sequence<int, Index...>) {
    return SpellValues<static_cast<E>(EnumCandidate(Index))...>();
}
std::span<const EnumEntry> ParseEnum(std::string_view spelling);

}  // namespace Detail

/// Every named value, in ascending order.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>, "Use a plain enum class");
    static const auto entries =
        Detail::ParseEnum(Detail::SpellEnum<E>(std::make_integer_sequence<int, Detail::EnumCandidates>{}));
    return entries;
}

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.value == static_cast<int>(value)) return entry.name;
    }
    return {};
}

/// True when the two sets of flags share one.
template <class E>
constexpr bool HasFlag(E flags, E flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace Morvaine::inline Engine
