/*
 * Measures and resizes interface rectangles through their world corners, and puts off selection
 * and layout work with routines that a component runs. The size functions rest on Diagonal, and so
 * on the check in GetWorldCorners.
 */
#include "core/utils/canvas_extensions.hpp"

#include <fmt/core.h>

#include "engine/base/errors.hpp"
#include "engine/canvas/event_system.hpp"

namespace Morvaine {
namespace {

// From bottom-left to top-right, which is width and height only while the rectangle is not
// rotated. A 4 by 2 one turned a quarter counter-clockwise gives (-2, 4).
Vector2 Diagonal(const Transform& target) {
    const auto corners = TransformExtensions::GetWorldCorners(target);
    return corners[2] - corners[0];
}

Routine SelectAtEndOfFrame(Ref<SceneObject> target) {
    co_await EndOfFrame();
    EventSystem::SetSelected(target);
}

Routine RebuildTwice(Ref<RectTransform> rect) {
    rect->RebuildLayout();
    co_await EndOfFrame();
    // The second pass takes in changes made to the contents during the rest of the frame.
    rect->RebuildLayout();
}

}  // namespace

std::array<Vector2, 4> TransformExtensions::GetWorldCorners(const Transform& target) {
    const auto rect = target.GetComponent<RectTransform>();
    if (!rect) throw NullReferenceError(fmt::format("{} couldn't be converted to Rect Transform.", target.Name()));
    return rect->WorldCorners();
}

float TransformExtensions::GetRealWidth(const Transform& target) { return Diagonal(target).x; }

float TransformExtensions::GetRealHeight(const Transform& target) { return Diagonal(target).y; }

Vector2 TransformExtensions::GetRealSize(const Transform& target) {
    const Vector2 diagonal = Diagonal(target);
    return {std::abs(diagonal.x), std::abs(diagonal.y)};
}

void TransformExtensions::SetCanvasSize(RectTransform& rect, Vector2 size) { rect.SetSize(size); }

void TransformExtensions::SetWorldSize(RectTransform& rect, Vector2 size) {
    const Vector2 real = GetRealSize(*rect.transform);
    // Scales the local size by wanted over real: 100 units that measure 2 in the world become 150
    // for a wanted 3. The factor 1 avoids a division by zero.
    rect.SetSize(rect.Size() * Vector2{real.x > 0 ? size.x / real.x : 1, real.y > 0 ? size.y / real.y : 1});
}

void EngineExtensions::SelectWithDelay(Component& runner, const ComponentSearch& target) {
    runner.StartRoutine(SelectAtEndOfFrame(target.sceneObject));
}

void EngineExtensions::RebuildLayout(Component& component) {
    component.StartRoutine(RebuildTwice(&RectTransform::Of(component)));
}

}  // namespace Morvaine
