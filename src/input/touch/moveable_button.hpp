#pragma once

#include "engine/canvas/handlers.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/content/wired_event.hpp"

namespace Morvaine::inline Engine {
class Button;
class Image;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

class MoveableButtonController;

/// A touch control on the layout screen: a finger drags it, and two small buttons step its size while it is
/// selected. A drag that would take it out of the valid zone, or onto another button, is refused.
class MoveableButton : public CanvasElement, public IPointerHandler, public IDragHandler {
public:
    /// Shown while selected.
    Ref<Image> push;
    /// Holds the two size buttons, shown while selected.
    Ref<SceneObject> size;
    /// They call SizeIncrease and SizeDecrease.
    Ref<Button> sizeUp, sizeDown;
    /// What is tested against the zone and the other buttons, and what the size steps grow.
    Ref<RectTransform> safeArea;
    bool isJoystick = false;
    /// After every step of a drag, with where the button now is.
    WiredEvent<Vector3> OnPositionChanged;

    struct ButtonSettings {
        /// In canvas units, from the recorded place.
        Vector2 pos;
        int size = 0;

        FIELDS(ButtonSettings, void, pos, size)
    };

    int currentSize = 0;

    void SetUp(MoveableButtonController* controller);
    ButtonSettings GetSettings() const;
    void SetSettings(const ButtonSettings& setting);
    void ClearState();
    void SizeIncrease();
    void SizeDecrease();
    void AplySize();
    void UpdatePosition(Vector3 pos) { transform->SetPosition(pos); }

    void OnCreated() override;
    void OnEnabled() override { ClearState(); }
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

    FIELDS(MoveableButton, Component, push, size, sizeUp, sizeDown, safeArea, isJoystick, OnPositionChanged)

private:
    bool PlaceIsValid();

    Vector2 m_PointerDownPos;
    bool inside = false;
    Ref<MoveableButtonController> _controller;
    Vector3 origin;
    Vector2 originSize;
    Vector3 pointerOffset;
};

/// The buttons of one layout, and the zone that they must stay in.
class MoveableButtonController : public Component {
public:
    using ButtonSettings = MoveableButton::ButtonSettings;
    static constexpr float RootOfTwo = 1.4142135f;

    Ref<RectTransform> m_validZone;
    /// In the order of the saved slots.
    std::vector<Ref<MoveableButton>> btns;
    float r_min_x = 0, r_min_y = 0, r_max_x = 0, r_max_y = 0;
    bool isSetup = false;

    /// Each button's offset from its recorded place, and its size step.
    std::vector<ButtonSettings> GetPositions() const;
    /// Records the buttons first, the first time: the places they have now become those that offsets count from.
    void AplyPositions(const std::vector<ButtonSettings>& settings);
    void EnableButtons();
    void DisableButtons();

    void SetUp();
    /// Records the buttons once the interface has been laid out, unless AplyPositions has already.
    void OnStarted() override { StartRoutine(SetUpAfterLayout()); }
    /// Hides the selection of every button but this one.
    void Selected(const MoveableButton* another);
    /// Strictly inside the zone: the joystick may not touch its edges.
    bool RectContainsAnotherSquare(RectTransform& another);
    /// Inside the zone, edges included.
    bool RectContainsAnother(RectTransform& another);
    bool RectIsOverlapingOthers(const MoveableButton& another) const;

    FIELDS(MoveableButtonController, Component, m_validZone, btns)

private:
    Routine SetUpAfterLayout();
};

}  // namespace Morvaine
