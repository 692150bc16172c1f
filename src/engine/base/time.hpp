#pragma once

#include <cstdint>

namespace Morvaine::inline Engine {

/// The game's clocks, in seconds. Inside a fixed step, Delta and Now are the step's.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;
    /// A longer frame counts as this long, so that a stall does not spiral.
    static constexpr double LongestFrame = 0.2;

    static float Delta() { return clock.inFixedStep ? FixedDelta : clock.delta; }
    static double Now() { return clock.inFixedStep ? clock.fixedNow : clock.now; }
    static float UnscaledDelta() { return clock.unscaledDelta; }
    static double UnscaledNow() { return clock.unscaledNow; }
    static int64_t FrameCount() { return clock.frame; }
    static int64_t StepCount() { return clock.step; }
    static bool InFixedStep() { return clock.inFixedStep; }
    /// How far the frame lies between the last fixed step and the next, from 0 to 1.
    static float StepFraction();

    static float Scale() { return clock.scale; }
    /// At 0 the fixed steps stop, even in mid-frame; frames and unscaled waits go on.
    static void SetScale(float scale);
    /// Stands game time still for so many real seconds, as the scale 0 would, but apart from the scale: whoever sets
    /// the scale neither ends the hold nor is undone by it, and the hold ends by itself, paused or not. A longer
    /// hold outlasts a shorter one; they do not add up.
    static void Hold(float seconds);
    static bool Held() { return clock.hold > 0; }

    // The host drives the clock with these.
    static void Reset() { clock = {}; }
    static void BeginFrame(double realSeconds);
    /// False when no step is owed.
    static bool BeginFixedStep();
    static void EndFixedStep() { clock.inFixedStep = false; }

private:
    struct Clock {
        double now = 0, fixedNow = 0, unscaledNow = 0;
        float delta = 0, unscaledDelta = 0, scale = 1;
        double hold = 0;
        int64_t frame = 0, step = 0;
        bool inFixedStep = false;
    };
    static Clock clock;
};

}  // namespace Morvaine::inline Engine
