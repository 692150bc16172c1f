#pragma once

#include "engine/canvas/alignment.hpp"
#include "engine/canvas/rect_transform.hpp"

namespace Morvaine::inline Engine {

/// In content: one number, [sides, top and bottom], or [left, top, right, bottom].
struct Padding {
    Vector2 leftTop, rightBottom;

    void Read(const Reader& reader);
};

/// Places the active children of its object, in their order.
class LayoutGroup : public CanvasElement, public IMeasurable {
public:
    Padding padding;
    Alignment align = Alignment::TopLeft;

    /// Gives each child its cell along one axis.
    virtual void Arrange(LayoutAxis axis) = 0;

    FIELDS(LayoutGroup, Component, padding, align)

protected:
    const std::vector<RectTransform*>& Cells();
    float PaddingAlong(LayoutAxis axis) const { return Along(padding.leftTop + padding.rightBottom, axis); }
    float Room(LayoutAxis axis) const;
    /// Where something of this length begins once it is aligned.
    float Start(LayoutAxis axis, float length) const;

private:
    std::vector<RectTransform*> cells;
};

/// A row or a column. Along it, a child has its own size, that of its content, or with `grow` a share of what is
/// left. Across it, a child without a size of its own is stretched.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;

    float PreferredSize(LayoutAxis axis) override;
    void Arrange(LayoutAxis axis) override;

    FIELDS(LinearLayout, LayoutGroup, spacing)

protected:
    explicit LinearLayout(LayoutAxis direction) : direction(direction) {}

private:
    void ArrangeAlong();

    LayoutAxis direction;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(LayoutAxis::Horizontal) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(LayoutAxis::Vertical) {}
};

/// Equal cells, row by row.
class GridLayout final : public LayoutGroup {
public:
    Vector2 cellSize{100, 100}, spacing;
    /// 0 for as many as fit.
    int columns = 0;

    int ColumnCount() const;
    float PreferredSize(LayoutAxis axis) override;
    void Arrange(LayoutAxis axis) override;

    FIELDS(GridLayout, LayoutGroup, cellSize, spacing, columns)
};

}  // namespace Morvaine::inline Engine
