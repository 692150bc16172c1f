#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/object.hpp"

namespace Morvaine::inline Engine {

/// One running Routine or Async, with the routines that it is inside of.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    virtual ~Fiber();

    bool IsDone() const { return done; }
    /// Ends it where it stands. It may be the caller itself, which then ends at its next wait.
    void Stop();
    /// Continues at `point`, unless it was stopped or its owner has died.
    void Resume(std::coroutine_handle<> point);
    /// Called by the outermost coroutine as it ends.
    void Finish();
    /// Continues `waiter` at `point` once this one is done.
    void Notify(Fiber& waiter, std::coroutine_handle<> point);
    /// Throws what ended it, if anything did.
    void ThrowError();

    std::coroutine_handle<> root;
    ObjectId owner;
    std::exception_ptr error;
    bool running = false;

private:
    void End();

    std::vector<std::pair<std::shared_ptr<Fiber>, std::coroutine_handle<>>> waiters;
    bool done = false, stopped = false, errorSeen = false;
};

/// Something to co_await, in a Routine or an Async. Every wait lasts at least until its phase next comes round.
class [[nodiscard]] Wait {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> point) {
        Park(*point.promise().fiber, point);
    }
    void await_resume() const;

    Phase phase = Phase::Frame;
    double gameTime = 0, realTime = 0;
    std::function<bool()> condition;
    std::exception_ptr error;  // thrown by the condition

private:
    void Park(Fiber& fiber, std::coroutine_handle<> point);
};

Wait NextFrame();
Wait EndOfFrame();
/// Until the end of the next fixed step, after its contacts.
Wait NextFixedStep();
Wait Seconds(float seconds);
/// Ignores the time scale.
Wait RealSeconds(float seconds);
/// Tests once a frame, beginning with the next.
Wait Until(std::function<bool()> condition);

/// A timed sequence. It does nothing until Component::StartRoutine runs it or another routine awaits it.
/// Take parameters by value, and never write one as a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
        };
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller);
    void await_resume() const;

    /// Hands the routine to a new fiber, which has not run yet.
    std::shared_ptr<Fiber> IntoFiber(ObjectId owner) &&;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Names a started routine. It may be empty, and may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<Fiber> fiber;
};

/// Runs a routine that no deactivation stops: it lasts as long as its owner, or the application without one.
RoutineHandle StartDetached(Routine routine, const Object* owner = nullptr);

template <class T>
struct AsyncResult {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
};
template <>
struct AsyncResult<void> {
    void return_void() {}
};

/// Work that starts at once, resumes on the main thread and carries its result or its error; an error that nobody
/// awaits is logged. It goes on when the handle is dropped and when its starter is deactivated. As a method of an
/// Object it ends silently, with whatever awaits it, once that object is destroyed; to outlive it, be static.
template <class T = void>
class Async {
    struct State : Fiber, AsyncResult<T> {};

    struct PromiseBase {
        std::shared_ptr<State> fiber = std::make_shared<State>();
    };
    struct ValuePromise : PromiseBase {
        void return_value(std::conditional_t<std::is_void_v<T>, int, T> result) {
            this->fiber->return_value(std::move(result));
        }
    };
    struct VoidPromise : PromiseBase {
        void return_void() {}
    };

public:
    struct promise_type : std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise> {
        promise_type() = default;
        template <class Self, class... Args>
            requires std::is_base_of_v<Object, Self>
        promise_type(Self& self, Args&...) {
            this->fiber->owner = self.Id();
        }

        struct Return : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> self) noexcept { self.promise().fiber->Finish(); }
        };
        Async get_return_object() {
            this->fiber->root = std::coroutine_handle<promise_type>::from_promise(*this);
            return Async(this->fiber);
        }
        std::suspend_never initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->fiber->error = std::current_exception(); }
    };

    /// Empty: it counts as done.
    Async() = default;

    bool IsDone() const { return !state || state->IsDone(); }
    /// The result of finished work; throws its error.
    T Result() const {
        if (state) state->ThrowError();
        if constexpr (!std::is_void_v<T>) return state ? state->value.value() : std::optional<T>().value();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> point) const {
        state->Notify(*point.promise().fiber, point);
    }
    T await_resume() const { return Result(); }

private:
    explicit Async(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

/// Ends when all have; throws the first error in their order.
template <class T>
Async<> WhenAll(std::vector<Async<T>> all) {
    std::exception_ptr first;
    for (const Async<T>& one : all) {
        try {
            co_await one;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

/// The host drives the waits with these.
namespace Scheduler {
void Run(Wait::Phase phase);
void StopAll();
}  // namespace Scheduler

}  // namespace Morvaine::inline Engine
