#pragma once

#include <string>

#include "engine/content/fields.hpp"

// The records of the global file that the input settings keep.

namespace Morvaine::UI {

/// The on-screen controls as the player has arranged them: each control's offset from where the interface puts it,
/// in canvas units, and its size step.
struct ControlOptionsData {
    struct ButtonSettings {
        float x = 0, y = 0;
        /// 0, 1 or 2: 20 canvas units wider and taller at each step.
        int size = 0;

        FIELDS(ButtonSettings, void, x, y, size)
    };

    ButtonSettings north, west, east, south, potion1, potion2, rope, sw, joystickPosition;
    /// The joystick, or else the pad of four direction buttons.
    bool joystick = true;
    /// The joystick's base stays put, or else it comes to the finger.
    bool joystickFixed = false;

    static constexpr int SlotCount = 8;
    /// The action buttons by slot: north, west, east, south, potion1, potion2, rope, sw.
    ButtonSettings& Slot(int index);
    const ButtonSettings& Slot(int index) const { return const_cast<ControlOptionsData*>(this)->Slot(index); }

    FIELDS(ControlOptionsData, void, north, west, east, south, potion1, potion2, rope, sw, joystickPosition, joystick,
           joystickFixed)
};

/// The binding overrides, as the rebinding screen writes them; empty for none.
struct InputOptionsData {
    std::string bindingOverrides;

    FIELDS(InputOptionsData, void, bindingOverrides)
};

}  // namespace Morvaine::UI
