/*
 * Turns the shake updates of Shaker into speeds for the two motors of the current pad. The
 * controller listens from its creation to its destruction, adds up position and orientation noise
 * with separate multipliers for each motor, and passes on a pair that differs from the last one.
 */
#include "input/rumble.hpp"

#include <cmath>

#include "core/shake/shaker.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "engine/base/statics.hpp"
#include "engine/input/devices.hpp"

namespace Morvaine {

REGISTER(RumbleController);

// The option is static and outlives any controller, so shutdown puts it back to its starting
// value.
AT_STARTUP(Statics::OnShutdown([] { RumbleController::SetActive(true); }));

void Rumble::SetRumble(float lowFrequency, float highFrequency) {
    if (InputDevice* pad = Devices::CurrentGamepad()) pad->SetMotorSpeeds(lowFrequency, highFrequency);
}

void RumbleController::SetActive(bool enable) {
    gamepadVibrationActive = enable;
    // OnUpdateRumble returns early while the option is off, so no later update would stop the
    // motors.
    if (!enable) Rumble::SetRumble(0, 0);
}

void RumbleController::OnCreated() {
    Singleton::OnCreated();
    Shaker::OnUpdateShake.Subscribe(this, &RumbleController::OnUpdateRumble);
}

void RumbleController::OnDestroyed() {
    Shaker::OnUpdateShake.Unsubscribe(this, &RumbleController::OnUpdateRumble);
    // No update arrives after unsubscribing, so a shake cut short has to be silenced here.
    Rumble::SetRumble(0, 0);
}

void RumbleController::OnUpdateRumble(const ShakeResult& shake) {
    if (!gamepadVibrationActive) return;
    float low = 0, high = 0;
    // At zero power both speeds stay 0, which sends a single stop when a shake ends.
    if (shake.power != 0) {
        const GeneralSettings& settings = GameSettings::General();
        low = Convert(shake.positionNoise, settings.positionLowFrequencyMultiplier,
                      settings.positionLowAmplitudeMultiplier) +
              Convert(shake.orientationNoise, settings.rotationLowFrequencyMultiplier,
                      settings.rotationLowAmplitudeMultiplier);
        high = Convert(shake.positionNoise, settings.positionHighFrequencyMultiplier,
                       settings.positionHighAmplitudeMultiplier) +
               Convert(shake.orientationNoise, settings.rotationHighFrequencyMultiplier,
                       settings.rotationHighAmplitudeMultiplier);
    }
    if (low == currentLow && high == currentHigh) return;
    currentLow = low;
    currentHigh = high;
    Rumble::SetRumble(low, high);
}

// Adds the weighted sizes of all waves and divides by the number of channels, not of waves. One
// channel whose only wave has frequency 2 and amplitude 0.5, with multipliers 0.1 and 0.4, gives
// 0.2 + 0.2 = 0.4; a second, silent channel halves that to 0.2. Signs are dropped so that opposite
// waves do not cancel out.
float RumbleController::Convert(const std::vector<NoiseChannel>& noiseParams, float frequencyMultiplier,
                                float amplitudeMultiplier) {
    if (noiseParams.empty()) return 0;
    float frequencies = 0, amplitudes = 0;
    for (const NoiseChannel& channel : noiseParams) {
        for (const NoiseWave* wave : {&channel.x, &channel.y, &channel.z}) {
            frequencies += std::abs(wave->frequency) * frequencyMultiplier;
            amplitudes += std::abs(wave->amplitude) * amplitudeMultiplier;
        }
    }
    return (frequencies + amplitudes) / static_cast<float>(noiseParams.size());
}

}  // namespace Morvaine
