/*
 * Delays a callback in real time with a routine that the given component runs.
 */
#include "core/utils/coroutine_utils.hpp"

namespace Morvaine::CoroutineUtils {

namespace {

// Taken by value, so the waiting routine owns the action.
Routine WaitAndDo(std::function<void()> action, float seconds) {
    co_await RealSeconds(seconds);
    action();
}

}  // namespace

RoutineHandle DoAfterSeconds(Component& behaviour, std::function<void()> action, float seconds) {
    return behaviour.StartRoutine(WaitAndDo(std::move(action), seconds));
}

}  // namespace Morvaine::CoroutineUtils
