#pragma once

#include <stdexcept>
#include <vector>

#include "engine/base/math.hpp"

namespace Morvaine::inline Engine {

/// There is no window or no OpenGL ES 3.0 to draw with. The message is meant for the player.
struct GraphicsError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct DisplayMode {
    int width = 0, height = 0, refreshRate = 0;

    bool operator==(const DisplayMode&) const = default;
};

/// The game's window. A run with a screen size of its own, or without a window, has a display of exactly that size.
namespace Screen {

/// Of the picture, in pixels.
Vector2Int Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }

/// The display's own mode.
DisplayMode CurrentMode();
/// What the display offers, the smallest first.
std::vector<DisplayMode> Modes();
/// In full screen a picture that is not the display's size is scaled to fit it.
void SetResolution(int width, int height, bool fullScreen);
bool IsFullScreen();
void SetFullScreen(bool fullScreen);
bool IsVSync();
void SetVSync(bool wait);
void SetKeepAwake(bool awake);
/// Dots per inch of the display; 0 where it is not known, as without a window.
float Dpi();

/// From a mouse position as the system gives it to pixels of the picture, y up.
Vector2 FromWindowPoint(Vector2 point);
/// The same for a finger, whose position runs from 0 to 1 across the window.
Vector2 FromWindowFraction(Vector2 fraction);

}  // namespace Screen

}  // namespace Morvaine::inline Engine
