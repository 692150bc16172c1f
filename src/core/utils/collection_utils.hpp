#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/base/ordered_map.hpp"
#include "engine/base/random.hpp"
#include "engine/content/enums.hpp"

namespace Morvaine::EnumUtils {

/// Every value, in ascending order.
template <class T>
std::vector<T> CastEnum() {
    std::vector<T> values;
    for (const EnumEntry& entry : EnumEntries<T>()) values.push_back(static_cast<T>(entry.value));
    return values;
}

}  // namespace Morvaine::EnumUtils

namespace Morvaine::CollectionUtils {

/// Right, down, left, up.
inline constexpr std::array<Vector2Int, 4> IntSides{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
/// Clockwise from the top left.
inline constexpr std::array<Vector2Int, 4> IntCorners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

/// Throws std::out_of_range.
template <class T>
T GetElementAndRemove(std::vector<T>& list, int index) {
    T element = list.at(static_cast<size_t>(index));
    list.erase(list.begin() + index);
    return element;
}

template <class T>
std::vector<T> MergeArrays(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace Morvaine::CollectionUtils

namespace Morvaine::CollectionExtensions {

/// Throws std::out_of_range for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.at(static_cast<size_t>(Random::Range(0, static_cast<int>(list.size()))));
}

template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
    for (int left = static_cast<int>(list.size()); left > 1; --left)
        std::swap(list[left - 1], list[Random::Range(0, left)]);
    return list;
}

/// `emptyElement` takes the place of null entries and fills up to `size`.
template <class T>
void SetSize(std::vector<T>& list, int size, const T& emptyElement) {
    if constexpr (requires(T element) {
                      element == nullptr;
                      element.operator->();
                  } || std::is_pointer_v<T>) {
        std::ranges::replace_if(list, [](const T& element) { return !element; }, emptyElement);
    }
    list.resize(static_cast<size_t>(size), emptyElement);
}

/// Every value of the enumeration T, in ascending order.
template <class T, class U>
OrderedMap<T, U> GenerateEnumDictionary(const U& inicialValue) {
    OrderedMap<T, U> dictionary;
    for (T key : EnumUtils::CastEnum<T>()) dictionary[key] = inicialValue;
    return dictionary;
}

/// Resizes a flat grid whose cell (x, y) is at x * size.y + y. Cells inside both sizes keep their place.
template <class T>
std::vector<T> Resize2D(const std::vector<T>& cells, Vector2Int size, Vector2Int newSize) {
    std::vector<T> resized(static_cast<size_t>(newSize.x * newSize.y));
    for (int x = 0; x < std::min(size.x, newSize.x); ++x) {
        for (int y = 0; y < std::min(size.y, newSize.y); ++y) resized[x * newSize.y + y] = cells.at(x * size.y + y);
    }
    return resized;
}

}  // namespace Morvaine::CollectionExtensions
