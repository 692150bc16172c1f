/*
 * Lays exploding orbs behind a moving projectile. MagicTrail::Setup adds a generator to the
 * projectile's object; the generator adds up the distance moved in each Update and spawns a pooled
 * orb per spacing. Each orb then lives by itself until its timer or a contact calls Explode.
 */
#include "data/skill_effects/magic_trail.hpp"

#include <utility>

#include "core/pool/object_pool.hpp"

namespace Morvaine {

REGISTER(MagicTrail);
REGISTER(ExplosiveOrb);

void ExplosiveOrb::Setup(SharedDamage damage, float duration) {
    SetDamage(std::move(damage));
    timer.Set(duration);
}

void ExplosiveOrb::FixedUpdate() {
    timer.FixedTick();
    if (timer.IsCompleted()) Explode();
}

// Any contact bursts the orb, whatever ApplyDamage makes of the collider.
void ExplosiveOrb::OnTriggerEnter(Collider& other) {
    ApplyDamage(other);
    Explode();
}

void ExplosiveOrb::Explode() {
    if (impactFX) ObjectPool::SpawnPooledObject(impactFX.Get(), transform->Position());
    ObjectPool::ReturnToPool(this);
}

void ExplosiveOrbGenerator::Setup(ExplosiveOrb* orb, SharedDamage damage, float spacing, float duration) {
    constexpr float HeadStart = 0.3f;
    prefab = orb;
    prefabDamage = std::move(damage);
    spawnDistance = spacing;
    orbDuration = duration;
    lastPosition = transform->Position();
    // Part of the first gap counts as travelled: with a spacing of 2 it starts at 0.6, so the
    // first orb comes after about 1.4.
    deltaPosMagnitude = HeadStart * spacing;
}

void ExplosiveOrbGenerator::Update() {
    // Without this the loop below would not end, since taking off zero or less never brings the
    // distance down.
    if (spawnDistance <= 0) return;
    const Vector2 position = transform->Position();
    const Vector2 moved = position - std::exchange(lastPosition, position);
    deltaPosMagnitude += moved.Length();
    // A fast frame may owe several orbs, each set back along the move by what is left. With
    // spacing 2, 1.5 counted and 3 moved, the sum is 4.5, and orbs land 2.5 and 0.5 behind the
    // current position.
    while (deltaPosMagnitude > spawnDistance) {
        deltaPosMagnitude -= spawnDistance;
        ObjectPool::SpawnPooledObject(prefab, position - moved.Normalized() * deltaPosMagnitude)
            ->Setup(prefabDamage, orbDuration);
    }
}

// Each Setup adds a new generator, so an old one left on a reused projectile would lay a second
// trail.
void ExplosiveOrbGenerator::OnDisabled() { Destroy(this); }

void MagicTrail::Setup(Transform* projectile, SharedDamage damage) {
    projectile->sceneObject->AddComponent<ExplosiveOrbGenerator>()->Setup(orbGenerator, std::move(damage), spawDistance,
                                                                          orbDuration);
}

}  // namespace Morvaine
