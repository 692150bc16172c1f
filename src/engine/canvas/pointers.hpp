#pragma once

#include "engine/canvas/handlers.hpp"

/// Follows the mouse and each finger over the screen canvases and tells the handlers. Positions are screen pixels.
namespace Morvaine::inline Engine::Pointers {

void Press(int pointerId, Vector2 position);
void Move(int pointerId, Vector2 position);
void Release(int pointerId, Vector2 position);
/// Forgets a pointer, such as a lifted finger. A press that it still holds ends without a click.
void Remove(int pointerId);
void Scroll(Vector2 position, float notches);

}  // namespace Morvaine::inline Engine::Pointers
