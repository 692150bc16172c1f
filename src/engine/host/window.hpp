#pragma once

#include "engine/host/screen.hpp"

namespace Morvaine::inline Engine {

struct HostOptions;

/// The window and its graphics device, for the host and the painter. The game uses Screen.
namespace Window {

/// A headless run opens nothing. Throws GraphicsError.
void Open(const HostOptions& options);
void Close();
bool IsShown();
/// Whether the display has a touch screen; false without a window.
bool HasTouchScreen();
/// Tells the application when the window has been closed, or has gained or lost the focus.
void TakeEvents();

/// Without a window the device is made here, the first time. Throws GraphicsError.
void UseDevice();
/// Changes whenever a device is closed.
int Device();
/// The window's size in pixels, and where in it the picture goes.
Vector2Int DrawableSize();
Rect PictureArea();
void Swap();

}  // namespace Window

}  // namespace Morvaine::inline Engine
