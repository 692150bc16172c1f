#pragma once

/// Turns the system's keyboard, mouse, touch and pad events into changes of the devices.
namespace Morvaine::inline Engine::SystemInput {

void Open();
void Close();
/// Empties the system's queue, which also brings the request to close the window.
void Poll();
/// Lifts every finger and the mouse's button.
void LiftPointers();

}  // namespace Morvaine::inline Engine::SystemInput
