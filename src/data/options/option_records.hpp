#pragma once

#include <string>

#include "engine/content/fields.hpp"

// The player's options, one record of each kind in the global save file under its type's name. A reader that finds
// none makes the default and saves it at once.

namespace Morvaine::UI {

struct AudioOptionsData {
    /// On the sliders' scale of 0 to 10.
    float masterVolume = 10, musicVolume = 10, sfxVolume = 10;

    FIELDS(AudioOptionsData, void, masterVolume, musicVolume, sfxVolume)
};

struct VideoOptionsData {
    /// Pixels; the screen's own size when the record is first made.
    int resolutionWidth = 0, resolutionHeight = 0;
    bool fullScreen = true;
    /// 0 off, 1 on.
    int vSync = 1;

    FIELDS(VideoOptionsData, void, resolutionWidth, resolutionHeight, fullScreen, vSync)
};

struct GameplayOptionsData {
    /// Attacking with up held throws the sub-weapon.
    bool subWeaponCombo = true;
    bool damagePopup = true, screenShake = true, gamepadVibration = true;

    FIELDS(GameplayOptionsData, void, subWeaponCombo, damagePopup, screenShake, gamepadVibration)
};

struct InputOptionsData {
    /// The rebinding screen's overrides as JSON; empty for none.
    std::string bindingOverrides;

    FIELDS(InputOptionsData, void, bindingOverrides)
};

/// The layout of the touch controls.
struct ControlOptionsData {
    struct ButtonSettings {
        /// World units from the control's authored place.
        float x = 0, y = 0;
        /// Steps of size.
        int size = 0;

        FIELDS(ButtonSettings, void, x, y, size)
    };

    // In the order of the layout editor's list.
    ButtonSettings north, west, east, south, potion1, potion2, rope, sw;
    static constexpr int SlotCount = 8;
    /// Its size is always 0.
    ButtonSettings joystickPosition;
    /// False: a direction pad.
    bool joystick = true;
    /// False: the joystick appears where the thumb lands.
    bool joystickFixed = false;

    /// The record in the global file, or else the default, which is saved at once.
    static ControlOptionsData LoadOrCreate();
    /// The action buttons in the editor's order: north, west, east, south, potion1, potion2, rope, sw.
    ButtonSettings& Slot(int index);
    const ButtonSettings& Slot(int index) const { return const_cast<ControlOptionsData*>(this)->Slot(index); }

    FIELDS(ControlOptionsData, void, north, west, east, south, potion1, potion2, rope, sw, joystickPosition, joystick,
           joystickFixed)
};

}  // namespace Morvaine::UI
