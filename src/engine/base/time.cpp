#include "engine/base/time.hpp"

#include "engine/base/math.hpp"

#include <algorithm>

namespace Morvaine::inline Engine {
namespace {
constexpr double StepSeconds = 0.02;
constexpr double Slack = 1e-7;  // frames that add up to a step exactly must not miss it by rounding
}  // namespace

Time::Clock Time::clock;

float Time::StepFraction() { return Clamp01(static_cast<float>((clock.now - clock.fixedNow) / StepSeconds)); }

void Time::SetScale(float scale) { clock.scale = scale > 0 ? scale : 0; }

void Time::Hold(float seconds) { clock.hold = std::max(clock.hold, static_cast<double>(seconds)); }

void Time::BeginFrame(double realSeconds) {
    const double seconds = Clamp(realSeconds, 0.0, LongestFrame);
    ++clock.frame;
    clock.unscaledDelta = static_cast<float>(seconds);
    clock.unscaledNow += seconds;
    // A frame that ends the hold runs its last part.
    const double held = std::min(seconds, clock.hold);
    clock.hold = clock.hold - held > Slack ? clock.hold - held : 0;
    clock.delta = static_cast<float>((seconds - held) * clock.scale);
    clock.now += (seconds - held) * clock.scale;
}

bool Time::BeginFixedStep() {
    const double next = static_cast<double>(clock.step + 1) * StepSeconds;
    if (clock.scale == 0 || next > clock.now + Slack) return false;
    ++clock.step;
    clock.fixedNow = next;
    clock.inFixedStep = true;
    return true;
}

}  // namespace Morvaine::inline Engine
