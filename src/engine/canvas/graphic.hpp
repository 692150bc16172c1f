#pragma once

#include "engine/canvas/rect_transform.hpp"
#include "engine/render/material.hpp"

namespace Morvaine::inline Engine {

class DrawList;

/// Something that a canvas draws in a rectangle. Several on one object are drawn in their order.
class Graphic : public CanvasElement {
public:
    Color color = Color::White;
    Ref<Material> material;
    /// Keeps the pointer from what lies behind it. A control hears the pointer without this.
    bool raycastTarget = false;
    /// Multiplies the colour; the control that it belongs to sets it.
    Color stateTint = Color::White;

    /// The list already carries the matrix, the material and every tint but `color`.
    virtual void Draw(DrawList& list, Rect area) = 0;

    FIELDS(Graphic, Component, color, material, raycastTarget)
};

}  // namespace Morvaine::inline Engine
