/*
 * Drives one run of the engine: the constructor takes the data folder and opens the subsystems,
 * Step plays one frame through them, and ShutDown closes them. Run repeats Step on the steady
 * clock until the quitting flag is set; another caller may call Step with any length it likes. The
 * options, the flags and the measured figures live at file scope rather than in the object, so the
 * static accessors reach them from anywhere. The destructor and a failed start-up both end in
 * ShutDown.
 */
#include "engine/host/application.hpp"
#include "engine/animation/animator.hpp"

#include <fmt/ranges.h>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "engine/audio/audio.hpp"
#include "engine/base/files.hpp"
#include "engine/base/workers.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_input.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/engine.hpp"
#include "engine/host/build_info.hpp"
#include "engine/host/data_folder.hpp"
#include "engine/host/preferences.hpp"
#include "engine/host/profiler.hpp"
#include "engine/host/window.hpp"
#include "engine/input/devices.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/rendering.hpp"
#include "engine/scene/lifecycle.hpp"

namespace Morvaine::inline Engine {
namespace {

HostOptions options;
std::atomic<bool> quitting;  // signals set it too
bool focused = true;
int targetFrameRate = 60;
double fixedSeconds = 0;
int fixedSteps = 0;

RESET_ON_SHUTDOWN(focused, targetFrameRate, Application::OnQuitting);

}  // namespace

Application::Application(HostOptions hostOptions) {
    // Before anything else, and before any window opens: a second run on one folder would overwrite the first's saves.
    DataFolder::Take(hostOptions.dataFolder);
    // If Take throws, the constructor ends before this point: the old options stay, and ShutDown
    // does not run.
    options = std::move(hostOptions);
    try {
        StartUp();
    } catch (...) {
        // A constructor that throws gets no destructor call, so whatever did open is closed here
        // before the error goes on.
        ShutDown();
        throw;
    }
}

Application::~Application() { ShutDown(); }

void Application::StartUp() {
#ifdef M_MMAP_THRESHOLD
    // Pictures come and go in blocks of megabytes. Left to itself the heap raises its threshold once one is freed,
    // keeps the next ones in its arenas and hands little back: a long journey would hold what every room it passed
    // through had left there.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    quitting = false;
    Time::Reset();
    Random::Seed(options.seed.value_or(std::random_device()()));
    Workers::SetDeterministic(options.headless);
    // Said before a window opens on nothing: the list of scenes is where every game's content begins.
    if (!options.firstScene && std::ranges::none_of(options.contentFolders, [](const std::string& folder) {
            return Files::Exists(folder + "/engine/scenes.json");
        })) {
        throw ContentError(fmt::format("{} holds no game content: give --content the game's content folder",
                                       fmt::join(options.contentFolders, " and ")));
    }
    Window::Open(options);
    // A phone or a touch monitor gets the touch interface without being asked.
    if (Window::HasTouchScreen()) options.touch = true;
    Devices::Open();
    Preferences::Open(options.dataFolder + "/preferences.json");
    // The touch flag picks the content here, so the test for a touch screen, which needs the open
    // window, has to come first.
    Catalogue::Open(options.contentFolders, options.touch ? "touch" : "desktop");
    if (options.checkContent) options.checkContent();
    Audio::Open(options.headless ? Audio::Output::None : Audio::Output::Device);

    // value_or evaluates its argument in any case, so scene 0 is looked up even when a first scene
    // is given.
    const std::string first = options.firstScene.value_or(Scenes::NameOf(0));
    first.empty() ? Scenes::CreateEmpty("Empty") : Scenes::Load(first);
}

void Application::ShutDown() {
    // Set first, so that OnQuit handlers see IsQuitting as true even when nobody called Quit.
    quitting = true;
    Lifecycle::Broadcast([](Component& component) { component.OnQuit(); });
    Guarded(nullptr, [] { OnQuitting.Invoke(); });
    Scenes::UnloadAll();
    Workers::Drain();
    Scheduler::StopAll();
    // Comes after OnQuit, OnQuitting and the unloading, so that preferences set by those are still
    // written.
    Preferences::Close();
    Lifecycle::FreeDestroyed();
    Statics::Reset();
    Devices::Close();
    Window::Close();
    Catalogue::Close();
    Lifecycle::FreeDestroyed();
    // Last, because from here on another run may take the folder, and the preferences must be
    // written by then.
    DataFolder::Release();
}

void Application::Step(double seconds) {
    const auto started = std::chrono::steady_clock::now();
    Window::TakeEvents();
    Time::BeginFrame(seconds);
    const auto fixedStart = std::chrono::steady_clock::now();
    fixedSteps = 0;
    // Time decides how many steps are due, so a frame may run none or several.
    while (Time::BeginFixedStep()) {
        Lifecycle::RunFixedUpdates();
        Physics::Step();
        Scheduler::Run(Wait::Phase::FixedStep);
        Time::EndFixedStep();
        ++fixedSteps;
    }
    fixedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - fixedStart).count();

    CanvasInput::BeginFrame();
    // Updated after the fixed steps and before RunUpdates, which therefore works with this frame's
    // input.
    Devices::Update();
    CanvasInput::Deliver();

    Lifecycle::RunUpdates();
    Scheduler::Run(Wait::Phase::Frame);

    Animator::UpdateAll();
    ParticleSystem::UpdateAll();

    Physics::BeginInterpolation(Time::StepFraction());
    Lifecycle::RunLateUpdates();
    Canvases::Update();
    Rendering::Present();
    Physics::EndInterpolation();
    Audio::Update(static_cast<float>(seconds));

    Scheduler::Run(Wait::Phase::EndOfFrame);
    // Follows the end-of-frame waits, so that a preference they set can go out with this frame.
    Preferences::WriteChanges();
    Lifecycle::FreeDestroyed();
    Profiler::EndFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;
    // The handler only stores an atomic flag; the loop sees it once the current Step has returned.
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { Quit(); });
    for (auto last = Clock::now(); !quitting;) {
        const auto start = Clock::now();
        // A frame's length is the gap between two loop starts, sleep included: starts at 2.000 and
        // 2.017 s give Step 0.017.
        Step(Duration(start - std::exchange(last, start)).count());
        // Counted from the frame's start: at 60 frames a second, 10 ms of work leaves a sleep of
        // about 6.7 ms, and 20 ms leaves none.
        if (targetFrameRate > 0) std::this_thread::sleep_until(start + Duration(1.0 / targetFrameRate));
    }
}

const HostOptions& Application::Options() { return options; }
std::string Application::Version() { return BuildInfo::Version(); }
void Application::Quit() { quitting = true; }
double Application::FixedStepSeconds() { return fixedSeconds; }
int Application::FixedStepCount() { return fixedSteps; }
bool Application::IsQuitting() { return quitting; }
bool Application::IsFocused() { return focused; }

void Application::SetFocus(bool value) {
    // Stored before the broadcast, so that an OnFocus which asks IsFocused gets the new value.
    focused = value;
    Lifecycle::Broadcast([value](Component& component) { component.OnFocus(value); });
}

int Application::TargetFrameRate() { return targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

}  // namespace Morvaine::inline Engine
