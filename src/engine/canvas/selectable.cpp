/*
 * Controls enter a shared list when enabled and leave it when disabled, and automatic navigation
 * searches that list for the cheapest target in the direction of a move. Pointer events only
 * record hover and press; LateUpdate derives the colour of each tint from those, the selection and
 * the interactable flags, and fades towards it. The selection itself lives in EventSystem, so a
 * control asks there whether it holds it.
 */
#include "engine/canvas/selectable.hpp"

#include <algorithm>
#include <utility>

#include "engine/base/live_list.hpp"
#include "engine/base/time.hpp"
#include "engine/canvas/canvas.hpp"

namespace Morvaine::inline Engine {
namespace {

LiveList<Selectable> enabledControls;

/// How far a move would have to go, or nothing when the target does not lie that way. Straying sideways counts for
/// more than going straight on, so that a column is followed before a nearer control beside it.
std::optional<float> MoveCost(const Rect& from, const Rect& to, Vector2 direction) {
    constexpr float SidewaysGapWeight = 4, OffCentreWeight = 0.01f;
    const Vector2 offset = to.Center() - from.Center();
    const Vector2 reach = (from.Size() + to.Size()) / 2;
    const LayoutAxis along = direction.x != 0 ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
    const LayoutAxis across = direction.x != 0 ? LayoutAxis::Vertical : LayoutAxis::Horizontal;

    const float ahead = Dot(offset, direction);
    // The centres must lie further apart than half the larger control, so one that is merely a
    // little offset does not count as ahead, while a slight overlap is still accepted.
    if (ahead <= std::max(Along(from.Size(), along), Along(to.Size(), along)) / 2) return std::nullopt;
    const float aside = std::abs(Along(offset, across));
    const float sidewaysGap = std::max(aside - Along(reach, across), 0.0f);
    // For controls of 100 by 40 and a move down, one whose centre is 60 straight below costs 60 -
    // 40 = 20. Shifted 130 sideways, it has a gap of 30 and costs 20 + 120 + 1.3 = 141.3. The
    // small weight on `aside` decides between targets that both overlap the column.
    return ahead - Along(reach, along) + sidewaysGap * SidewaysGapWeight + aside * OffCentreWeight;
}

Color FadeTowards(Color from, Color to, float step) {
    return {MoveTowards(from.r, to.r, step), MoveTowards(from.g, to.g, step), MoveTowards(from.b, to.b, step),
            MoveTowards(from.a, to.a, step)};
}

}  // namespace

REGISTER(Selectable, &Selectable::Select, &Selectable::SetInteractable);
REGISTER(Button);

void Selectable::Select() { EventSystem::SetSelected(sceneObject); }

bool Selectable::IsSelected() const { return EventSystem::Selected().Get() == sceneObject; }

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at the control's own object, so a group on that object counts as well.
    for (const Transform* node = transform; node; node = node->Parent()) {
        const auto* group = FindEnabled<CanvasGroup>(*node->sceneObject);
        if (group && !group->interactable) return false;
    }
    return true;
}

bool Selectable::IsNavigable() const {
    return IsActiveAndEnabled() && navigation.mode != NavigationMode::None && IsInteractable();
}

void Selectable::OnEnabled() {
    enabledControls.Add(this);
    // The first LateUpdate also jumps to the final colour, so a selection or flag set just after
    // enabling does not show as a fade.
    justEnabled = true;
    FadeTints(1);
}

void Selectable::OnDisabled() {
    enabledControls.Remove(this);
    pointersOver = 0;
    pressed = false;
    if (IsSelected()) EventSystem::SetSelected(nullptr);
}

void Selectable::OnMove(MoveDirection direction) {
    Ref<Selectable> next;
    switch (direction) {
        case MoveDirection::Left: next = FindSelectableOnLeft(); break;
        case MoveDirection::Up: next = FindSelectableOnUp(); break;
        case MoveDirection::Right: next = FindSelectableOnRight(); break;
        case MoveDirection::Down: next = FindSelectableOnDown(); break;
    }
    if (next && next->IsActiveAndEnabled()) next->Select();
}

Ref<Selectable> Selectable::Neighbour(Ref<Selectable> named, Vector2 direction) const {
    if (navigation.mode == NavigationMode::None) return nullptr;
    // Explicit mode returns the named neighbour as it is, even when empty. Automatic mode takes it
    // only while it is navigable and searches otherwise.
    if (navigation.mode == NavigationMode::Explicit || (named && named->IsNavigable())) return named;

    const MenuRoot* menu = GetComponentInParent<MenuRoot>();
    const Rect from = Rectangle().WorldRect();
    Ref<Selectable> best;
    float lowestCost = Infinity;
    enabledControls.ForEach([&](Selectable& other) {
        // Navigation stays within one menu; a control without a menu reaches only others without
        // one.
        if (&other == this || !other.IsNavigable() || other.GetComponentInParent<MenuRoot>().Get() != menu) return;
        const auto cost = MoveCost(from, other.Rectangle().WorldRect(), direction);
        if (!cost || *cost >= lowestCost) return;
        lowestCost = *cost;
        best = &other;
    });
    return best;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed = true;
    if (selectOnPress) Select();
}

void Selectable::LateUpdate() {
    // The exchange comes first so that the flag is cleared whatever the duration, and a duration
    // of zero never reaches the division below.
    const bool atOnce = std::exchange(justEnabled, false) || fadeDuration <= 0;
    // A frame of 0.02 s with a fade of 0.1 s gives a step of 0.2, so a channel going from 0 to 1
    // takes five frames.
    FadeTints(atOnce ? 1 : Time::UnscaledDelta() / fadeDuration);
}

void Selectable::FadeTints(float step) {
    if (tints.empty()) return;
    const bool usable = IsInteractable();
    const auto colorOf = [&](const StateTint& tint) {
        if (!usable) return tint.disabled.value_or(tint.normal);
        // The order sets the precedence: disabled, pressed, selected, hovered, normal. A missing
        // pressed or selected colour falls through to the next case.
        if (pressed && tint.pressed) return *tint.pressed;
        if ((pressed || IsSelected()) && tint.selected) return *tint.selected;
        return pointersOver > 0 ? tint.hovered.value_or(tint.normal) : tint.normal;
    };
    for (const StateTint& tint : tints) {
        if (tint.graphic) tint.graphic->stateTint = FadeTowards(tint.graphic->stateTint, colorOf(tint), step);
    }
}

void Button::OnSubmit() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace Morvaine::inline Engine
