#pragma once

#include "data/options/option_records.hpp"
#include "engine/text/localization.hpp"
#include "ui/screens/screen.hpp"
#include "ui/widgets/navigator.hpp"

namespace Morvaine {
class MoveableButtonController;
}

namespace Morvaine::UI {

class UISounds;

/// The layout of the touch controls: a joystick or a direction pad, a joystick that stays or follows the thumb, and
/// every button dragged and sized where the player wants it. The layout is kept on every way out of the panel.
class ControlTypeScreen : public Screen {
public:
    /// The eight buttons, north, west, east, south, potion1, potion2, rope, sw.
    Ref<MoveableButtonController> moveableButtonController;
    /// The fixed joystick: every entry takes the joystick's offset, and the first is read back.
    Ref<MoveableButtonController> moveableJoysticController;
    /// [direction pad, joystick] and [movable, fixed].
    Ref<UIElements::Navigator> controlTypeNavigator, joystickTypeNavigator;
    LocalizedString joystickText, dPadText, fixedText, movableText;
    Ref<UISounds> uiSounds;
    /// After the layout has been kept on cancel.
    WiredEvent<> onCloseScreen;

    void OnSetControllerType(int enabled);
    void OnSetJoystickType(int enabled);
    void OnReset();
    void OnCancel();
    void LoadSettings();
    const ControlOptionsData& Data() const { return controlData; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(ControlTypeScreen, Screen, moveableButtonController, moveableJoysticController, controlTypeNavigator,
           joystickTypeNavigator, joystickText, dPadText, fixedText, movableText, uiSounds, onCloseScreen)

private:
    void GiveJoystick(ControlOptionsData::ButtonSettings position);
    /// Reads the layout back and keeps it, once for each opening.
    void Keep();

    ControlOptionsData controlData;
    bool kept = true;
};

}  // namespace Morvaine::UI
