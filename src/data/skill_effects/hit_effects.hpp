#pragma once

#include "data/projectiles/homing.hpp"

namespace Morvaine {

/// Marks a hit that catches the player in a web instead of hurting; see Damage::HasEffect.
class SpiderStun : public HitEffect {
public:
    bool AffectReceiver() const override { return true; }
    bool AffectSender() const override { return false; }
};

/// Poison, bleeding or fire: a little damage of the hit's type, again and again.
class TickDamage : public HitEffect {
public:
    using Applier = std::function<void(Damage& damage, bool showEffects, bool applyHitEffects)>;
    using IconSwitch = std::function<void(DamageType type, bool shown)>;

    int tickDamage = 2;
    int tickCount = 5;
    /// That of the hit that it was prepared with.
    DamageType EffectType = DamageType::Default;

    static float TimePerTick();
    void Prepare(Applier apply, const DamageInfo& info, IconSwitch icon = {});

    void Start() override;
    bool Update() override;
    void End() override;
    bool AffectReceiver() const override { return true; }
    bool AffectSender() const override { return false; }
    std::shared_ptr<HitEffect> Clone() override;

    FIELDS(TickDamage, HitEffect, tickDamage, tickCount)

private:
    Applier doDamage;
    IconSwitch activeIcon;
    Damage damage;
    int currentTicks = 0;
    float currentTime = 0;
};

using StealReceiver = std::function<void(AttributePoints meter, int amount)>;

/// Carries stolen points to the thief: away first, then round and home. It is lost if the thief is.
class StealOrb : public Component {
public:
    static float MoveSpeed();
    static float RotationSpeed();
    void Init(Transform* thief, AttributePoints meter, int amount, StealReceiver receiver);

    void Update() override;

private:
    StealReceiver stealFunc;
    Ref<Transform> target;
    AttributePoints steal = AttributePoints::HeathPoints;
    int stealValue = 0;
    HomingCourse course;
};

/// Gives the attacker a share of the damage dealt, rounded up.
/// Content names its class with "$type" where it gives its own "type", the meter that it fills.
class Steal : public HitEffect {
public:
    AttributePoints type = AttributePoints::HeathPoints;
    float percentage = 10;
    Ref<StealOrb> prefab;

    void Prepare(const DamageInfo& info, Transform* thief, StealReceiver receiver);

    void Start() override;
    bool AffectReceiver() const override { return false; }
    bool AffectSender() const override { return true; }
    std::shared_ptr<HitEffect> Clone() override;

    FIELDS(Steal, HitEffect, type, percentage, prefab)

private:
    int dealt = 0;
    Vector2 contactPoint;
    Ref<Transform> target;
    StealReceiver stealFunc;
};

}  // namespace Morvaine
