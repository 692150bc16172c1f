#pragma once

#include "data/battle/player_damage_data.hpp"
#include "data/items/item_effects.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Morvaine {

/// A bolt that leaps from body to body, but never to the player. Its hits credit nobody, so they set off no others.
class ChainLightingArrow : public Component {
public:
    static constexpr float Threshold = 0.01f;
    static constexpr size_t MaxTargetsListCount = 5;

    Ref<SceneObject> lightingExplosionPrefab;
    Ref<SpriteRenderer> spriteRenderer;

    /// Sets off from the body that was hit, or ends at once when no other is near.
    void Init(DamageGetter getter, IHittable* firstReceiver, float hops, float searchRadius, float newSpeed);

    void OnCreated() override { SetFlying(false); }
    void OnDisabled() override { SetFlying(false); }
    void FixedUpdate() override;

    FIELDS(ChainLightingArrow, Component, lightingExplosionPrefab, spriteRenderer)

private:
    void SetFlying(bool flying);
    bool FindNewTarget();
    void Strike(Vector2 point);

    DamageGetter damageGetter;
    Ref<IDamageable> currentTarget, lastTarget;
    float speed = 0, hopCount = 0, radius = 0;
    bool initialized = false;
    std::vector<Collider*> nearby;
};

/// Sends a bolt on from what the player has just hit, one bolt at a time.
class ChainLighting : public EquipmentEffect {
public:
    float hopCount = 5;
    float searchRadius = 10;
    float speed = 12;
    PlayerDamageData damageData;
    Ref<ChainLightingArrow> prefab;

    void Prepare(const DamageInfo& info, PlayerDamageGetter getter);
    bool CanSpawn() const;

    void Start() override;

    FIELDS(ChainLighting, EquipmentEffect, hopCount, searchRadius, speed, damageData, prefab)

private:
    DamageInfo damageInfo;
    PlayerDamageGetter getDamageFunc;
    Ref<ChainLightingArrow> lightingArrow;
};

}  // namespace Morvaine
