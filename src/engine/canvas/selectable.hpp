#pragma once

#include <algorithm>

#include "engine/canvas/event_system.hpp"
#include "engine/canvas/graphic.hpp"

namespace Morvaine::inline Engine {

class Selectable;

enum class NavigationMode { None, Automatic, Explicit };

/// Where a navigation key leads from a control. A neighbour that is named holds in automatic mode too.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> up, down, left, right;

    FIELDS(Navigation, void, mode, up, down, left, right)
};

/// How one graphic of a control is tinted in each state. Without its own colour, pressed looks selected and the
/// others look normal.
struct StateTint {
    Ref<Graphic> graphic;
    Color normal = Color::White;
    std::optional<Color> hovered, selected, pressed, disabled;

    FIELDS(StateTint, void, graphic, normal, hovered, selected, pressed, disabled)
};

/// A control that can hold the selection. A subclass that overrides one of its callbacks must call it.
class Selectable : public CanvasElement, public ISelectionHandler, public IPointerHandler {
public:
    bool interactable = true;
    Navigation navigation;
    /// False for a button that acts on what is selected, and so must leave the selection where it is.
    bool selectOnPress = true;
    std::vector<StateTint> tints;
    /// In real seconds.
    float fadeDuration = 0.1f;

    void Select();
    bool IsSelected() const;
    /// Its own flag and those of the groups above it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    /// Whether a navigation key may lead to it.
    bool IsNavigable() const;

    /// A move calls one of these once, and selects what it returns.
    virtual Ref<Selectable> FindSelectableOnLeft() { return Neighbour(navigation.left, {-1, 0}); }
    virtual Ref<Selectable> FindSelectableOnRight() { return Neighbour(navigation.right, {1, 0}); }
    virtual Ref<Selectable> FindSelectableOnUp() { return Neighbour(navigation.up, {0, 1}); }
    virtual Ref<Selectable> FindSelectableOnDown() { return Neighbour(navigation.down, {0, -1}); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMove(MoveDirection direction) override;
    void OnPointerEnter(const PointerEvent&) override { ++pointersOver; }
    void OnPointerExit(const PointerEvent&) override { pointersOver = std::max(pointersOver - 1, 0); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { pressed = false; }

    FIELDS(Selectable, Component, interactable, navigation, selectOnPress, tints, fadeDuration)

private:
    void LateUpdate() override;
    Ref<Selectable> Neighbour(Ref<Selectable> named, Vector2 direction) const;
    void FadeTints(float step);

    int pointersOver = 0;
    bool pressed = false, justEnabled = false;
};

class Button : public Selectable {
public:
    /// Raised by a click, a tap, or a submit while it is selected.
    WiredEvent<> onClick;

    void OnSubmit() override;
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }

    FIELDS(Button, Selectable, onClick)
};

}  // namespace Morvaine::inline Engine
