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
std::vector<T> CreateRepeatedArray(int count, const T& element) {
    return std::vector<T>(static_cast<size_t>(std::max(count, 0)), element);
}

/// True for no list, and for an empty one.
template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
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

/// A grid of cells by [x][y].
template <class T>
using Grid = std::vector<std::vector<T>>;

/// The first cells kept, the rest default.
template <class T>
std::vector<T> Resize(const std::vector<T>& cells, int newLength) {
    std::vector<T> resized(static_cast<size_t>(std::max(newLength, 0)));
    std::copy_n(cells.begin(), std::min(cells.size(), resized.size()), resized.begin());
    return resized;
}

/// The cells inside both sizes kept at their place, the rest default.
template <class T>
Grid<T> Resize(const Grid<T>& grid, int newX, int newY) {
    Grid<T> resized(static_cast<size_t>(std::max(newX, 0)), std::vector<T>(static_cast<size_t>(std::max(newY, 0))));
    for (size_t x = 0; x < std::min(grid.size(), resized.size()); ++x) {
        std::copy_n(grid[x].begin(), std::min(grid[x].size(), resized[x].size()), resized[x].begin());
    }
    return resized;
}

/// Cell [x][y] is element x * ySize + y of the flat list. Throws std::out_of_range when the list is too short.
template <class T>
Grid<T> ConvertTo2D(const std::vector<T>& cells, int xSize, int ySize) {
    Grid<T> grid(static_cast<size_t>(xSize), std::vector<T>(static_cast<size_t>(ySize)));
    for (int x = 0; x < xSize; ++x) {
        for (int y = 0; y < ySize; ++y) grid[x][y] = cells.at(static_cast<size_t>(x * ySize + y));
    }
    return grid;
}

/// The cells in order, the second index fastest.
template <class T>
std::vector<T> Flatten(const Grid<T>& grid) {
    std::vector<T> cells;
    for (const auto& column : grid) cells.insert(cells.end(), column.begin(), column.end());
    return cells;
}

/// Resizes a flat grid whose cell (x, y) is at x * size.y + y. Cells inside both sizes keep their place.
template <class T>
std::vector<T> Resize2D(const std::vector<T>& cells, Vector2Int size, Vector2Int newSize) {
    return Flatten(Resize(ConvertTo2D(cells, size.x, size.y), newSize.x, newSize.y));
}

}  // namespace Morvaine::CollectionExtensions
