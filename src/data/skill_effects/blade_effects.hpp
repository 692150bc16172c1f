#pragma once

#include "data/battle/hit_box.hpp"
#include "data/battle/player_damage_data.hpp"
#include "data/skill_effects/passive_effects.hpp"

namespace Morvaine {

/// Makes the player's body harmful to touch.
class BodySpike : public EquipmentEffect {
public:
    PlayerDamageData damageData;

    void Prepare(HitBox* spikes, PlayerDamageGetter getter);

    void Start() override;
    bool Update() override { return isFinished; }
    void End() override;

    FIELDS(BodySpike, EquipmentEffect, damageData)

private:
    Ref<HitBox> bodySpike;
    PlayerDamageGetter damageGetter;
    bool isFinished = false;
};

/// Makes the raised shield harmful to touch.
class ImpactSpikes : public LastingEffect {
public:
    PlayerDamageData damageData;

    void Prepare(std::function<void(bool)> spikesSwitch, HitBox* spikes, PlayerDamageGetter getter);

    FIELDS(ImpactSpikes, EquipmentEffect, damageData)

private:
    void Apply(bool on) override;

    std::function<void(bool)> hasSpikes;
    Ref<HitBox> shieldSpike;
    PlayerDamageGetter damageGetter;
};

/// A blade of wind that goes with the player.
class SkyCutter : public LastingEffect {
public:
    PlayerDamageData damageData;
    Ref<HitBox> skyCutterPrefab;

    void Prepare(Transform* pivot, PlayerDamageGetter getter);

    FIELDS(SkyCutter, EquipmentEffect, damageData, skyCutterPrefab)

private:
    void Apply(bool on) override;

    Ref<HitBox> skyCutterHitBox;
    Ref<Transform> playerPivot;
    PlayerDamageGetter getDamageFunc;
};

/// Cuts whatever stays in it, again and again, for a time. Its template must end its own life.
class Saw : public Component {
public:
    /// On a child.
    Ref<HitBox> hitBox;

    void SetDamage(SharedDamage damage) { hitBox->SetDamage(std::move(damage)); }
    void Init(float damageDelay, float collisionDuration);

    void OnDisabled() override;

    FIELDS(Saw, Component, hitBox)

private:
    Routine Rearm(float damageDelay);
    Routine Finish(float collisionDuration);
};

/// Leaves a saw where the player stands.
class MagicSaw : public EquipmentEffect {
public:
    float damageDelay = 0.5f;
    float collisionDuration = 1.6f;
    PlayerDamageData playerDamageData;
    Ref<Saw> magicSawPrefab;

    void Prepare(Transform* point, PlayerDamageGetter getter);

    void Start() override;

    FIELDS(MagicSaw, EquipmentEffect, damageDelay, collisionDuration, playerDamageData, magicSawPrefab)

private:
    Ref<Transform> spawPoint;
    PlayerDamageGetter getDamageFunc;
};

}  // namespace Morvaine
