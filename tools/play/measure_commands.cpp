// Figures for scripts/bench: how long frames take, what they allocate and draw, how much memory the game holds, and
// how long the launch took. Each prints one line that begins with "bench:".

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>

#include <fmt/format.h>

#include "data/player_model/player_attributes.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/base/slabs.hpp"
#include "engine/base/time.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/render/rendering.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_object.hpp"
#include "player/player_controller.hpp"
#include "playthrough.hpp"
#include "world/level/level_manager.hpp"

namespace {

std::atomic<long long> allocations{0};
const auto programStart = std::chrono::steady_clock::now();

/// The heap's and the slabs' together: an object made in a frame counts though it came from a slab.
long long Allocations() { return allocations.load() + static_cast<long long>(Morvaine::Slabs::Taken()); }

}  // namespace

// Every allocation of the driver and the game is counted, so that a frame that allocates shows it. The sanitizers
// keep their own books of allocations, so under them nothing is counted.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVAINE_SANITIZED_ALLOCATIONS
#endif
#endif
#ifndef MORVAINE_SANITIZED_ALLOCATIONS
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace Morvaine::Play {

namespace {

using Clock = std::chrono::steady_clock;

/// What this thread has spent of a processor: unlike the time taken, it leaves out the moments when other work on
/// the machine had the processor.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// What the whole process has spent of the processors, every thread together: on a machine shared with other work,
/// a steadier figure of the drawing's cost than the time that it took.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

long long ResidentKiB() {
    long long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

constexpr int ShadingCountedEvery = 8;

/// measure NAME SECONDS [draw]: plays on, timing each frame. With "draw" each frame is also painted at the screen's
/// size, as a window would show it.
void Measure(Playthrough& game, const Words& words) {
    const std::string name = words.Text(0);
    const bool draw = words.Count() > 2 && words.Text(2) == "draw";
    const int frames = std::max(1, RoundToInt(words.Number(1) / game.frameSeconds));
    // Room for every frame's figures first, so that keeping them is not counted as the game's allocations.
    std::vector<double> times, work, drawTimes, drawWork, fixedTimes;
    times.reserve(static_cast<size_t>(frames));
    work.reserve(static_cast<size_t>(frames));
    drawTimes.reserve(static_cast<size_t>(frames));
    drawWork.reserve(static_cast<size_t>(frames));
    fixedTimes.reserve(static_cast<size_t>(frames));
    [[maybe_unused]] long long allocated = 0;
    long long drawCalls = 0;
    double shading = 0;
    int counted = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const long long before = Allocations();
        const auto start = Clock::now();
        const double startWork = ThreadMilliseconds();
        game.Step();
        work.push_back(ThreadMilliseconds() - startWork);
        times.push_back(Milliseconds(Clock::now() - start));
        // One fixed step's time, from the frames that ran exactly one.
        if (Application::FixedStepCount() == 1) fixedTimes.push_back(Application::FixedStepSeconds() * 1000);
        allocated += Allocations() - before;
        if (draw) {
            const double work = ProcessorMilliseconds();
            Rendering::Draw();
            drawWork.push_back(ProcessorMilliseconds() - work);
            drawTimes.push_back(Rendering::Counters().seconds * 1000);
            drawCalls += Rendering::Counters().drawCalls;
            // The same picture again, counted, and left out of the times.
            if (frame % ShadingCountedEvery == 0) {
                Rendering::Draw(true);
                shading += Rendering::Counters().shading;
                ++counted;
            }
        }
    }
    fmt::print(
        "bench: {} | frames {} | median {:.3f} ms | p99 {:.3f} ms | longest {:.3f} ms | processor median {:.3f} ms, "
        "p99 {:.3f} ms",
        name, frames, Percentile(times, 0.5), Percentile(times, 0.99), *std::ranges::max_element(times),
        Percentile(work, 0.5), Percentile(work, 0.99));
    if (!fixedTimes.empty()) fmt::print(" | fixed step median {:.3f} ms", Percentile(fixedTimes, 0.5));
#ifndef MORVAINE_SANITIZED_ALLOCATIONS
    fmt::print(" | allocations a frame {:.1f}", static_cast<double>(allocated) / frames);
#endif
    if (draw)
        fmt::print(
            " | drawing median {:.2f} ms ({:.0f} a second), {:.1f} ms of processors | draw calls {:.1f} | "
            "shading {:.2f}x",
            Percentile(drawTimes, 0.5), 1000 / std::max(Percentile(drawTimes, 0.5), 1e-6), Percentile(drawWork, 0.5),
            static_cast<double>(drawCalls) / frames, shading / std::max(counted, 1));
    fmt::print("\n");
    std::fflush(stdout);
}

/// memory NAME: what the process holds now, and the most it has held; of it, what the heap has handed out, and the
/// textures as the last picture left them.
void Memory(Playthrough&, const Words& words) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const struct mallinfo2 heap = mallinfo2();
    fmt::print("bench: {} | resident {:.1f} MiB | peak {:.1f} MiB | heap {:.1f} MiB | textures {:.1f} MiB\n",
               words.Text(0), ResidentKiB() / 1024.0, usage.ru_maxrss / 1024.0,
               (heap.uordblks + heap.hblkhd) / 1048576.0, Rendering::Counters().textureBytes / 1048576.0);
    std::fflush(stdout);
}

/// launch: the time from the start of the program to here and the first picture drawn, as a window would show it;
/// as the first line, that is the first frame.
void Launch(Playthrough&, const Words&) {
    Rendering::Draw();
    fmt::print("bench: launch | {:.0f} ms to the first frame, drawn\n", Milliseconds(Clock::now() - programStart));
    std::fflush(stdout);
}

/// spawn TEMPLATE COUNT FROM-X TO-X Y: copies of a template spread evenly along a line of the active scene.
void Spawn(Playthrough& game, const Words& words) {
    const AssetHandle source = Catalogue::Acquire(words.Text(0));
    const auto* original = dynamic_cast<const Template*>(source.get());
    if (!original) throw Failure(words.Text(0) + " is not a template");
    const int count = RoundToInt(words.Number(1));
    const float from = words.Number(2), to = words.Number(3), y = words.Number(4);
    for (int i = 0; i < count; ++i) {
        const float x = count > 1 ? from + (to - from) * static_cast<float>(i) / static_cast<float>(count - 1) : from;
        Instantiate(original, {.position = Vector3{x, y, 0}});
    }
    game.Step();
}

/// tour PREFIX SECONDS: takes the hero to every room whose address begins so, in the catalogue's order, as `travel`
/// does, and measures each one's frames drawn for so many seconds once it has settled; the memory after the 20th
/// room and after the last. The hero cannot be hurt on the way and comes into each room whole, so that what is drawn
/// is the room and not the hero's fall.
void Tour(Playthrough& game, const Words& words) {
    const std::string prefix = words.Text(0);
    std::vector<std::string> rooms;
    for (const std::string& address : Catalogue::WithLabel("Room"))
        if (address.starts_with(prefix)) rooms.push_back(address);
    if (rooms.empty()) throw Failure("no room's address begins with " + prefix);
    if (Level::LevelManager::CurrentRoomInfo.Address.empty()) throw Failure("there is no room to travel from");
    const Ref<PlayerController> hero = Scenes::FindComponent<PlayerController>(Inactive::Include);
    if (!hero) throw Failure("there is no hero to take round");
    hero->Status().GodMode = true;
    int visited = 0;
    for (const std::string& address : rooms) {
        if (PlayerReference::Attributes->CurrentHP <= 0) hero->ResetPlayer();
        PlayerReference::Attributes->CurrentHP = PlayerReference::Attributes->MaxHP();
        (void)Level::LevelManager::LoadRoomAsync(address, Level::DoorDirection::None);
        for (double left = 20; !(Level::LevelManager::CurrentRoomInfo.Address == address &&
                                 !Level::LevelManager::IsLoading() && Time::Scale() == 1);
             left -= game.frameSeconds) {
            if (left <= 0) throw Failure("the hero did not arrive in " + address);
            game.Step();
        }
        game.Wait(1);
        std::string name = address.substr(address.starts_with("Room_") ? 5 : 0);
        std::ranges::replace(name, ' ', '_');
        Measure(game, Words{{name + "_drawn", fmt::format("{}", words.Number(1)), "draw"}});
        if (++visited == 20) Memory(game, Words{{"after_20_rooms"}});
    }
    Memory(game, Words{{fmt::format("after_{}_rooms", visited)}});
}

AT_STARTUP(AddCommand("measure NAME SECONDS [draw]", Measure));
AT_STARTUP(AddCommand("tour PREFIX SECONDS", Tour));
AT_STARTUP(AddCommand("memory NAME", Memory));
AT_STARTUP(AddCommand("launch", Launch));
AT_STARTUP(AddCommand("spawn TEMPLATE COUNT FROM-X TO-X Y", Spawn));

}  // namespace

}  // namespace Morvaine::Play
