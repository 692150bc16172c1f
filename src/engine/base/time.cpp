#include "engine/base/time.hpp"

#include "engine/base/math.hpp"

namespace Morvaine::inline Engine {
namespace {
constexpr double StepSeconds = 0.02;
constexpr double Slack = 1e-7;  // frames that add up to a step exactly must not miss it by rounding
}  // namespace

Time::Clock Time::clock;

float Time::StepFraction() { return Clamp01(static_cast<float>((clock.now - clock.fixedNow) / StepSeconds)); }

void Time::SetScale(float scale) { clock.scale = scale > 0 ? scale : 0; }

void Time::BeginFrame(double realSeconds) {
    const double seconds = Clamp(realSeconds, 0.0, LongestFrame);
    ++clock.frame;
    clock.unscaledDelta = static_cast<float>(seconds);
    clock.unscaledNow += seconds;
    clock.delta = static_cast<float>(seconds * clock.scale);
    clock.now += seconds * clock.scale;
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
