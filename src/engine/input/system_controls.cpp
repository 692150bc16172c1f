/*
 * Pairs the engine's control names with SDL's numbers, in one fixed table for each kind of
 * control. The tables are read in both directions: system_input goes from the code in an event to
 * the name of a control on a device, and simulated_input from a name in a script to the code it
 * must send. Both use FindSystemControl, which walks a table and returns its first match. The
 * tables stay apart because their codes overlap: 0 is the south button among pad buttons, but the
 * left stick's x among axes. A lookup must therefore be given the table that suits its code.
 */
#include "engine/input/system_controls.hpp"

#include <SDL.h>

#include "engine/base/strings.hpp"

namespace Morvaine::inline Engine {

// Scancodes name a place on the keyboard, not the letter printed there: "a" is the key to the
// right of Caps Lock, which types q on a French layout. A key without an entry has no name, so
// system_input ignores it and simulated_input refuses it. To add a key, give it an entry here and
// a control of the same name on the keyboard device, because SetButton finds the control by this
// name.
std::span<const SystemControl> SystemKeys() {
    // Static, because the returned span only points at the array; an ordinary local would be gone
    // by the time the caller reads it. The names are literals, so their views last as long as the
    // program.
    static constexpr SystemControl list[] = {{"a", SDL_SCANCODE_A},
                                             {"b", SDL_SCANCODE_B},
                                             {"c", SDL_SCANCODE_C},
                                             {"d", SDL_SCANCODE_D},
                                             {"e", SDL_SCANCODE_E},
                                             {"f", SDL_SCANCODE_F},
                                             {"g", SDL_SCANCODE_G},
                                             {"h", SDL_SCANCODE_H},
                                             {"i", SDL_SCANCODE_I},
                                             {"j", SDL_SCANCODE_J},
                                             {"k", SDL_SCANCODE_K},
                                             {"l", SDL_SCANCODE_L},
                                             {"m", SDL_SCANCODE_M},
                                             {"n", SDL_SCANCODE_N},
                                             {"o", SDL_SCANCODE_O},
                                             {"p", SDL_SCANCODE_P},
                                             {"q", SDL_SCANCODE_Q},
                                             {"r", SDL_SCANCODE_R},
                                             {"s", SDL_SCANCODE_S},
                                             {"t", SDL_SCANCODE_T},
                                             {"u", SDL_SCANCODE_U},
                                             {"v", SDL_SCANCODE_V},
                                             {"w", SDL_SCANCODE_W},
                                             {"x", SDL_SCANCODE_X},
                                             {"y", SDL_SCANCODE_Y},
                                             {"z", SDL_SCANCODE_Z},
                                             {"1", SDL_SCANCODE_1},
                                             {"2", SDL_SCANCODE_2},
                                             {"3", SDL_SCANCODE_3},
                                             {"4", SDL_SCANCODE_4},
                                             {"5", SDL_SCANCODE_5},
                                             {"6", SDL_SCANCODE_6},
                                             {"7", SDL_SCANCODE_7},
                                             {"8", SDL_SCANCODE_8},
                                             {"9", SDL_SCANCODE_9},
                                             {"0", SDL_SCANCODE_0},
                                             {"f1", SDL_SCANCODE_F1},
                                             {"f2", SDL_SCANCODE_F2},
                                             {"f3", SDL_SCANCODE_F3},
                                             {"f4", SDL_SCANCODE_F4},
                                             {"f5", SDL_SCANCODE_F5},
                                             {"f6", SDL_SCANCODE_F6},
                                             {"f7", SDL_SCANCODE_F7},
                                             {"f8", SDL_SCANCODE_F8},
                                             {"f9", SDL_SCANCODE_F9},
                                             {"f10", SDL_SCANCODE_F10},
                                             {"f11", SDL_SCANCODE_F11},
                                             {"f12", SDL_SCANCODE_F12},
                                             {"space", SDL_SCANCODE_SPACE},
                                             {"enter", SDL_SCANCODE_RETURN},
                                             {"escape", SDL_SCANCODE_ESCAPE},
                                             {"tab", SDL_SCANCODE_TAB},
                                             {"backspace", SDL_SCANCODE_BACKSPACE},
                                             {"upArrow", SDL_SCANCODE_UP},
                                             {"downArrow", SDL_SCANCODE_DOWN},
                                             {"leftArrow", SDL_SCANCODE_LEFT},
                                             {"rightArrow", SDL_SCANCODE_RIGHT},
                                             {"leftShift", SDL_SCANCODE_LSHIFT},
                                             {"rightShift", SDL_SCANCODE_RSHIFT},
                                             {"leftCtrl", SDL_SCANCODE_LCTRL},
                                             {"rightCtrl", SDL_SCANCODE_RCTRL},
                                             {"leftAlt", SDL_SCANCODE_LALT},
                                             {"rightAlt", SDL_SCANCODE_RALT},
                                             {"capsLock", SDL_SCANCODE_CAPSLOCK},
                                             {"insert", SDL_SCANCODE_INSERT},
                                             {"delete", SDL_SCANCODE_DELETE},
                                             {"home", SDL_SCANCODE_HOME},
                                             {"end", SDL_SCANCODE_END},
                                             {"pageUp", SDL_SCANCODE_PAGEUP},
                                             {"pageDown", SDL_SCANCODE_PAGEDOWN},
                                             {"minus", SDL_SCANCODE_MINUS},
                                             {"equals", SDL_SCANCODE_EQUALS},
                                             {"comma", SDL_SCANCODE_COMMA},
                                             {"period", SDL_SCANCODE_PERIOD},
                                             {"slash", SDL_SCANCODE_SLASH},
                                             {"backslash", SDL_SCANCODE_BACKSLASH},
                                             {"semicolon", SDL_SCANCODE_SEMICOLON},
                                             {"quote", SDL_SCANCODE_APOSTROPHE},
                                             {"backquote", SDL_SCANCODE_GRAVE},
                                             {"leftBracket", SDL_SCANCODE_LEFTBRACKET},
                                             {"rightBracket", SDL_SCANCODE_RIGHTBRACKET},
                                             {"numpadEnter", SDL_SCANCODE_KP_ENTER},
                                             {"numpad0", SDL_SCANCODE_KP_0},
                                             {"numpad1", SDL_SCANCODE_KP_1},
                                             {"numpad2", SDL_SCANCODE_KP_2},
                                             {"numpad3", SDL_SCANCODE_KP_3},
                                             {"numpad4", SDL_SCANCODE_KP_4},
                                             {"numpad5", SDL_SCANCODE_KP_5},
                                             {"numpad6", SDL_SCANCODE_KP_6},
                                             {"numpad7", SDL_SCANCODE_KP_7},
                                             {"numpad8", SDL_SCANCODE_KP_8},
                                             {"numpad9", SDL_SCANCODE_KP_9}};
    // The span takes its length from the array, so a new entry needs no count changed elsewhere.
    return list;
}

// The two side buttons, X1 and X2 to SDL, are called back and forward. SDL counts mouse buttons
// from 1, so the 0 that OnMouse is given for a plain movement fits no entry and changes no button.
std::span<const SystemControl> SystemMouseButtons() {
    static constexpr SystemControl list[] = {{"leftButton", SDL_BUTTON_LEFT},
                                             {"rightButton", SDL_BUTTON_RIGHT},
                                             {"middleButton", SDL_BUTTON_MIDDLE},
                                             {"backButton", SDL_BUTTON_X1},
                                             {"forwardButton", SDL_BUTTON_X2}};
    return list;
}

// The face buttons are named by where they sit, since their labels differ between makers: SDL's A
// is the lower one, which is the cross on a DualShock. Buttons without an entry, such as the guide
// button, are ignored when they are pressed.
std::span<const SystemControl> SystemPadButtons() {
    // A name may hold a slash, as "dpad/up" does, where a control belongs to a larger one. It must
    // be written here exactly as the device's Find expects it, but without the "pad/" that scripts
    // put in front.
    static constexpr SystemControl list[] = {{"buttonSouth", SDL_CONTROLLER_BUTTON_A},
                                             {"buttonEast", SDL_CONTROLLER_BUTTON_B},
                                             {"buttonWest", SDL_CONTROLLER_BUTTON_X},
                                             {"buttonNorth", SDL_CONTROLLER_BUTTON_Y},
                                             {"select", SDL_CONTROLLER_BUTTON_BACK},
                                             {"start", SDL_CONTROLLER_BUTTON_START},
                                             {"leftStickPress", SDL_CONTROLLER_BUTTON_LEFTSTICK},
                                             {"rightStickPress", SDL_CONTROLLER_BUTTON_RIGHTSTICK},
                                             {"leftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
                                             {"rightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
                                             {"dpad/up", SDL_CONTROLLER_BUTTON_DPAD_UP},
                                             {"dpad/down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
                                             {"dpad/left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                                             {"dpad/right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
                                             {"touchpadButton", SDL_CONTROLLER_BUTTON_TOUCHPAD}};
    return list;
}

// These codes are axes, not buttons, though a trigger is heard as a button with an amount. OnAxis
// passes the axis value on to the button, and SetPadControl searches this table before the
// buttons, so a name that stood in both would act as a trigger.
std::span<const SystemControl> SystemPadTriggers() {
    static constexpr SystemControl list[] = {{"leftTrigger", SDL_CONTROLLER_AXIS_TRIGGERLEFT},
                                             {"rightTrigger", SDL_CONTROLLER_AXIS_TRIGGERRIGHT}};
    return list;
}

// One entry covers two axes, which works because SDL numbers each stick's y right after its x: the
// left stick has 0 and 1, the right one 2 and 3. An event for axis 3 thus belongs to "rightStick",
// as 2 + 1. OnAxis and MoveStick both count on this.
std::span<const SystemControl> SystemPadSticks() {
    static constexpr SystemControl list[] = {{"leftStick", SDL_CONTROLLER_AXIS_LEFTX},
                                             {"rightStick", SDL_CONTROLLER_AXIS_RIGHTX}};
    return list;
}

// The result points into the list's own storage. For the tables above it stays valid for good, so
// callers may keep it; for a list built elsewhere it lasts only as long as that list.
const SystemControl* FindSystemControl(std::span<const SystemControl> list, int code) {
    for (const SystemControl& control : list) {
        if (control.code == code) return &control;
    }
    // An unknown code is an ordinary case, as systems report more keys and buttons than the tables
    // name. SetButton accepts the null and does nothing.
    return nullptr;
}

// Case does not matter, so "LeftShift" finds "leftShift", but the whole name must fit: "pad/start"
// does not find "start", and the caller has to cut the prefix off first. Two names that differ
// only in case would hide the later one.
const SystemControl* FindSystemControl(std::span<const SystemControl> list, std::string_view name) {
    for (const SystemControl& control : list) {
        if (EqualsIgnoringCase(control.name, name)) return &control;
    }
    // Left to the caller to judge: Code throws, while SetPadControl takes a null from the triggers
    // as a sign to try the buttons.
    return nullptr;
}

}  // namespace Morvaine::inline Engine
