/*
 * Copies each broadcast shake into a profile of its own and points the camera's noise at it, with
 * the power as both gains. It hears broadcasts only while enabled.
 */
#include "core/shake/shake_listener.hpp"

#include "core/shake/shaker.hpp"

namespace Morvaine {

REGISTER(ShakeListener);

void ShakeListener::OnCreated() {
    if (!cameraRig) cameraRig = GetComponent<VirtualCamera>();
    // Reads from the rig's object, so the fallback above has to run first.
    basic = cameraRig->GetComponent<CameraNoise>();
}

void ShakeListener::OnEnabled() {
    basic->profile = nullptr;
    Shaker::OnUpdateShake.Subscribe(this, &ShakeListener::OnUpdateShake);
}

void ShakeListener::OnDisabled() { Shaker::OnUpdateShake.Unsubscribe(this, &ShakeListener::OnUpdateShake); }

void ShakeListener::OnUpdateShake(const ShakeResult& shake) {
    profile.positionNoise = shake.positionNoise;
    profile.orientationNoise = shake.orientationNoise;
    // The option is read at each broadcast, so switching it off takes the noise away with the next
    // one.
    basic->profile = Shaker::ShakeActive() ? &profile : nullptr;
    basic->amplitudeGain = basic->frequencyGain = Shaker::ShakeActive() ? shake.power : 0;
}

}  // namespace Morvaine
