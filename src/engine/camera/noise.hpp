#pragma once

#include "engine/camera/noise_profile.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {

/// Shakes the virtual camera on its object. The phase is its own, so the profile may be replaced in every frame.
class CameraNoise : public Component {
public:
    Ref<NoiseProfile> profile;
    float amplitudeGain = 1, frequencyGain = 1;

    void Advance(float seconds) { phase += seconds * frequencyGain; }
    Vector2 Offset() const;
    /// Degrees.
    float Roll() const;

    FIELDS(CameraNoise, Component, profile, amplitudeGain, frequencyGain)

private:
    float Sum(const std::vector<NoiseChannel>& layers, NoiseWave NoiseChannel::* axis, uint32_t seed) const;

    double phase = 0;
};

}  // namespace Morvaine::inline Engine
