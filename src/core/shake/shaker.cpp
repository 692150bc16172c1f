/*
 * Steps the running shake through its fades and broadcasts its power and noise each frame.
 * RequestShake sets the shake, Update advances it and listeners follow through the static event.
 * The option is only stored here: switching it off doesn't stop the stepping.
 */
#include "core/shake/shaker.hpp"

#include "engine/base/time.hpp"

namespace Morvaine {

REGISTER(Shaker);
REGISTER(ShakeTrigger, &ShakeTrigger::Shake);

namespace {

bool shakeActive = true;
RESET_ON_SHUTDOWN(shakeActive);
AT_STARTUP(Statics::OnShutdown([] { Shaker::OnUpdateShake.Clear(); }));

/// The share of a fade that passes. A paused frame moves none, not even one that takes no time.
float FadeStep(float seconds, float fadeSeconds) {
    // With a fade of 0.5 seconds, a frame of 0.1 passes 0.2 of it; a fade of zero passes whole in
    // one frame.
    return seconds == 0 ? 0 : fadeSeconds > 0 ? seconds / fadeSeconds : 1;
}

}  // namespace

float ShakeInstance::Step(float seconds) {
    noiseTimer += seconds;
    switch (state) {
        case ShakeState::FadingIn:
            fadeTransition = Clamp01(fadeTransition + FadeStep(seconds, parameters.fadeIn));
            // The clamp lands on exactly 1, so the equality holds even when the step overshoots.
            if (fadeTransition == 1) state = ShakeState::Sustained;
            break;
        case ShakeState::Sustained:
            // The timer runs from the start of the shake, fade-in included: with fadeIn 0.5 and
            // duration 1, the fade-out begins once it reaches 1.5.
            if (noiseTimer >= parameters.fadeIn + parameters.duration) state = ShakeState::FadingOut;
            break;
        case ShakeState::FadingOut:
            fadeTransition = Clamp01(fadeTransition - FadeStep(seconds, parameters.fadeOut));
            if (fadeTransition == 0) state = ShakeState::Stopped;
            break;
        case ShakeState::Stopped: break;
    }
    return fadeTransition;
}

void Shaker::RequestShake(const ShakeParameters& shake) {
    std::optional<ShakeInstance>& current = Instance->currentShake;
    // An equal order replaces the running shake, and the new one starts again from no power.
    if (!current || shake.sortOrder >= current->parameters.sortOrder) current = ShakeInstance(shake);
}

bool Shaker::ShakeActive() { return shakeActive; }

void Shaker::SetActiveShake(bool enable) {
    shakeActive = enable;
    // The flag is set first because listeners read it while they handle this empty frame, which
    // silences them at once.
    if (!enable) UpdateShake({});
}

void Shaker::Update() {
    if (!currentShake) return;
    result.power = currentShake->Step(Time::Delta());
    result.SetNoise(currentShake->parameters.noiseProfile);
    // The reset waits until the power and the profile have been copied to the result, which is
    // still broadcast below.
    if (currentShake->IsFinished()) currentShake.reset();
    UpdateShake(result);
}

}  // namespace Morvaine
