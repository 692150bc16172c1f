#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Morvaine::inline Engine {

enum class ProfilerCategory { Internal, Memory, Render };

/// Keeps the last figures of one of the engine's counters, one a frame, for as long as it is held. The counters:
/// "Main Thread" (nanoseconds of a frame's work), "System Used Memory" and "GC Reserved Memory" (bytes of the process
/// and of its heap), "Draw Calls Count". Another name records nothing.
class ProfilerRecorder {
public:
    ProfilerRecorder() = default;
    static ProfilerRecorder StartNew(ProfilerCategory category, std::string_view name, int capacity = 1);

    bool Valid() const { return state != nullptr; }
    int Capacity() const;
    /// 0 before the first frame.
    long long LastValue() const;
    /// Oldest first, at most Capacity() of them.
    std::vector<long long> Samples() const;
    void Dispose() { state.reset(); }

    struct State;

private:
    std::shared_ptr<State> state;
};

namespace Profiler {
/// The host's call at the end of every frame.
void EndFrame(double mainThreadSeconds);
}  // namespace Profiler

}  // namespace Morvaine::inline Engine
