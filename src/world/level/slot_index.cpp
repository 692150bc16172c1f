/*
 * Does the arithmetic of grid coordinates, whose axes run from -1 straight to 1, and converts
 * between door sides and unit steps. Moves and distances are worked out with the gap at 0 closed,
 * and a move opens it again.
 */
#include "world/level/slot_index.hpp"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace Morvaine::Level {
namespace {

constexpr std::pair<DoorDirection, Vector2Int> Sides[] = {{DoorDirection::Right, {1, 0}},
                                                          {DoorDirection::Left, {-1, 0}},
                                                          {DoorDirection::Up, {0, 1}},
                                                          {DoorDirection::Down, {0, -1}}};

/// The place of a coordinate on an ordinary axis, where 1 is 0.
int CloseGap(int value) { return value > 0 ? value - 1 : value; }

// False for trailing characters and for overflow, as well as for text that is no number.
bool ParseWhole(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

// An axis at exactly 0 keeps the value that a new SlotIndex has.
SlotIndex SlotIndex::Truncate(Vector2 vector) {
    SlotIndex index;
    if (vector.x != 0) index.x = TruncateToInt(vector.x);
    if (vector.y != 0) index.y = TruncateToInt(vector.y);
    return index;
}

SlotIndex SlotIndex::Floor(Vector2 vector) { return {FloorToInt(vector.x), FloorToInt(vector.y)}; }

// Takes the form that ToString writes, such as "3, -2", with exactly one space after the comma.
SlotIndex SlotIndex::Parse(std::string_view text) {
    const size_t comma = text.find(", ");
    int x = 0, y = 0;
    if (comma == text.npos || !ParseWhole(text.substr(0, comma), x) || !ParseWhole(text.substr(comma + 2), y)) {
        throw std::invalid_argument(fmt::format("Invalid string data, can't convert {} to SlotIndex", text));
    }
    return {x, y};
}

std::string SlotIndex::ToString() const { return fmt::format("{}, {}", x, y); }

int SlotIndex::SumIndex(int value, int steps) {
    // One step from -1 gives -1 + 1 = 0, which is returned as 1.
    const int moved = CloseGap(value) + steps;
    return moved >= 0 ? moved + 1 : moved;
}

Vector2Int SlotIndex::FindOffset(SlotIndex start) const {
    // From -2 to 3 is 2 - (-2) = 4 steps.
    return {CloseGap(x) - CloseGap(start.x), CloseGap(y) - CloseGap(start.y)};
}

// Anything but a single step to one side, such as (0, 0) or a diagonal, gives None.
DoorDirection ToDoorDirection(Vector2Int offset) {
    for (const auto& [side, step] : Sides) {
        if (step == offset) return side;
    }
    return DoorDirection::None;
}

std::vector<Vector2Int> ToOffsetList(DoorDirection sides) {
    std::vector<Vector2Int> steps;
    for (const auto& [side, step] : Sides) {
        if (HasFlag(sides, side)) steps.push_back(step);
    }
    return steps;
}

// Several sides together match no row and give None.
DoorDirection Reverse(DoorDirection side) {
    for (const auto& [single, step] : Sides) {
        if (single == side) return ToDoorDirection({-step.x, -step.y});
    }
    return DoorDirection::None;
}

}  // namespace Morvaine::Level
