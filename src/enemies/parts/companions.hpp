#pragma once

#include "core/shared/enums.hpp"
#include "data/enemies/city_settings.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {
class Slider;
class Text;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

class Enemy;
namespace UI::Gameplay {
class ImmunityBar;
}

/// The three bars of the gargoyles' fight, each following its gargoyle from its first hit.
class TripleGargoyleHUD : public Component {
public:
    Ref<Enemy> leftGargoyle, centerGargoyle, rightGargoyle;
    Ref<Slider> leftHealthBar, centerHealthBar, rightHealthBar;
    Ref<UI::Gameplay::ImmunityBar> leftImmunityBar, centerImmunityBar, rightImmunityBar;

    /// The hall's countdown: how long the hero must still be watched before the tank cracks again or the three wake.
    Ref<Transform> countdown;
    Ref<Text> timer;
    Ref<Slider> timerBar;
    /// Seconds of each step, which the hall's graph reads from the settings when it starts.
    float triggerTime = 5;

    static const std::vector<DamageType>& ImmunityTypes();
    void OnEnabled() override;
    void OnDisabled() override;
    /// Shows the seconds left of a step, or hides the countdown for a value below 0.
    void ShowCountdown(float secondsLeft);

    FIELDS(TripleGargoyleHUD, Component, leftGargoyle, centerGargoyle, rightGargoyle, leftHealthBar, centerHealthBar,
           rightHealthBar, leftImmunityBar, centerImmunityBar, rightImmunityBar, countdown, timer, timerBar,
           triggerTime)

private:
    Subscriptions hits;
};

/// Where a gargoyle breathes fire and strikes from, and which of its records it reads.
class Gargoyle : public Component {
public:
    static constexpr float ArcRadius = 10;
    Morvaine::GargoyleType gargoyleType = Morvaine::GargoyleType::City;
    Ref<Transform> fireballPoint, clawPoint;

    Morvaine::GargoyleType GargoyleType() const { return gargoyleType; }

    FIELDS(Gargoyle, Component, gargoyleType, fireballPoint, clawPoint)
};

/// The way a great eye turns, for its graph.
struct BigEye : Component {
    bool rotateClockwise = true;

    FIELDS(BigEye, Component, rotateClockwise)
};

/// The values of a mana drain, which its set-up task writes for its graph.
struct ManaDrain : Component {
    Ref<Transform> Owner;
    Vector2 OrbManaPercentAmount;
    float SpawnOrbsTime = 0, OrbSpeed = 0, OrbRotationSpeed = 0, OrbDisappearDistance = 0, Duration = 0;

    FIELDS(ManaDrain, Component, Owner, OrbManaPercentAmount, SpawnOrbsTime, OrbSpeed, OrbRotationSpeed,
           OrbDisappearDistance, Duration)
};

}  // namespace Morvaine
