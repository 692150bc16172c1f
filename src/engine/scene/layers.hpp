#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Morvaine::inline Engine {

class Reader;

/// One of the 32 layers that the record "engine/layers" names. In content: its name.
struct Layer {
    int index = 0;

    constexpr Layer(int index = 0) : index(index) {}
    constexpr operator int() const { return index; }
    /// Throws ContentError for an unknown name.
    static Layer Named(std::string_view name);
    std::string Name() const;

    void Read(const Reader& reader);
};

/// A set of layers. In content: a name, a list of names, or "Everything".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);
    constexpr bool Contains(int layer) const { return (bits >> (layer & 31) & 1) != 0; }

    bool operator==(const LayerMask&) const = default;
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }

    void Read(const Reader& reader);
};

}  // namespace Morvaine::inline Engine
