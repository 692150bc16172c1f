/*
 * Keeps the one rebinding that waits for a press in a static pointer, which the constructor sets
 * and End or the destructor clears. Capture turns a press into an override or a cancel, and
 * CheckTimeOut ends the wait without either.
 */
#include "engine/input/rebinding.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/base/time.hpp"

namespace Morvaine::inline Engine {

namespace {
Rebinding* running = nullptr;
}

Rebinding::Rebinding(InputAction& action, int binding, Options given)
    : action(&action), binding(binding), options(std::move(given)), deadline(Time::UnscaledNow() + options.timeOut) {
    if (running) throw InvalidOperationError("Another control is being rebound");
    running = this;
}

Rebinding::~Rebinding() {
    if (running == this) running = nullptr;
}

bool Rebinding::Capture(const InputControl& control) {
    if (!running) return false;
    const auto fits = [&](const std::string& path) { return control.Matches(path); };
    // Without an action there is nothing to override, so whatever is pressed cancels.
    const bool cancels = fits(running->options.cancelPath) || !running->action;
    if (!cancels) {
        if (std::ranges::any_of(running->options.excluded, fits)) return false;
        running->action->SetOverride(running->binding, control.Path());
    }
    running->End(!cancels);
    return true;
}

void Rebinding::CheckTimeOut() {
    if (running && Time::UnscaledNow() >= running->deadline) running->End(false);
}

void Rebinding::End(bool completed) {
    // Cleared, and the callback moved to a local, before the call, because onEnd may destroy this
    // object or start another rebinding.
    running = nullptr;
    if (const auto onEnd = std::move(options.onEnd)) Guarded(nullptr, [&] { onEnd(completed); });
}

}  // namespace Morvaine::inline Engine
