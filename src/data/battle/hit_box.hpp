#pragma once

#include "data/battle/damage.hpp"

namespace Morvaine {

/// Turns each contact of its trigger into a hit. It is inert until it is given a damage, and knows neither friend nor
/// foe: the layers decide what it meets.
class HitBox : public Component {
public:
    enum class TargetHitType { Unknown, Hittable, Damageable, KilledDamageable };

    /// Raised before each hit, even one that the receiver then ignores.
    Event<IHittable*> OnApplyDamage;

    /// The last that SetDamage was given, if any.
    const std::optional<Morvaine::DamageData>& DamageData() const { return damageData; }
    /// Rolls at every contact, or once for all when the damage is fixed.
    void SetDamage(const Morvaine::DamageData& damage, bool isFixedDamage = false);
    /// Delivers this one at every contact.
    void SetDamage(SharedDamage damage);
    void SetDamageGetter(DamageGetter getter) { createDamage = std::move(getter); }
    void SetAttacker(IAttacker* value) { attacker = value; }
    HitBox& operator+(const Morvaine::DamageData& damage);

    /// Resolves one contact.
    void ApplyDamage(Collider& other);

    /// Makes this a body's own box, that hurts by touch. Whoever it hurts is carried clear of it; where a wall stops
    /// that, `stepAway` moves the body the rest of the way (told the side it is pushed from, +1 the right, and how
    /// far). Without `stepAway` the body stands its ground.
    void SetTouch(std::function<void(float xDirection, float distance)> stepAway);
    bool ByTouch() const { return touch; }
    void StepAway(float xDirection, float distance) const {
        if (stepAway) stepAway(xDirection, distance);
    }

    void OnTriggerEnter(Collider& other) override;
    void OnParticleCollision(SceneObject& other) override;

    FIELDS(HitBox, Component)

protected:
    /// Hears how a contact ended; a wall is Unknown.
    virtual void AfterHit(TargetHitType /*result*/) {}

    DamageGetter createDamage;
    Ref<IAttacker> attacker;

private:
    std::optional<Morvaine::DamageData> damageData;
    bool touch = false;
    std::function<void(float, float)> stepAway;
};

}  // namespace Morvaine
