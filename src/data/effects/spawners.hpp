#pragma once

#include "data/battle/hit_box.hpp"
#include "data/effects/trail_data.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Morvaine {

/// Spawns at a fixed period, rounded up to whole steps.
class FrequencyCall : public Component {
public:
    /// Seconds between spawns; none at 0 or less.
    float spawnFrequency = -1;

    void OnEnabled() override { time = 0; }

    FIELDS(FrequencyCall, Component, spawnFrequency)

protected:
    void FixedUpdate() override;
    virtual void Spawn() = 0;

private:
    float time = 0;
};

/// One after-image: it fades and grows, then returns to the pool.
class HideEffect : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Material> standardMaterial;

    void Init(const TrailData& trailData, const SpriteRenderer& copy);
    void OnCreated() override { color = spriteRenderer->color; }

    FIELDS(HideEffect, Component, spriteRenderer, standardMaterial)

private:
    void FixedUpdate() override;

    Color color;
    float effectDuration = 0, newScale = 1, time = 0;
};

/// Leaves after-images of a sprite or a rig.
class TrailGenerator : public FrequencyCall {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<HideEffect> prefab;
    TrailData trailData;

    void Init(const TrailData& data);

    FIELDS(TrailGenerator, FrequencyCall, spriteRenderer, prefab, trailData)

private:
    void Spawn() override;
};

/// A shock wave: it runs along its right axis, leaving hit boxes, until it meets a wall.
class WaveSpawner : public FrequencyCall {
public:
    Ref<Rigidbody> rigidbod;
    Ref<Transform> colliderCheck;
    LayerMask stopWhenCollides;
    Ref<HitBox> prefab;
    float moveSpeed = 10;
    DamageData prefabDamage;

    void Active(float speed, float period, const DamageData& damage);

    FIELDS(WaveSpawner, FrequencyCall, rigidbod, colliderCheck, stopWhenCollides, prefab, moveSpeed, prefabDamage)

protected:
    void FixedUpdate() override;
    void Spawn() override;
};

/// A shock wave that also ends after so many hit boxes.
class LimitedWaveSpawner : public WaveSpawner {
public:
    int wavesAmount = 0;

    void Active(float speed, float period, const DamageData& damage, int amount);

    FIELDS(LimitedWaveSpawner, WaveSpawner, wavesAmount)

private:
    void FixedUpdate() override;
    void Spawn() override;

    int currentWave = 0;
};

}  // namespace Morvaine
