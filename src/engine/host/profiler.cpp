/*
 * Samples named counters once a frame for the recorders that callers hold. StartNew keeps only a
 * weak pointer to the shared state, so dropping the last copy of a recorder ends its recording.
 * EndFrame forgets the expired ones, then reads each remaining counter into its samples.
 */
#include "engine/host/profiler.hpp"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <string>

#include "engine/base/statics.hpp"
#include "engine/render/rendering.hpp"

namespace Morvaine::inline Engine {

struct ProfilerRecorder::State {
    std::function<long long()> read;
    size_t capacity = 1;
    std::deque<long long> samples;
};

namespace {

std::vector<std::weak_ptr<ProfilerRecorder::State>> recorders;
double lastFrameSeconds = 0;
RESET_ON_SHUTDOWN(recorders, lastFrameSeconds);

long long ResidentBytes() {
    long long pages = 0, resident = 0;
    // The second field of statm is the resident size in pages; if the file cannot be read, the
    // result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

long long HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped on their own and counted in hblkhd, not in arena, so both are
    // needed.
    return static_cast<long long>(info.arena + info.hblkhd);
}

std::function<long long()> Counter(std::string_view name) {
    if (name == "Main Thread") return [] { return static_cast<long long>(lastFrameSeconds * 1e9); };
    if (name == "System Used Memory") return ResidentBytes;
    if (name == "GC Reserved Memory") return HeapBytes;
    if (name == "Draw Calls Count") return [] { return static_cast<long long>(Rendering::Counters().drawCalls); };
    // An empty function: the recorder is still valid, but EndFrame passes over it and its samples
    // stay empty.
    return nullptr;
}

}  // namespace

ProfilerRecorder ProfilerRecorder::StartNew(ProfilerCategory, std::string_view name, int capacity) {
    ProfilerRecorder recorder;
    recorder.state = std::make_shared<State>(State{.read = Counter(name), .capacity = size_t(std::max(capacity, 1))});
    recorders.push_back(recorder.state);
    return recorder;
}

int ProfilerRecorder::Capacity() const { return state ? static_cast<int>(state->capacity) : 0; }

long long ProfilerRecorder::LastValue() const { return state && !state->samples.empty() ? state->samples.back() : 0; }

std::vector<long long> ProfilerRecorder::Samples() const {
    return state ? std::vector<long long>(state->samples.begin(), state->samples.end()) : std::vector<long long>{};
}

void Profiler::EndFrame(double mainThreadSeconds) {
    // Stored before the counters are read, because Main Thread reports it: 0.25 s becomes
    // 250000000.
    lastFrameSeconds = mainThreadSeconds;
    std::erase_if(recorders, [](const auto& recorder) { return recorder.expired(); });
    for (const auto& weak : recorders) {
        const auto recorder = weak.lock();
        if (!recorder->read) continue;
        recorder->samples.push_back(recorder->read());
        // One sample came in, so dropping one keeps the bound.
        if (recorder->samples.size() > recorder->capacity) recorder->samples.pop_front();
    }
}

}  // namespace Morvaine::inline Engine
