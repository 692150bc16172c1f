#pragma once

#include "core/shake/shake_data.hpp"
#include "core/shared/singleton.hpp"

namespace Morvaine {

enum class ShakeState { FadingIn, Sustained, FadingOut, Stopped };

/// The envelope of one running shake.
class ShakeInstance {
public:
    explicit ShakeInstance(ShakeParameters parameters) : parameters(std::move(parameters)) {}

    ShakeParameters parameters;

    /// Gives the power after so many more seconds.
    float Step(float seconds);
    bool IsFinished() const { return state == ShakeState::Stopped; }

private:
    ShakeState state = ShakeState::FadingIn;
    float noiseTimer = 0, fadeTransition = 0;
};

/// Runs one shake at a time and broadcasts it, for the camera and the rumble to follow.
class Shaker : public Singleton<Shaker> {
public:
    /// Raised every frame of a shake, the last time with no power.
    static inline Event<const ShakeResult&> OnUpdateShake;

    static void RequestShake(const ShakeParameters& shake);
    static void UpdateShake(const ShakeResult& shake) { OnUpdateShake(shake); }

    /// The screen-shake option, which the listeners honour.
    static bool ShakeActive();
    static void SetActiveShake(bool enable);

private:
    void Update() override;

    std::optional<ShakeInstance> currentShake;
    ShakeResult result;
};

/// Lets a wired event ask for a shake.
class ShakeTrigger : public Component {
public:
    void Shake(const Ref<ShakeData>& shakeData) { Shaker::RequestShake(*shakeData); }
};

}  // namespace Morvaine
