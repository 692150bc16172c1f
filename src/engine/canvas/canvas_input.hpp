#pragma once

/// Carries the player's input to the canvas, as the record "engine/canvas_input" binds it. The game's own handlers
/// hear a press first; if they change the selection or the frontmost menu, the press is spent.
namespace Morvaine::inline Engine::CanvasInput {

/// Before the devices tell their actions.
void BeginFrame();
/// After they have.
void Deliver();

}  // namespace Morvaine::inline Engine::CanvasInput
