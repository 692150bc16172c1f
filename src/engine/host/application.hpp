#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.hpp"
#include "engine/base/math.hpp"

namespace Morvaine::inline Engine {

/// What a run is given from outside.
struct HostOptions {
    std::string dataFolder;
    /// A later folder adds to the earlier ones.
    std::vector<std::string> contentFolders;
    /// A window that stands for the device's whole screen.
    std::optional<Vector2Int> screenSize;
    /// The touch interface, with the mouse as a finger.
    bool touch = false;
    std::optional<uint64_t> seed;
    /// No window, no sound card and a virtual clock: the caller steps the frames.
    bool headless = false;
    /// Without one, scene 0. An empty name starts an empty scene.
    std::optional<std::string> firstScene;
    /// Looks over the content once it is open, before the first scene; what it throws ends the start-up.
    std::function<void()> checkContent;
};

/// One run of the engine, from start-up to an orderly end. There is one at a time.
class Application {
public:
    explicit Application(HostOptions options);
    Application(const Application&) = delete;
    ~Application();

    /// Runs frames on the real clock until the game is asked to quit.
    void Run();
    /// Runs one frame that lasts so many real seconds.
    void Step(double seconds);

    static const HostOptions& Options();
    static const std::string& DataFolder() { return Options().dataFolder; }
    static std::string Version();

    /// Ends the run after this frame.
    static void Quit();
    static bool IsQuitting();
    /// Raised after the components' OnQuit, before the scenes are unloaded.
    static inline Event<> OnQuitting;

    static bool IsFocused();
    /// Tells every live component.
    static void SetFocus(bool focused);

    /// The time that the last frame spent in its fixed steps, and how many it ran: for measuring.
    static double FixedStepSeconds();
    static int FixedStepCount();

    /// Frames a second; 0 or less for no cap.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    void StartUp();
    void ShutDown();
};

}  // namespace Morvaine::inline Engine
