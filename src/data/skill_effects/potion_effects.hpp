#pragma once

#include "data/player_model/player_attributes.hpp"

namespace Morvaine {

/// Asks for a text to float up from a point. The world answers.
inline Event<Vector2, const std::string&, EffectType> OnEffectPopup;

/// Raises damage by a percentage, or a meter's maximum by points, for a time.
class AttributeBooster : public PotionEffect {
public:
    int value = 25;
    float duration = 7;
    /// Follows the value in the popup.
    std::string suffix = "%";
    BoostModifier modifier = BoostModifier::Physical;
    Ref<SceneObject> boostFX;

    void Prepare(Transform* point) { effectPoint = point; }
    /// For a second drink: restarts the time, without a second boost.
    void Renew();

    void Start() override;
    bool Update() override;
    void End() override;

    FIELDS(AttributeBooster, PotionEffect, value, duration, suffix, modifier, boostFX)

private:
    double startTime = 0;
    Ref<Transform> effectPoint;
};

/// Restores a meter in equal, rounded ticks, the first at once.
class RestorePoints : public PotionEffect {
public:
    int restoration = 0;
    /// Fewer than one count as one.
    int totalTicks = 4;
    float timePerTick = 1;
    AttributePoints attributeType = AttributePoints::HeathPoints;
    Ref<SceneObject> restorationFX;

    void Prepare(std::function<void(AttributePoints, int)> restore, Transform* point);
    /// For a second drink: restarts the count.
    void Stack();

    void Start() override { Stack(); }
    bool Update() override;

    FIELDS(RestorePoints, PotionEffect, restoration, totalTicks, timePerTick, attributeType, restorationFX)

private:
    void Tick();

    Ref<Transform> effectPoint;
    std::function<void(AttributePoints, int)> onRestore;
    double lastTick = 0;
    int tickCount = 0;
};

}  // namespace Morvaine
