/*
 * Owns the SDL window with its OpenGL ES context, and tells the sizes of display, window and
 * picture. Everything reads one shared state: pretendedDisplay replaces the real display, and
 * resolution holds a picture size apart from the window's. Open fills that state and Close returns
 * it to its defaults. Without a window, UseDevice makes an offscreen EGL context on first need.
 * Pointer positions go through PictureArea to become picture pixels.
 */
#include "engine/host/window.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/host/application.hpp"

namespace Morvaine::inline Engine {
namespace {

constexpr Vector2Int UsualSize{1280, 720};
constexpr int UsualRefreshRate = 60;

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    /// Set when the window, or nothing at all, stands for the display.
    std::optional<Vector2Int> pretendedDisplay = UsualSize;
    /// Unset while the picture follows the window.
    std::optional<Vector2Int> resolution;
    bool fullScreen = false, vSync = true, focused = true;
} state;

// Changes whenever a window's context is made or destroyed, so whoever remembers the number can
// tell that GL objects belong to a context that has gone. The offscreen context leaves it alone.
int device = 0;

/// Kept for the whole process: tests start many applications, and a device is slow to make.
struct Offscreen {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
} offscreen;

[[noreturn]] void FailToDraw(std::string_view reason) {
    throw GraphicsError(fmt::format("Morvaine needs a display with OpenGL ES 3.0 and could not open one: {}", reason));
}

void UseOffscreenDevice() {
    // Later calls only make the kept context current again.
    if (offscreen.context == EGL_NO_CONTEXT) {
        offscreen.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (!eglInitialize(offscreen.display, nullptr, nullptr)) FailToDraw("no driver draws without a window");
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        offscreen.context = eglCreateContext(offscreen.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }
    if (offscreen.context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(offscreen.display, EGL_NO_SURFACE, EGL_NO_SURFACE, offscreen.context)) {
        FailToDraw("the driver refused");
    }
}

Vector2 ToVector(Vector2Int size) { return {static_cast<float>(size.x), static_cast<float>(size.y)}; }

}  // namespace

void Window::Open(const HostOptions& options) {
    const Vector2Int size = options.screenSize.value_or(UsualSize);
    // Without a window the size is always pretended; with one, only when a size was given. The
    // fresh State also drops any earlier resolution.
    state = {.pretendedDisplay = options.headless ? size : options.screenSize};
    if (options.headless) return;

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToDraw(SDL_GetError());
    // With no display SDL falls back on a window that nobody can see or close.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_getenv("SDL_VIDEODRIVER"))
        FailToDraw("there is no display");
    // A window that stands for a screen must fit on this one, or part of the game would lie beyond its edges.
    if (SDL_DisplayMode screen{};
        options.screenSize && SDL_GetDesktopDisplayMode(0, &screen) == 0 && (size.x > screen.w || size.y > screen.h)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::invalid_argument(
            fmt::format("--size {}x{} is larger than this screen, which is {}x{}", size.x, size.y, screen.w, screen.h));
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.screenSize ? 0 : SDL_WINDOW_RESIZABLE);
    // The depth buffer lets opaque ground hide what lies behind it before that is shaded; without one the picture is
    // the same, only slower.
    for (const int depthBits : {24, 0}) {
        // The depth size counts when the window is created, so the second try needs a new window
        // as well as a new context.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
        state.window =
            SDL_CreateWindow("Morvaine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
        state.context = state.window ? SDL_GL_CreateContext(state.window) : nullptr;
        if (state.context) break;
        // Nulled as it is destroyed, so that Close does not destroy it a second time.
        if (state.window) SDL_DestroyWindow(std::exchange(state.window, nullptr));
    }
    if (!state.context) FailToDraw(SDL_GetError());
    ++device;
    Screen::SetVSync(true);
}

bool Window::HasTouchScreen() { return state.window && SDL_GetNumTouchDevices() > 0; }

void Window::Close() {
    if (state.window) {
        // The context goes before the window it belongs to, and the video subsystem last.
        SDL_GL_DeleteContext(state.context);
        SDL_DestroyWindow(state.window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ++device;
    }
    state = {};
}

bool Window::IsShown() { return state.context != nullptr; }

void Window::TakeEvents() {
    if (!state.window) return;
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT)) Application::Quit();
    // The range covers quit, application, display and window events; keyboard, mouse and touch
    // events have higher numbers and stay queued.
    SDL_FlushEvents(SDL_QUIT, SDL_SYSWMEVENT);
    const bool focused = (SDL_GetWindowFlags(state.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    // The exchange lets only a change through, so components are not told of the focus every
    // frame.
    if (std::exchange(state.focused, focused) != focused) Application::SetFocus(focused);
}

void Window::UseDevice() {
    if (!IsShown()) UseOffscreenDevice();
}

int Window::Device() { return device; }

Vector2Int Window::DrawableSize() {
    // Headless runs and the default state both set pretendedDisplay, which this dereference relies
    // on.
    if (!state.window) return state.resolution.value_or(*state.pretendedDisplay);
    Vector2Int size;
    SDL_GL_GetDrawableSize(state.window, &size.x, &size.y);
    // At least 1 each way, because PictureArea and the pointer conversion divide by sizes that
    // come from here.
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

// Scales the picture by the smaller ratio and centres it. A 1280x720 picture in a 1920x1200 window
// has ratios 1.5 and 1.67, so it fills 1920x1080 and leaves bars of 60 pixels above and below.
Rect Window::PictureArea() {
    const Vector2 window = ToVector(DrawableSize()), picture = ToVector(Screen::Size());
    const Vector2 fitted = picture * std::min(window.x / picture.x, window.y / picture.y);
    return Rect::FromCorners((window - fitted) / 2, (window + fitted) / 2);
}

void Window::Swap() { SDL_GL_SwapWindow(state.window); }

Vector2Int Screen::Size() { return state.resolution ? *state.resolution : Window::DrawableSize(); }

DisplayMode Screen::CurrentMode() {
    SDL_DisplayMode mode;
    if (!state.pretendedDisplay && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(state.window), &mode) == 0) {
        return {mode.w, mode.h, mode.refresh_rate};
    }
    const Vector2Int size = state.pretendedDisplay.value_or(UsualSize);
    return {size.x, size.y, UsualRefreshRate};
}

std::vector<DisplayMode> Screen::Modes() {
    std::vector<DisplayMode> modes;
    const int display = state.pretendedDisplay ? -1 : SDL_GetWindowDisplayIndex(state.window);
    // SDL lists the largest modes first, so counting down gives the smallest first. A display of
    // -1 skips the loop, and the list falls back on the current mode.
    for (int i = display < 0 ? -1 : SDL_GetNumDisplayModes(display) - 1; i >= 0; --i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    if (modes.empty()) modes.push_back(CurrentMode());
    return modes;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument(fmt::format("{} x {} is not a resolution", width, height));
    state.fullScreen = fullScreen;
    state.resolution = {width, height};
    // The window of a pretended display keeps its size; the picture is scaled into it.
    if (state.pretendedDisplay) return;
    SDL_SetWindowFullscreen(state.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Desktop full screen keeps the display's own mode, so resolution stays set and the picture is
    // scaled to fit. In a window it is reset below, and the picture follows the window again.
    if (fullScreen) return;
    SDL_SetWindowSize(state.window, width, height);
    state.resolution.reset();
}

bool Screen::IsFullScreen() { return state.fullScreen; }

void Screen::SetFullScreen(bool fullScreen) { SetResolution(Width(), Height(), fullScreen); }

bool Screen::IsVSync() { return state.vSync; }

float Screen::Dpi() {
    float diagonal = 0;
    if (!state.window || SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(state.window), &diagonal, nullptr, nullptr) != 0)
        return 0;
    return diagonal;
}

void Screen::SetVSync(bool wait) {
    state.vSync = wait;
    if (state.context) SDL_GL_SetSwapInterval(wait ? 1 : 0);
}

void Screen::SetKeepAwake(bool awake) {
    if (state.window) (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

Vector2 Screen::FromWindowPoint(Vector2 point) {
    Vector2Int size = Size();
    // Mouse positions are in window units, not pixels: where a 1280x720 window has 2560x1440
    // pixels, the point (640, 360) must still give (0.5, 0.5).
    if (state.window) SDL_GetWindowSize(state.window, &size.x, &size.y);
    return FromWindowFraction(point / ToVector(size));
}

Vector2 Screen::FromWindowFraction(Vector2 fraction) {
    const Rect area = Window::PictureArea();
    // Turns y up, then takes off the bars and scales. In a 1920x1200 window with a 1280x720
    // picture, (0.5, 0.25) is pixel (960, 900), 840 of 1080 up the picture's area, and gives (640,
    // 560). A point on the bars lands outside the picture.
    return (Vector2{fraction.x, 1 - fraction.y} * ToVector(Window::DrawableSize()) - area.Min()) / area.Size() *
           ToVector(Size());
}

}  // namespace Morvaine::inline Engine
