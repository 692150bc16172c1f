#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {

/// An orthographic view of the world, centred on its object. Screen points are pixels from the bottom-left corner.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 2.8125f;
    Color backgroundColor = Color::Black;
    LayerMask cullingMask = LayerMask::Everything();

    /// The one that draws: the last that was enabled. Null without any.
    static Ref<Camera> Main();

    float Aspect() const;
    /// The part of the world that it sees.
    Rect View() const;
    Affine WorldToScreen() const;
    Vector2 WorldToScreenPoint(Vector2 point) const { return WorldToScreen().Point(point); }
    Vector2 ScreenToWorldPoint(Vector2 point) const { return WorldToScreen().Inverse().Point(point); }
    /// (0, 0) at the bottom-left of the view and (1, 1) at its top-right.
    Vector2 WorldToViewportPoint(Vector2 point) const;

    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(Camera, Component, orthographicSize, backgroundColor, cullingMask)
};

}  // namespace Morvaine::inline Engine
