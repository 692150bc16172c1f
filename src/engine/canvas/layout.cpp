/*
 * Works out the cells of rows, columns and grids, one axis at a time. PreferredSize answers how
 * much room a group wants, and Arrange hands each child an offset and a length through SetCell;
 * the child moves only when it is placed later. Offsets run from the parent's left or top edge.
 * Arrange relies on the group's own rectangle having been placed already, since Room reads its
 * last known size.
 */
#include "engine/canvas/layout.hpp"

#include <algorithm>

#include "engine/content/reader.hpp"

namespace Morvaine::inline Engine {
namespace {

// Gaps lie only between cells: three of 100 with spacing 10 take 110 * 3 - 10 = 320. Zero cells
// must not yield a negative gap.
float Span(int count, float cell, float spacing) { return count > 0 ? (cell + spacing) * count - spacing : 0; }

}  // namespace

REGISTER(HorizontalLayout);
REGISTER(VerticalLayout);
REGISTER(GridLayout);

void Padding::Read(const Reader& reader) {
    if (reader.json.Elements().size() == 4) {
        leftTop = {reader[0].As<float>(), reader[1].As<float>()};
        rightBottom = {reader[2].As<float>(), reader[3].As<float>()};
    } else {
        leftTop = rightBottom = reader.As<Vector2>();
    }
}

// Refills one buffer per group and returns a reference to it, so another call on the same group
// invalidates a loop still running over the result.
const std::vector<RectTransform*>& LayoutGroup::Cells() {
    cells.clear();
    for (const Transform* child : transform->Children()) {
        const auto rect = child->GetComponent<RectTransform>();
        if (rect && child->sceneObject->IsActiveSelf() && !rect->ignoreLayout) cells.push_back(rect);
    }
    return cells;
}

float LayoutGroup::Room(LayoutAxis axis) const {
    return Along(Rectangle().PlacedRect().Size(), axis) - PaddingAlong(axis);
}

// With padding 10, room 200, length 80 and a spare share of 0.5, this gives 10 + 60 = 70.
float LayoutGroup::Start(LayoutAxis axis, float length) const {
    return Along(padding.leftTop, axis) + (Room(axis) - length) * Along(SpareShare(align), axis);
}

float LinearLayout::PreferredSize(LayoutAxis axis) {
    const auto& children = Cells();
    // A cell length of 0 leaves just the gaps; the children add their own lengths below. Across
    // the direction the largest child decides.
    float length = axis == direction ? Span(static_cast<int>(children.size()), 0, spacing) : 0;
    for (RectTransform* child : children) {
        const float wanted = child->PreferredSize(axis);
        length = axis == direction ? length + wanted : std::max(length, wanted);
    }
    return length + PaddingAlong(axis);
}

void LinearLayout::Arrange(LayoutAxis axis) {
    if (axis == direction) return ArrangeAlong();
    for (RectTransform* child : Cells()) {
        const float length = child->Stretches(axis) ? Room(axis) : child->PreferredSize(axis);
        child->SetCell(axis, Start(axis, length), length);
    }
}

// Children without grow are measured first, and the others split what is left. In a room of 300
// with spacing 10, a child of 80 beside grows of 1 and 3 leaves 200, split into 50 and 150.
void LinearLayout::ArrangeAlong() {
    const auto& children = Cells();
    float taken = Span(static_cast<int>(children.size()), 0, spacing), shares = 0;
    for (RectTransform* child : children) {
        if (child->grow > 0) {
            shares += child->grow;
        } else {
            taken += child->PreferredSize(direction);
        }
    }

    // When the fixed children already overflow the room, growing ones get 0, not a negative
    // length.
    const float spare = shares > 0 ? std::max(Room(direction) - taken, 0.0f) : 0;
    float offset = Start(direction, taken + spare);
    for (RectTransform* child : children) {
        const float length = child->grow > 0 ? spare * child->grow / shares : child->PreferredSize(direction);
        child->SetCell(direction, offset, length);
        offset += length + spacing;
    }
}

int GridLayout::ColumnCount() const {
    constexpr float Slack = 0.01f;
    if (columns > 0) return columns;
    // The last column needs no gap after it, hence the extra spacing: (320 + 10) / 110 gives 3.
    // Slack keeps a rounding error from losing a column, and the minimum of 1 keeps callers from
    // dividing by zero.
    return std::max(FloorToInt((Room(LayoutAxis::Horizontal) + spacing.x + Slack) / (cellSize.x + spacing.x)), 1);
}

float GridLayout::PreferredSize(LayoutAxis axis) {
    const int across = ColumnCount();
    // The width counts all columns even if there are fewer children; the height counts started
    // rows, so 7 children in 3 columns make 3.
    const int count = axis == LayoutAxis::Horizontal ? across : CeilToInt(static_cast<double>(Cells().size()) / across);
    return Span(count, Along(cellSize, axis), Along(spacing, axis)) + PaddingAlong(axis);
}

void GridLayout::Arrange(LayoutAxis axis) {
    const float start = Start(axis, PreferredSize(axis) - PaddingAlong(axis));
    const int across = ColumnCount();
    int index = 0;
    for (RectTransform* child : Cells()) {
        // In 3 columns, index 4 falls in column 1 of row 1.
        const int place = axis == LayoutAxis::Horizontal ? index % across : index / across;
        child->SetCell(axis, start + Along(cellSize + spacing, axis) * place, Along(cellSize, axis));
        ++index;
    }
}

}  // namespace Morvaine::inline Engine
