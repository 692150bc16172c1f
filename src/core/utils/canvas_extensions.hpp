#pragma once

#include "engine/canvas/rect_transform.hpp"

namespace Morvaine::TransformExtensions {

// These throw NullReferenceError for an object that is not a rectangle of the interface.

/// Bottom-left, top-left, top-right, bottom-right.
std::array<Vector2, 4> GetWorldCorners(const Transform& target);
/// In the world; negative when the rectangle is mirrored.
float GetRealWidth(const Transform& target);
float GetRealHeight(const Transform& target);
/// Never negative.
Vector2 GetRealSize(const Transform& target);

void SetCanvasSize(RectTransform& rect, Vector2 size);
/// An axis on which the rectangle is scaled to nothing keeps its size.
void SetWorldSize(RectTransform& rect, Vector2 size);

}  // namespace Morvaine::TransformExtensions

namespace Morvaine::EngineExtensions {

/// Selects the target at the end of the frame, unless the runner is deactivated first.
void SelectWithDelay(Component& runner, const ComponentSearch& target);
/// Lays out the component's rectangle now, and again at the end of the frame.
void RebuildLayout(Component& component);

}  // namespace Morvaine::EngineExtensions
