/*
 * Adds up fixed steps until the set time is reached.
 */
#include "core/shared/timer.hpp"

#include "engine/base/time.hpp"

namespace Morvaine {

void Timer::Set(float seconds) {
    timeInSeconds = seconds;
    counter = 0;
}

void Timer::FixedTick() {
    // Leaves a finished timer alone, so later steps don't raise the event again.
    if (IsCompleted()) return;
    counter += Time::FixedDelta;
    if (IsCompleted()) OnCompleted();
}

}  // namespace Morvaine
