#pragma once

#include <array>

#include "engine/scene/scene_object.hpp"

namespace Morvaine::inline Engine {

enum class LayoutAxis { Horizontal, Vertical };
inline float& Along(Vector2& v, LayoutAxis axis) { return axis == LayoutAxis::Horizontal ? v.x : v.y; }
inline float Along(const Vector2& v, LayoutAxis axis) { return axis == LayoutAxis::Horizontal ? v.x : v.y; }

/// What two rectangles share; it has no area when they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);

/// A rectangle of the interface, anchored in the nearest one above it; its object's position is its pivot. Moving the
/// object moves the rectangle for good. On a screen canvas, world coordinates are screen pixels with y up.
///
/// Content calls it "Rect" and gives, for each axis, distances from the parent's edges and a size:
///     {"left": 20, "top": 20, "width": 300, "height": 40}     in a corner
///     {"bottom": 0, "height": 60}                             an axis without a size stretches
///     {"size": [300, 40], "y": -100}                          a size alone is centred, moved by x and y
///     {"margin": 8, "left": "50%+4"}                          a distance may be a share of the parent
///     {"top": 0, "height": "fit"}                             as large as its text or its layout
/// The pivot is on the anchored edge, else in the middle, unless "pivot" says otherwise.
class RectTransform final : public Component {
public:
    /// Shares of the parent's rectangle.
    Vector2 anchorMin{0, 0}, anchorMax{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    /// Of the pivot, from its place between the anchors.
    Vector2 anchoredPosition;
    /// How much larger it is than the space between the anchors.
    Vector2 sizeDelta;
    /// Moves it from wherever its anchors or a layout put it: the field to animate.
    Vector2 shift;
    bool fitWidth = false, fitHeight = false;
    /// In a row or a column: its share of the room that the others leave.
    float grow = 0;
    /// Keeps its anchors although its parent has a layout.
    bool ignoreLayout = false;

    /// The object's rectangle. One that has none is given one that fills its parent.
    static RectTransform& Of(const ComponentSearch& object);

    /// In its own coordinates, with the pivot at the origin.
    Rect LocalRect();
    Vector2 Size() { return LocalRect().Size(); }
    /// Keeps the anchors and the pivot.
    void SetSize(Vector2 value);
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> WorldCorners();
    /// The upright rectangle around those corners.
    Rect WorldRect();
    Vector2 WorldToLocal(Vector2 point);

    /// Fits and arranges it and all below it now, which otherwise happens once a frame, before drawing.
    void RebuildLayout();

    void OnEnabled() override { Refresh(); }
    void Read(const Reader& reader);

    FIELDS(RectTransform, Component, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, shift, fitWidth,
           fitHeight, grow, ignoreLayout)

    // For layouts and for the canvas.

    bool Stretches(LayoutAxis axis) const { return Along(anchorMin, axis) != Along(anchorMax, axis); }
    /// Its own size where it has one, else that of its content. A height is right once the widths are settled.
    float PreferredSize(LayoutAxis axis);
    /// Puts it so far from the parent's left or top edge, whatever its anchors say.
    void SetCell(LayoutAxis axis, float offset, float length);
    /// LocalRect as it was last worked out.
    Rect PlacedRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

private:
    bool Fits(LayoutAxis axis) const { return axis == LayoutAxis::Horizontal ? fitWidth : fitHeight; }
    /// Null for the root of a canvas.
    RectTransform* Parent() const;
    float ContentSize(LayoutAxis axis);
    void Refresh();
    void Place(const RectTransform* parent);
    void Arrange(const RectTransform* parent, LayoutAxis axis);
    void ArrangeChildren(const Transform& node, LayoutAxis axis);
    void ReadAxis(const Reader& reader, LayoutAxis axis);

    Vector2 size, contentSize;
    bool inCell = false;
    Vector2 cellOffset, cellSize;
    /// Where it last put its object, and under which parent: a difference is a move made from outside.
    Vector2 placedAt;
    ObjectId placedUnder;
};

/// What a rectangle that fits its content measures.
class IMeasurable {
public:
    virtual float PreferredSize(LayoutAxis axis) = 0;

protected:
    ~IMeasurable() = default;
};

/// A component that works on its object's rectangle.
class CanvasElement : public Component {
public:
    RectTransform& Rectangle() const;
    void OnCreated() override { Rectangle(); }

private:
    mutable Ref<RectTransform> rectangle;
};

/// True for an object with a canvas of its own, which the canvas above it leaves alone.
bool IsCanvasRoot(const SceneObject& object);

/// The first enabled component of a class or interface on an object.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (Component* component : object.Components()) {
        if (!component->IsEnabled() || !component->IsAlive()) continue;
        if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
}

}  // namespace Morvaine::inline Engine
