/*
 * Turns named controls and screen positions into SDL input. Keys, mouse, wheel, text and fingers
 * are pushed as events onto SDL's queue, while a pad is a virtual joystick whose axes and buttons
 * are written and then published with SDL_JoystickUpdate. The names are looked up in the tables of
 * system_controls. What must outlast a call, such as the mouse position that a later click
 * carries, is kept in one static Hands.
 */
#include "engine/input/simulated_input.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/base/statics.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/system_controls.hpp"

namespace Morvaine::inline Engine::SimulatedInput {

namespace {

/// The system knows a pad's kind by these.
constexpr Uint16 DualShockVendor = 0x054c, DualShockProduct = 0x09cc;

// What the simulated player is doing between calls. The motors hold what was last asked of the pad
// by a rumble, from 0 to 1.
struct Hands {
    Vector2Int mouse;  // in the window
    std::map<int, Vector2> fingers;
    SDL_Joystick* pad = nullptr;  // the system closes it when it shuts down
    Vector2 motors;
};
Hands hands;
RESET_ON_SHUTDOWN(hands);

// Turns a missing name into an exception, so that a misspelt control in a script fails at once;
// "what" is there for the message.
int Code(std::span<const SystemControl> list, std::string_view name, std::string_view what) {
    if (const SystemControl* control = FindSystemControl(list, name)) return control->code;
    throw std::invalid_argument(fmt::format("there is no {} \"{}\"", what, name));
}

SDL_Joystick* Pad() {
    if (!hands.pad) PlugPad();
    return hands.pad;
}

void SetPadControl(std::string_view name, bool down) {
    // Triggers are looked up first because they are axes, not buttons: pressed is the top of the
    // axis and released the bottom.
    if (const SystemControl* trigger = FindSystemControl(SystemPadTriggers(), name)) {
        SDL_JoystickSetVirtualAxis(Pad(), trigger->code, down ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
    } else {
        const int button = Code(SystemPadButtons(), name, "pad button");
        SDL_JoystickSetVirtualButton(Pad(), button, down);
    }
    SDL_JoystickUpdate();
}

void SetControl(std::string_view control, bool down) {
    // Without a slash, find gives npos, and npos + 1 wraps to 0, so the whole string stays. Only
    // the first slash cuts: "pad/dpad/up" becomes "dpad/up".
    const std::string_view name = control.substr(control.find('/') + 1);
    if (control.starts_with("pad/")) return SetPadControl(name, down);
    SDL_Event event{};
    if (control.starts_with("mouse/")) {
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = Code(SystemMouseButtons(), name, "mouse button");
        event.button.x = hands.mouse.x;
        event.button.y = hands.mouse.y;
    } else {
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = static_cast<SDL_Scancode>(Code(SystemKeys(), control, "key"));
    }
    SDL_PushEvent(&event);
}

void PushFinger(SDL_EventType type, int finger, Vector2 position) {
    // Remembered because FingerUp gets no position and lifts the finger where it was last.
    hands.fingers[finger] = position;
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    // SDL wants fractions of the window with y down: at a height of 600, a y of 150 becomes 1 -
    // 0.25 = 0.75.
    event.tfinger.x = position.x / Screen::Width();
    event.tfinger.y = 1 - position.y / Screen::Height();
    SDL_PushEvent(&event);
}

}  // namespace

void Type(std::string_view text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // One byte stays free for the closing null. Longer text goes out as several events.
    const size_t room = sizeof(event.text.text) - 1;
    for (size_t start = 0, length = 0; start < text.size(); start += length) {
        // With room for 31 bytes and a two-byte character at bytes 30 and 31, the loop below cuts
        // the length from 31 to 30, and the character opens the next part.
        length = std::min(room, text.size() - start);
        // A character's bytes stay together.
        while (start + length < text.size() && (static_cast<unsigned char>(text[start + length]) & 0xc0) == 0x80)
            --length;
        const std::string_view part = text.substr(start, length);
        // The event is reused, so a short last part would otherwise keep the tail of the part
        // before it.
        std::fill(std::begin(event.text.text), std::end(event.text.text), '\0');
        std::copy(part.begin(), part.end(), event.text.text);
        SDL_PushEvent(&event);
    }
}

void Hold(std::string_view control) { SetControl(control, true); }
void Release(std::string_view control) { SetControl(control, false); }

void MoveMouse(Vector2 position) {
    // Window coordinates run downwards, so y is flipped. Later clicks take their position from
    // here.
    hands.mouse = {RoundToInt(position.x), Screen::Height() - RoundToInt(position.y)};
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = hands.mouse.x;
    event.motion.y = hands.mouse.y;
    SDL_PushEvent(&event);
}

void Scroll(float notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = notches;
    SDL_PushEvent(&event);
}

void FingerDown(int finger, Vector2 position) { PushFinger(SDL_FINGERDOWN, finger, position); }
void FingerMove(int finger, Vector2 position) { PushFinger(SDL_FINGERMOTION, finger, position); }
void FingerUp(int finger) { PushFinger(SDL_FINGERUP, finger, hands.fingers[finger]); }

void PlugPad(DeviceKind kind) {
    // There is one simulated pad at a time, so a new one replaces the old.
    UnplugPad();
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    if (kind == DeviceKind::DualShockGamepad) {
        description.vendor_id = DualShockVendor;
        description.product_id = DualShockProduct;
    }
    description.Rumble = [](void*, Uint16 low, Uint16 high) {
        hands.motors = Vector2{static_cast<float>(low), static_cast<float>(high)} / SDL_MAX_UINT16;
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&description);
    // Opened as a controller, so that a press in this same frame is reported as a controller's.
    SDL_GameController* controller = index < 0 ? nullptr : SDL_GameControllerOpen(index);
    if (!controller) throw std::runtime_error(fmt::format("no pad can be plugged in: {}", SDL_GetError()));
    hands.pad = SDL_GameControllerGetJoystick(controller);
    // A trigger at rest sits at the bottom of its axis; left at 0, the middle, it would count as
    // partly pulled.
    for (const SystemControl& trigger : SystemPadTriggers())
        SDL_JoystickSetVirtualAxis(hands.pad, trigger.code, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickUpdate();
}

void UnplugPad() {
    if (!hands.pad) return;
    // The instance id is read while the joystick is still open, since the steps below need it
    // after the handle is given up.
    const SDL_JoystickID id = SDL_JoystickInstanceID(std::exchange(hands.pad, nullptr));
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    // Detaching takes a device index, which can shift as devices come and go, so the index is
    // searched for by the id.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
}

void MoveStick(std::string_view stick, Vector2 value) {
    int axis = Code(SystemPadSticks(), stick, "stick");
    // The x axis is written first and y to the next axis, negated because SDL's y points down.
    // {0.5, 1} gives 16383 and -32767; the clamp keeps the cast within 16 bits.
    for (const float amount : {value.x, -value.y}) {
        SDL_JoystickSetVirtualAxis(Pad(), axis++,
                                   static_cast<Sint16>(Clamp(amount, -1.0f, 1.0f) * SDL_JOYSTICK_AXIS_MAX));
    }
    SDL_JoystickUpdate();
}

Vector2 MotorSpeeds() { return hands.motors; }

}  // namespace Morvaine::inline Engine::SimulatedInput
