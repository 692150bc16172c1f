/*
 * Runs coroutines as fibers that sleep in lists between frames. Awaiting a Wait parks the fiber
 * and its resume point in the list of that wait's phase; Scheduler::Run walks one such list and
 * resumes each fiber whose wait is over, up to its next wait. A fiber owns its outermost frame, so
 * ending it destroys that frame and the routines held in it. Fibers that await another are resumed
 * when it finishes and stopped when it is stopped.
 */
#include "engine/base/routine.hpp"

#include "engine/base/log.hpp"
#include "engine/base/time.hpp"

namespace Morvaine::inline Engine {
namespace {

// Seconds(0.1f) asked at time 0 ends at about 0.1000000015, so without this a clock standing at
// 0.1 would wait one frame more.
constexpr double Slack = 1e-6;  // a float's seconds are a little off the clock's

struct Parked {
    std::shared_ptr<Fiber> fiber;
    std::coroutine_handle<> point;
    Wait* wait = nullptr;  // in the fiber's frame
    int64_t frame = 0;
};

std::vector<Parked>& ParkedFor(Wait::Phase phase) {
    static std::vector<Parked> lists[3];
    return lists[static_cast<int>(phase)];
}

bool HasLostOwner(const Fiber& fiber) { return fiber.owner.index != 0 && !fiber.owner.IsAlive(); }

bool IsOver(const Parked& parked) {
    Wait& wait = *parked.wait;
    // A wait parked earlier in this frame, say from a fixed step, must not end in it; so even
    // Seconds(0) lasts until the next frame.
    if (wait.phase == Wait::Phase::Frame && parked.frame == Time::FrameCount()) return false;
    if (Time::Now() + Slack < wait.gameTime || Time::UnscaledNow() + Slack < wait.realTime) return false;
    if (!wait.condition) return true;
    bool holds = true;
    parked.fiber->running = true;  // the condition lives in the frame, and may stop its own fiber
    try {
        holds = wait.condition();
    } catch (...) {
        // `holds` is still true, so the wait ends and await_resume throws this inside the
        // coroutine.
        wait.error = std::current_exception();
    }
    parked.fiber->running = false;
    return holds;
}

}  // namespace

Fiber::~Fiber() {
    if (error && !errorSeen) Log::Uncaught(error, Object::Find(owner));
}

void Fiber::Stop() {
    if (done) return;
    stopped = true;
    // A running coroutine cannot have its frame destroyed under it; Resume calls Stop again once
    // it has suspended.
    if (!running) End();
}

void Fiber::Resume(std::coroutine_handle<> point) {
    if (done) return;
    if (stopped || HasLostOwner(*this)) return Stop();
    const auto self = shared_from_this();
    running = true;
    point.resume();
    running = false;
    if (stopped) Stop();
}

void Fiber::Finish() {
    // A stop asked for during the last stretch came too late: the work is complete, so its waiters
    // go on rather than stop.
    stopped = false;
    End();
}

void Fiber::End() {
    // An Async's promise holds a shared pointer to its fiber, and destroying the frame may drop
    // the last one.
    const auto self = shared_from_this();
    // Set before the frame goes, so that a destructor in it that calls Stop finds nothing left to
    // do.
    done = true;
    std::exchange(root, {}).destroy();
    for (const auto& [waiter, point] : std::exchange(waiters, {})) {
        stopped ? waiter->Stop() : waiter->Resume(point);
    }
}

void Fiber::Notify(Fiber& waiter, std::coroutine_handle<> point) {
    waiters.emplace_back(waiter.shared_from_this(), point);
}

void Fiber::ThrowError() {
    errorSeen = true;
    if (error) std::rethrow_exception(error);
}

void Wait::Park(Fiber& fiber, std::coroutine_handle<> point) {
    ParkedFor(phase).push_back({fiber.shared_from_this(), point, this, Time::FrameCount()});
}

void Wait::await_resume() const {
    if (error) std::rethrow_exception(error);
}

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {.phase = Wait::Phase::EndOfFrame}; }
Wait NextFixedStep() { return {.phase = Wait::Phase::FixedStep}; }
Wait Seconds(float seconds) { return {.gameTime = Time::Now() + seconds}; }
Wait RealSeconds(float seconds) { return {.realTime = Time::UnscaledNow() + seconds}; }
Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    if (promise.caller) return promise.caller;
    if (promise.error) Log::Uncaught(promise.error, Object::Find(promise.fiber->owner));
    // Destroys the frame that `self` names, so nothing below may touch the promise, and there is
    // no coroutine left to continue.
    promise.fiber->Finish();
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) {
    // A nested routine shares its caller's fiber: its waits park that fiber at the innermost
    // point, and stopping it ends the whole chain.
    frame.promise().fiber = caller.promise().fiber;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

std::shared_ptr<Fiber> Routine::IntoFiber(ObjectId owner) && {
    auto fiber = std::make_shared<Fiber>();
    frame.promise().fiber = fiber.get();
    fiber->owner = owner;
    // Emptying `frame` keeps ~Routine from destroying what the fiber now owns.
    fiber->root = std::exchange(frame, {});
    return fiber;
}

bool RoutineHandle::IsRunning() const {
    const auto locked = fiber.lock();
    return locked && !locked->IsDone();
}

void RoutineHandle::Stop() {
    if (const auto locked = fiber.lock()) locked->Stop();
}

RoutineHandle StartDetached(Routine routine, const Object* owner) {
    const auto fiber = std::move(routine).IntoFiber(owner ? owner->Id() : ObjectId{});
    fiber->Resume(fiber->root);
    return RoutineHandle(fiber);
}

void Scheduler::Run(Wait::Phase phase) {
    std::vector<Parked>& list = ParkedFor(phase);
    // With the count taken first, whatever parks during this run waits for the next.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        const Parked parked = list[i];  // the list grows meanwhile
        if (HasLostOwner(*parked.fiber)) parked.fiber->Stop();
        // IsDone has to come first: a done fiber's frame is gone, and `parked.wait` pointed into
        // it.
        if (!parked.fiber->IsDone() && !IsOver(parked)) continue;
        list[i].fiber = nullptr;
        parked.fiber->Resume(parked.point);
    }
    std::erase_if(list, [](const Parked& parked) { return !parked.fiber; });
}

void Scheduler::StopAll() {
    for (const auto phase : {Wait::Phase::FixedStep, Wait::Phase::Frame, Wait::Phase::EndOfFrame}) {
        // Fibers that await another fiber are in no list; they are stopped as waiters of the one
        // that ends here.
        for (const Parked& parked : std::exchange(ParkedFor(phase), {})) parked.fiber->Stop();
    }
}

}  // namespace Morvaine::inline Engine
