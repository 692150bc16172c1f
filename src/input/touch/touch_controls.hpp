#pragma once

#include "engine/scene/component.hpp"
#include "input/input_manager.hpp"

namespace Morvaine::inline Engine {
class Canvas;
class RectTransform;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

/// Shows the joystick or the pad of direction buttons, as the player has chosen, and the touch controls only while
/// the device in use is a touch screen, a keyboard or a mouse.
class ToogleInput : public Component {
public:
    Ref<SceneObject> joystic, buttons;
    /// Shown for every family but Mobile.
    Ref<SceneObject> controller;
    /// Shown only for Mobile.
    std::vector<Ref<SceneObject>> touch;

    /// The joystick (true) or the direction buttons.
    void Toogle(bool isJoystick);
    void OnChangedDevice(DeviceController device);

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDestroyed() override;

    FIELDS(ToogleInput, Component, joystic, buttons, controller, touch)

private:
    void Refresh();
};

/// One part of an on-screen control that the saved layout moves, and perhaps grows.
class MoveableButtonPlayer : public Component {
public:
    bool shouldResize = false;

    /// Takes the part's place and size as the ones that offsets and steps count from.
    void SetUp();
    /// An offset in canvas units from the recorded place, and a size step: 0, or 20 or 40 units larger.
    void SetPosition(Vector3 offset, int targetSize);
    void AplySize(int currentSize);

    Vector3 offset;

    FIELDS(MoveableButtonPlayer, Component, shouldResize)

private:
    Ref<RectTransform> target;
    Vector3 origin;
    Vector2 size;
};

/// Puts the on-screen controls where the player has arranged them, and again whenever the arrangement changes.
class MoveableButtonPlayerController : public Component {
public:
    /// The four parts of one action button.
    struct MoveableButtonPlayerData {
        Ref<MoveableButtonPlayer> back, push, action, icon;

        FIELDS(MoveableButtonPlayerData, void, back, push, action, icon)
    };

    /// By slot: north, west, east, south, potion1, potion2, rope, sw.
    std::vector<MoveableButtonPlayerData> btns;
    std::vector<Ref<MoveableButtonPlayer>> joystics;

    void Prepare();
    void OnPositionChanged(int index, Vector2 offset, int size);
    void OnPositionChangedJoystick(Vector2 offset);

    void OnStarted() override;
    void OnDestroyed() override;

    FIELDS(MoveableButtonPlayerController, Component, btns, joystics)

private:
    Routine SetUpAfterLayout();
    bool recorded = false;
};

/// Scales the interface by the screen's width on screens squarer than 16:9 and by its height on longer ones, so that
/// the controls in the corners keep their size and stay clear of each other.
class CanvasFixer : public Component {
public:
    static constexpr float ratio = 0.5625f;
    Ref<Canvas> scaler;

    void FixPosition();

    void OnCreated() override;
    void Update() override { FixPosition(); }

    FIELDS(CanvasFixer, Component, scaler)
};

}  // namespace Morvaine
