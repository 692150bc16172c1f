#pragma once

#include "core/shared/singleton.hpp"
#include "engine/camera/noise_profile.hpp"

namespace Morvaine {

struct ShakeResult;

/// The motors of the pad in use.
namespace Rumble {
/// Speeds from 0 to 1; nothing happens without a pad.
void SetRumble(float lowFrequency, float highFrequency);
}  // namespace Rumble

/// Makes the pad tremble with the camera: the shake's noise, weighed by the general settings, gives the speeds of the
/// two motors. Its power only switches it on and off. Speeds go to the pad only when they change.
class RumbleController : public Singleton<RumbleController> {
public:
    /// The gameplay option; switching off stops the motors at once.
    static void SetActive(bool enable);
    static bool IsActive() { return gamepadVibrationActive; }

    float currentLow = 0, currentHigh = 0;

    void OnCreated() override;
    void OnDestroyed() override;

    FIELDS(RumbleController, Component)

private:
    void OnUpdateRumble(const ShakeResult& shakeResult);
    static float Convert(const std::vector<NoiseChannel>& noiseParams, float frequencyMultiplier,
                         float amplitudeMultiplier);

    static inline bool gamepadVibrationActive = true;
};

}  // namespace Morvaine
