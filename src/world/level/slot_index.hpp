#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.hpp"

namespace Morvaine::Level {

/// A coordinate of the world grid. Its axes have no zero: the column to the right of -1 is 1.
struct SlotIndex {
    int x = 1, y = 1;

    constexpr SlotIndex() = default;
    /// A 0 becomes 1.
    constexpr SlotIndex(int x, int y) : x(x == 0 ? 1 : x), y(y == 0 ? 1 : y) {}
    /// Rounds toward zero, so a fraction between -1 and 1 gives an index that no grid holds.
    static SlotIndex Truncate(Vector2 vector);
    static SlotIndex Floor(Vector2 vector);
    /// Reads "3, -2". Throws std::invalid_argument.
    static SlotIndex Parse(std::string_view text);

    Vector2 ToVector() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    std::string ToString() const;

    /// Moves so many steps along an axis without zero.
    static int SumIndex(int value, int steps);
    static int SubtractIndex(int value, int steps) { return SumIndex(value, -steps); }
    /// The slot so many columns and rows away.
    SlotIndex Moved(Vector2Int steps) const { return {SumIndex(x, steps.x), SumIndex(y, steps.y)}; }
    /// The steps that lead from `start` to here.
    Vector2Int FindOffset(SlotIndex start) const;

    bool operator==(const SlotIndex&) const = default;

    FIELDS(SlotIndex, void, x, y)
};

/// Sides of a slot, as flags.
enum class DoorDirection { None = 0, Up = 1, Down = 2, Left = 4, Right = 8 };

constexpr DoorDirection operator|(DoorDirection a, DoorDirection b) {
    return static_cast<DoorDirection>(static_cast<int>(a) | static_cast<int>(b));
}

/// None for anything but a unit step.
DoorDirection ToDoorDirection(Vector2Int offset);
/// A unit step for each side, in the order right, left, up, down.
std::vector<Vector2Int> ToOffsetList(DoorDirection sides);
/// None for anything but a single side.
DoorDirection Reverse(DoorDirection side);

}  // namespace Morvaine::Level
