/*
 * Runs the equipment effects that hurt by contact, through hit boxes that are either lent by the
 * player or spawned from a pool. Prepare must come first, since it stores the objects and the
 * damage getter that the later calls use without a check.
 */
#include "data/skill_effects/blade_effects.hpp"

#include "core/pool/object_pool.hpp"

namespace Morvaine {

REGISTER(BodySpike);
REGISTER(ImpactSpikes);
REGISTER(SkyCutter);
REGISTER(MagicSaw);
REGISTER(Saw);

void BodySpike::Prepare(HitBox* spikes, PlayerDamageGetter getter) {
    bodySpike = spikes;
    damageGetter = std::move(getter);
}

void BodySpike::Start() {
    // bind_front copies damageData, so later edits to it do not reach the hit box until the next
    // Start.
    bodySpike->SetDamageGetter(std::bind_front(damageGetter, damageData));
    bodySpike->sceneObject->SetActive(true);
    isFinished = false;
}

void BodySpike::End() {
    isFinished = true;
    if (bodySpike) bodySpike->sceneObject->SetActive(false);
}

void ImpactSpikes::Prepare(std::function<void(bool)> spikesSwitch, HitBox* spikes, PlayerDamageGetter getter) {
    hasSpikes = std::move(spikesSwitch);
    shieldSpike = spikes;
    damageGetter = std::move(getter);
}

void ImpactSpikes::Apply(bool on) {
    hasSpikes(on);
    if (on) shieldSpike->SetDamageGetter(std::bind_front(damageGetter, damageData));
}

void SkyCutter::Prepare(Transform* pivot, PlayerDamageGetter getter) {
    playerPivot = pivot;
    getDamageFunc = std::move(getter);
}

void SkyCutter::Apply(bool on) {
    // A change of room may have taken the blade back already.
    if (skyCutterHitBox && skyCutterHitBox->sceneObject->IsActiveSelf()) ObjectPool::ReturnToPool(skyCutterHitBox);
    // Forgotten even when off, so a blade already back in the pool is not returned twice.
    skyCutterHitBox = nullptr;
    if (!on) return;
    skyCutterHitBox =
        ObjectPool::SpawnPooledObject(skyCutterPrefab, playerPivot->Position(), playerPivot->Rotation(), playerPivot);
    skyCutterHitBox->SetDamage(getDamageFunc(damageData));
}

void Saw::Init(float damageDelay, float collisionDuration) {
    // Only the first hit starts Rearm; a second loop would switch the box at odd times.
    hitBox->OnApplyDamage.Subscribe(this, [this, damageDelay] {
        hitBox->OnApplyDamage.UnsubscribeAll(this);
        StartRoutine(Rearm(damageDelay));
    });
    StartRoutine(Finish(collisionDuration));
}

Routine Saw::Rearm(float damageDelay) {
    while (true) {
        co_await Seconds(damageDelay);
        // One frame off makes the contact begin anew. With MagicSaw's 0.5 and 1.6, a hit at 0
        // rearms at about 0.5, 1 and 1.5.
        hitBox->sceneObject->SetActive(false);
        co_await NextFrame();
        hitBox->sceneObject->SetActive(true);
    }
}

Routine Saw::Finish(float collisionDuration) {
    co_await Seconds(collisionDuration);
    hitBox->sceneObject->SetActive(false);
    // Stops Rearm too, which would switch the box on again.
    StopAllRoutines();
}

void Saw::OnDisabled() {
    StopAllRoutines();
    if (!hitBox) return;
    hitBox->OnApplyDamage.UnsubscribeAll(this);
    // Finish leaves the box off, and a pooled saw must start its next use with it on.
    hitBox->sceneObject->SetActive(true);
}

void MagicSaw::Prepare(Transform* point, PlayerDamageGetter getter) {
    spawPoint = point;
    getDamageFunc = std::move(getter);
}

void MagicSaw::Start() {
    const Ref<Saw> saw = ObjectPool::SpawnPooledObject(magicSawPrefab, spawPoint->Position());
    saw->SetDamage(getDamageFunc(playerDamageData));
    saw->Init(damageDelay, collisionDuration);
}

}  // namespace Morvaine
