/*
 * Each movement of the content, whether by drag, wheel, fling or script, goes through MoveContent,
 * which clamps the offset against the viewport's edges. OnDrag moves the content at once and sums
 * up the deltas; LateUpdate turns that sum into a velocity, carries the fling on after release,
 * and then places the thumb.
 */
#include "engine/canvas/scroll_view.hpp"

#include <algorithm>

#include "engine/base/time.hpp"

namespace Morvaine::inline Engine {

REGISTER(ScrollView, &ScrollView::ScrollToTop);

Rect ScrollView::View() const { return (viewport ? *viewport : Rectangle()).WorldRect(); }

void ScrollView::MoveContent(Vector2 offset) {
    const Rect view = View(), page = content->WorldRect();
    const Vector2 hidden{std::max(page.width - view.width, 0.0f), std::max(page.height - view.height, 0.0f)};
    // World y points up, so the content rests with its top on the viewport's top, and scrolling
    // down raises it by up to `hidden.y`. If it has sunk 30 units below the top, even a zero
    // offset is clamped to 30 and brings it back.
    const Vector2 toRest{view.x - page.x, view.Max().y - page.Max().y};
    const Vector2 allowed{horizontal ? Clamp(offset.x, toRest.x - hidden.x, toRest.x) : 0,
                          vertical ? Clamp(offset.y, toRest.y, toRest.y + hidden.y) : 0};

    constexpr float Negligible = 0.01f;
    if (allowed.Length() > Negligible) content->transform->SetPosition(content->transform->Position() + allowed);
}

void ScrollView::ScrollToTop() {
    velocity = {};
    MoveContent({0, -Infinity});
}

void ScrollView::OnDisabled() {
    velocity = draggedThisFrame = {};
    dragging = false;
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    dragging = true;
    draggedThisFrame += pointer.delta;
    MoveContent(pointer.delta);
}

void ScrollView::OnScroll(float notches) {
    velocity = {};
    MoveContent({0, -notches * wheelStep * transform->LossyScale().y});
}

void ScrollView::LateUpdate() {
    // The speed of a fling is that of the last few frames; below a crawl it is over.
    constexpr float SpeedSmoothing = 0.5f, CrawlSpeed = 10;
    const float seconds = Time::UnscaledDelta();
    if (dragging) {
        if (seconds > 0) velocity = Lerp(velocity, draggedThisFrame / seconds, SpeedSmoothing);
    } else {
        // Raising `inertia` to the elapsed seconds makes the decay independent of the frame rate:
        // 0.02 leaves 2% after one second and about 14% after half.
        velocity = velocity.Length() > CrawlSpeed ? velocity * std::pow(inertia, seconds) : Vector2{};
    }
    draggedThisFrame = {};
    // OnDrag has already moved the content, so a drag passes zero here, which still enforces the
    // edges.
    MoveContent(dragging ? Vector2{} : velocity * seconds);
    if (thumb) PlaceThumb();
}

void ScrollView::PlaceThumb() {
    const Rect view = View(), page = content->WorldRect();
    thumb->sceneObject->SetActive(page.height > view.height + 1);
    // With a page from 0 to 400 and a view from 300 to 400, the thumb spans 0.75 to 1.
    thumb->anchorMin.y = InverseLerp(page.y, page.Max().y, view.y);
    thumb->anchorMax.y = InverseLerp(page.y, page.Max().y, view.Max().y);
}

}  // namespace Morvaine::inline Engine
