#pragma once

#include "engine/base/event.hpp"

namespace Morvaine {

/// Counts fixed steps toward a set time. A new one is complete.
class Timer {
public:
    /// Raised once for each Set, on the step that reaches the time; never for Set(0). A handler may call Set.
    Event<> OnCompleted;

    void Set(float seconds);
    /// The owner calls it once a fixed step.
    void FixedTick();

    /// The seconds counted, which may overshoot by less than a step.
    float Counter() const { return counter; }
    bool IsCompleted() const { return counter >= timeInSeconds; }
    /// Not clamped; 1 for a time of zero.
    float Progression() const { return timeInSeconds == 0 ? 1 : counter / timeInSeconds; }

private:
    float counter = 0, timeInSeconds = 0;
};

}  // namespace Morvaine
