#pragma once

#include <memory>

#include "engine/base/event.hpp"
#include "engine/input/device.hpp"

namespace Morvaine::inline Engine {

/// Something that the mouse or one finger did.
struct PointerChange {
    enum class Phase { Down, Move, Up, Scroll };
    static constexpr int MouseId = -1;

    Phase phase = Phase::Move;
    /// Fingers count from 0.
    int id = MouseId;
    /// Screen pixels, y up.
    Vector2 position;
    /// Notches of the wheel.
    Vector2 scroll;
};

/// The connected devices. Their controls change one at a time, in the order in which it happened, so a press shorter
/// than a frame is not lost.
namespace Devices {

// The host's calls.
void Open();
void Close();
/// Takes in what has happened since the last frame and tells the actions.
void Update();

/// In the order of their coming.
const std::vector<std::unique_ptr<InputDevice>>& All();
/// The one used last, or else the newest; null when there is none.
InputDevice* CurrentKeyboard();
InputDevice* CurrentGamepad();
/// The first control of a connected device that fits the path; null when there is none.
InputControl* FindControl(std::string_view path);

/// Where the mouse or a finger was last.
Vector2 PointerPosition();
/// What the pointers did in this frame, for the canvas.
const std::vector<PointerChange>& PointerChanges();

/// For on-screen controls: writes a control of the virtual device of the path's kind, which is made on first use. It
/// takes effect in the next Update. Throws ContentError when no kind of device has that control.
void WriteVirtual(std::string_view path, float value);

/// Raised for every change of a control, after the actions have heard it.
Event<const InputControl&>& OnControlChanged();
/// Raised once a device has been taken away; All no longer lists it.
Event<>& OnRemoved();
/// Raised for what is typed on a keyboard, as UTF-8, for text fields; after the controls of the same frame.
Event<const std::string&>& OnText();

// For the sources of input. These act at once.
InputDevice& Add(DeviceKind kind, bool isVirtual = false);
/// Releases what it holds first.
void Remove(InputDevice& device);
/// Also sets what follows from the control: a stick's directions, the whole of a direction pad, "shift".
void Set(InputControl& control, Vector2 value);
void Report(const PointerChange& change);
void ReportText(std::string text);

}  // namespace Devices

}  // namespace Morvaine::inline Engine
