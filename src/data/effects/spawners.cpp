/*
 * Emits pooled objects at a fixed period: fading after-images of a sprite, or hit boxes left
 * behind by a moving wave. FrequencyCall keeps the clock and calls the subclass's Spawn; Init or
 * Active must supply the settings after an object leaves the pool.
 */
#include "data/effects/spawners.hpp"

#include "core/pool/object_pool.hpp"
#include "engine/engine.hpp"

namespace Morvaine {

REGISTER(HideEffect);
// After-image settings, which a graph may keep and hand to a generator.
REGISTER(TrailData);
REGISTER(TrailGenerator);
REGISTER(WaveSpawner);
REGISTER(LimitedWaveSpawner);

void FrequencyCall::FixedUpdate() {
    if (spawnFrequency <= 0) return;
    time += Time::FixedDelta;
    if (time < spawnFrequency) return;
    // Any excess is dropped. With a period of 0.05 and steps of 0.02, it spawns on every third
    // step, 0.06 apart.
    time = 0;
    Spawn();
}

void HideEffect::Init(const TrailData& trailData, const SpriteRenderer& copy) {
    time = 0;
    color.a = 1;
    effectDuration = trailData.effectDuration;
    newScale = trailData.scale;
    spriteRenderer->SetMaterial(trailData.material ? trailData.material : standardMaterial);
    spriteRenderer->CopyDrawing(copy);
}

void HideEffect::FixedUpdate() {
    // The share of the fade done in one step: 0.02 of 0.1 seconds is 0.2, so alpha runs out in
    // about five steps while time climbs from 0 to 1 and drives the scale.
    const float progress = Time::FixedDelta / effectDuration;
    color.a -= progress;
    time += progress;
    spriteRenderer->color = color;
    transform->SetLocalScale(Vector3(1, 1, 1) * Lerp(1.0f, newScale, time));
    if (color.a <= 0) ObjectPool::ReturnToPool(this);
}

void TrailGenerator::Init(const TrailData& data) {
    trailData = data;
    spawnFrequency = data.spawnFrequency;
}

void TrailGenerator::Spawn() {
    const Transform& source = *spriteRenderer->transform;
    ObjectPool::SpawnPooledObject(prefab, source.Position(), source.Rotation())->Init(trailData, *spriteRenderer);
}

void WaveSpawner::Active(float speed, float period, const DamageData& damage) {
    spawnFrequency = period;
    moveSpeed = speed;
    rigidbod->velocity = transform->Right() * speed;
    prefabDamage = damage;
}

void WaveSpawner::FixedUpdate() {
    // Runs before the wall check, so a hit box may still be left on the step that ends the wave.
    FrequencyCall::FixedUpdate();
    if (Physics::OverlapPoint(colliderCheck->Position(), stopWhenCollides)) ObjectPool::ReturnToPool(this);
}

void WaveSpawner::Spawn() {
    ObjectPool::SpawnPooledObject(prefab, transform->Position())->SetDamage(prefabDamage, false);
}

void LimitedWaveSpawner::Active(float speed, float period, const DamageData& damage, int amount) {
    WaveSpawner::Active(speed, period, damage);
    // A reused wave would otherwise start with the count of its last run.
    currentWave = 0;
    wavesAmount = amount;
}

void LimitedWaveSpawner::FixedUpdate() {
    WaveSpawner::FixedUpdate();
    // A wall may have sent it back already in this step.
    if (currentWave >= wavesAmount && sceneObject->IsActiveSelf()) ObjectPool::ReturnToPool(this);
}

void LimitedWaveSpawner::Spawn() {
    WaveSpawner::Spawn();
    ++currentWave;
}

}  // namespace Morvaine
