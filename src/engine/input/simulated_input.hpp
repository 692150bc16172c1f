#pragma once

#include <string_view>

#include "engine/input/device.hpp"

/// A player's hands, for tests and play scripts. Everything enters as an event of the system, the way a person's
/// input does, and is heard in the next frame. Positions are screen pixels, y up.
namespace Morvaine::inline Engine::SimulatedInput {

/// A key ("space"), a mouse button ("mouse/leftButton") or a pad's button or trigger ("pad/buttonSouth",
/// "pad/dpad/up"). Throws std::invalid_argument for any other name.
void Hold(std::string_view control);
void Release(std::string_view control);

/// Text as a keyboard types it, for text fields.
void Type(std::string_view text);

void MoveMouse(Vector2 position);
void Scroll(float notches);

void FingerDown(int finger, Vector2 position);
void FingerMove(int finger, Vector2 position);
void FingerUp(int finger);

/// Using a pad's control plugs in an ordinary pad if there is none.
void PlugPad(DeviceKind kind = DeviceKind::Gamepad);
void UnplugPad();
/// "leftStick" or "rightStick", each axis from -1 to 1.
void MoveStick(std::string_view stick, Vector2 value);
/// The speeds of the pad's low (x) and high (y) motor.
Vector2 MotorSpeeds();

}  // namespace Morvaine::inline Engine::SimulatedInput
