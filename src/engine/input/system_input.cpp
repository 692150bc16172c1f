/*
 * Carries SDL's events to Devices. Poll pumps SDL and empties its queue, and Handle sends each
 * event to the function for its kind, which finds the control by its code and sets it, or reports
 * a pointer change. The static State links SDL's ids to devices, pads and fingers. Open must come
 * before Poll and LiftPointers, since both use the mouse without a check.
 */
#include "engine/input/system_input.hpp"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/base/log.hpp"
#include "engine/host/application.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/system_controls.hpp"

namespace Morvaine::inline Engine::SystemInput {

namespace {

using Phase = PointerChange::Phase;

/// The longest that the system lets a motor run on one order.
constexpr Uint32 RumbleMilliseconds = 0xFFFF;
// The finger that the mouse plays when the touch option is on.
constexpr SDL_FingerID MouseFinger = -1;

// An axis event brings one axis, but a stick needs both, so the last value of each is kept.
struct Pad {
    SDL_GameController* controller;
    InputDevice* device;
    float axes[SDL_CONTROLLER_AXIS_MAX] = {};
};

struct Finger {
    int id;
    Vector2 position;
};

// The devices belong to the Devices list, so these pointers do not own them; the controllers are
// closed here.
struct State {
    InputDevice *keyboard = nullptr, *mouse = nullptr, *touchscreen = nullptr;
    std::map<SDL_JoystickID, Pad> pads;
    std::map<SDL_FingerID, Finger> fingers;
};
State state;

// A code without a name, or a name the device lacks, is passed over.
void SetButton(InputDevice& device, const SystemControl* button, float amount) {
    if (InputControl* control = button ? device.Find(button->name) : nullptr) Devices::Set(*control, {amount, 0});
}

// The lowest number not in use: with 0 and 2 down, the next finger gets 1.
int FreeFingerId() {
    int id = 0;
    while (std::ranges::any_of(state.fingers, [id](const auto& finger) { return finger.second.id == id; })) ++id;
    return id;
}

void OnFinger(Phase phase, SDL_FingerID systemId, Vector2 position) {
    // Only a press makes an entry, and a second press of the same finger is dropped. A move or
    // lift without an entry ends below, so in touch mode a mouse that merely hovers is not heard.
    if (phase == Phase::Down && !state.fingers.emplace(systemId, Finger{FreeFingerId(), position}).second) return;
    const auto finger = state.fingers.find(systemId);
    if (finger == state.fingers.end()) return;
    finger->second.position = position;
    Devices::Report({phase, finger->second.id, position});
    // Erased before "press" is worked out, so that lifting the last finger sets it to 0 while
    // others keep it at 1.
    if (phase == Phase::Up) state.fingers.erase(finger);

    if (!state.touchscreen) state.touchscreen = &Devices::Add(DeviceKind::Touchscreen);
    Devices::Set(*state.touchscreen->Find("position"), position);
    Devices::Set(*state.touchscreen->Find("press"), {state.fingers.empty() ? 0.0f : 1.0f, 0});
}

void OnMouse(Phase phase, int button, int x, int y) {
    const Vector2 position = Screen::FromWindowPoint({static_cast<float>(x), static_cast<float>(y)});
    const bool points = phase == Phase::Move || button == SDL_BUTTON_LEFT;
    if (Application::Options().touch) {
        if (points) OnFinger(phase, MouseFinger, position);
        return;
    }
    // Set before the button, so that whoever hears the press already finds the pointer in its
    // place.
    Devices::Set(*state.mouse->Find("position"), position);
    const InputControl& left = *state.mouse->Find("leftButton");
    const bool wasPressed = left.IsPressed();
    SetButton(*state.mouse, FindSystemControl(SystemMouseButtons(), button), phase == Phase::Down);
    // A click that a rebinding has taken leaves the button as it was.
    if (phase == Phase::Move || left.IsPressed() != wasPressed)
        Devices::Report({phase, PointerChange::MouseId, position});
}

void OnWheel(const SDL_MouseWheelEvent& wheel) {
    const Vector2 notches{wheel.preciseX, wheel.preciseY};
    InputControl& scroll = *state.mouse->Find("scroll");
    Devices::Report({Phase::Scroll, PointerChange::MouseId, Devices::PointerPosition(), notches});
    // Several events in one frame add up: two of one notch each give 2. Poll starts again from
    // zero.
    Devices::Set(scroll, scroll.value + notches);
}

void PlugPad(int index) {
    // A run without a window hears only its script, whatever is plugged into the machine.
    if (Application::Options().headless && !SDL_JoystickIsVirtual(index)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    // A pad that is already known is not opened or added a second time.
    SDL_GameController* controller = state.pads.contains(id) ? nullptr : SDL_GameControllerOpen(index);
    if (!controller) return;
    const auto type = SDL_GameControllerTypeForIndex(index);
    const bool dualShock =
        type == SDL_CONTROLLER_TYPE_PS3 || type == SDL_CONTROLLER_TYPE_PS4 || type == SDL_CONTROLLER_TYPE_PS5;
    InputDevice& device = Devices::Add(dualShock ? DeviceKind::DualShockGamepad : DeviceKind::Gamepad);
    device.motors = [controller](float low, float high) {
        SDL_GameControllerRumble(controller, static_cast<Uint16>(low * SDL_MAX_UINT16),
                                 static_cast<Uint16>(high * SDL_MAX_UINT16), RumbleMilliseconds);
    };
    state.pads.emplace(id, Pad{controller, &device});
}

void UnplugPad(SDL_JoystickID id) {
    const auto pad = state.pads.extract(id);
    if (!pad) return;
    // Removed before the controller is closed, because the device's motors function still uses
    // that controller.
    Devices::Remove(*pad.mapped().device);
    SDL_GameControllerClose(pad.mapped().controller);
}

/// A stick's axes are reported apart. Hearing them apart would turn a diagonal into a step sideways first.
bool OtherAxisFollows(const SDL_ControllerAxisEvent& motion) {
    SDL_Event next;
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERAXISMOTION) > 0 &&
           next.caxis.which == motion.which && next.caxis.axis == motion.axis + 1;
}

void OnAxis(Pad& pad, const SDL_ControllerAxisEvent& motion) {
    if (motion.axis >= SDL_CONTROLLER_AXIS_MAX) return;
    // The range is lopsided: -32768 / 32767 falls just below -1 and is cut to -1.
    pad.axes[motion.axis] = std::max(static_cast<float>(motion.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    // For a stick's axis the lookup gives null, and nothing is set.
    SetButton(*pad.device, FindSystemControl(SystemPadTriggers(), motion.axis), pad.axes[motion.axis]);
    for (const auto& [name, x] : SystemPadSticks()) {
        // When y is next in the queue, x is only stored and the y event sets the stick once with
        // both. An x without its y sets the stick at once.
        if (motion.axis == x + 1 || (motion.axis == x && !OtherAxisFollows(motion))) {
            Devices::Set(*pad.device->Find(name), ApplyDeadZone({pad.axes[x], -pad.axes[x + 1]}));
        }
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeats, which are not new presses.
            if (event.key.repeat) break;
            SetButton(*state.keyboard, FindSystemControl(SystemKeys(), event.key.keysym.scancode),
                      event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: Devices::ReportText(event.text.text); break;
        case SDL_MOUSEMOTION: OnMouse(Phase::Move, 0, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.button, event.button.x,
                    event.button.y);
            break;
        case SDL_MOUSEWHEEL: OnWheel(event.wheel); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                                : event.type == SDL_FINGERUP ? Phase::Up
                                                             : Phase::Move;
            OnFinger(phase, event.tfinger.fingerId, Screen::FromWindowFraction({event.tfinger.x, event.tfinger.y}));
            break;
        }
        // SDL gives a device index when a pad comes, but an instance id when it goes.
        case SDL_CONTROLLERDEVICEADDED: PlugPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: UnplugPad(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto pad = state.pads.find(event.cbutton.which); pad != state.pads.end()) {
                SetButton(*pad->second.device, FindSystemControl(SystemPadButtons(), event.cbutton.button),
                          event.cbutton.state);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto pad = state.pads.find(event.caxis.which); pad != state.pads.end())
                OnAxis(pad->second, event.caxis);
            break;
    }
}

}  // namespace

void Open() {
    // Stops SDL from copying touches into mouse events and the reverse, which would report one
    // contact twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (Application::Options().headless) {
        // Without a focused window SDL would otherwise hold back the pad's events.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Pads cannot be used: {}", SDL_GetError());
    if (Application::Options().touch) state.touchscreen = &Devices::Add(DeviceKind::Touchscreen);
    state.keyboard = &Devices::Add(DeviceKind::Keyboard);
    state.mouse = &Devices::Add(DeviceKind::Mouse);
}

void Close() {
    for (const auto& [id, pad] : state.pads) SDL_GameControllerClose(pad.controller);
    state = {};
    // Drops input still waiting in the queue, so that it does not reach the devices of a later
    // Open.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Poll() {
    Devices::Set(*state.mouse->Find("scroll"), {});  // a turn of the wheel lasts one frame
    // SDL_PeepEvents does not gather new events itself, so this has to come first.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(event);
}

void LiftPointers() {
    while (!state.fingers.empty()) {
        // A copy, because OnFinger erases the entry; that is also what ends the loop.
        const auto [systemId, finger] = *state.fingers.begin();
        OnFinger(Phase::Up, systemId, finger.position);
    }
    // The mouse is no entry among the fingers, so its lift is reported separately, and only if the
    // left button is down.
    if (state.mouse->Find("leftButton")->IsPressed()) {
        Devices::Report({Phase::Up, PointerChange::MouseId, Devices::PointerPosition()});
    }
}

}  // namespace Morvaine::inline Engine::SystemInput
