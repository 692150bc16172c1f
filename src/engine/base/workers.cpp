/*
 * Runs jobs on three threads that share one queue. A job's State is shared by its handles and the
 * queue, so the work runs even if every handle is dropped. A worker takes the oldest job, runs it
 * without the lock, then marks it done under the lock and wakes whoever waits in IsDone, Join or
 * Drain.
 */
#include "engine/base/workers.hpp"

#include <array>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Morvaine::inline Engine {

struct Job::State {
    std::function<void()> work;
    bool keepWork = false;
    std::exception_ptr error;
    bool done = false;  // guarded by the pool's mutex
};

namespace {

struct Pool {
    Pool() {
        for (std::jthread& thread : threads) thread = std::jthread([this](std::stop_token stop) { Work(stop); });
    }

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // When a stop is requested this still returns true while jobs are queued, so they run
        // before the thread ends.
        while (queued.wait(lock, stop, [this] { return !queue.empty(); })) {
            const auto job = std::move(queue.front());
            queue.erase(queue.begin());
            lock.unlock();
            try {
                job->work();
            } catch (...) {
                job->error = std::current_exception();
            }
            // Frees what the work captured before `done` is set, so whoever sees the job done
            // knows its captures are released.
            if (!job->keepWork) job->work = nullptr;
            lock.lock();
            job->done = true;
            --unfinished;
            // Wakes all, since the waiters may each be waiting for a different job.
            finished.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any queued, finished;
    /// A few at most wait at once; a vector keeps its room, where a deque would allocate as the queue moves on.
    std::vector<std::shared_ptr<Job::State>> queue;
    int unfinished = 0;
    bool deterministic = false;
    // Declared last and so destroyed first: the threads are joined while the mutex and the queue
    // still exist.
    std::array<std::jthread, 3> threads;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// Takes the job by value: the coroutine's frame then keeps the State alive, and the condition can
// refer to it there.
Async<> Await(Job job) {
    co_await Until([&job] { return job.IsDone(); });
    job.Join();
}

/// Under the pool's lock.
void Queue(const std::shared_ptr<Job::State>& state) {
    Pool& pool = ThePool();
    pool.queue.push_back(state);
    ++pool.unfinished;
    pool.queued.notify_one();
}

}  // namespace

Job::Job(std::function<void()> work, bool keepWork)
    : state(std::make_shared<State>(State{.work = std::move(work), .keepWork = keepWork})) {
    const std::lock_guard lock(ThePool().mutex);
    Queue(state);
}

void Job::Rerun() {
    if (!state || !state->keepWork) throw std::logic_error("Only a job that keeps its work can run again");
    const std::lock_guard lock(ThePool().mutex);
    // Queuing a job that has not ended would put one State in the queue twice, for two threads to
    // run at once.
    if (!state->done) throw std::logic_error("A job ran again before it had ended");
    state->done = false;
    state->error = nullptr;
    Queue(state);
}

bool Job::IsDone() const {
    if (!state) return true;
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    if (pool.deterministic) pool.finished.wait(lock, [this] { return state->done; });
    return state->done;
}

void Job::Join() const {
    if (!state) return;
    std::unique_lock lock(ThePool().mutex);
    ThePool().finished.wait(lock, [this] { return state->done; });
    // The error stays, so every Join throws it again until a Rerun clears it.
    if (state->error) std::rethrow_exception(state->error);
}

Async<> Job::Finished() const { return Await(*this); }

void Workers::Drain() {
    std::unique_lock lock(ThePool().mutex);
    // Counts running jobs too; an empty queue alone would not mean that they have ended.
    ThePool().finished.wait(lock, [] { return ThePool().unfinished == 0; });
}

void Workers::SetDeterministic(bool deterministic) { ThePool().deterministic = deterministic; }

}  // namespace Morvaine::inline Engine
