#pragma once

#include <functional>
#include <memory>

#include "engine/base/routine.hpp"

namespace Morvaine::inline Engine {

/// A piece of work on a worker thread. It must touch no Object, Ref or log.
class Job {
public:
    struct State;

    /// Empty: it counts as done.
    Job() = default;
    /// With `keepWork` the work stays after it has run, so that `Rerun` can queue it again.
    explicit Job(std::function<void()> work, bool keepWork = false);

    /// Queues kept work again once it has ended, allocating nothing: for work that runs in every step.
    void Rerun();

    /// Under a virtual clock this waits for the work, so that a run never depends on the threads' speed.
    bool IsDone() const;
    /// Blocks until the work has ended, and throws what it threw.
    void Join() const;
    /// The same as a wait, tested once a frame.
    Async<> Finished() const;

private:
    std::shared_ptr<State> state;
};

namespace Workers {
/// Blocks until every job has ended.
void Drain();
void SetDeterministic(bool deterministic);
}  // namespace Workers

}  // namespace Morvaine::inline Engine
