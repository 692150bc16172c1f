/*
 * Handles hits on the parts of an enemy and on objects without health. BodyPart and Aberration
 * both end in PassOn, which shows the hit and gives it to the parent; Aberration first cuts it to
 * what the part has left. FakeFace and Hittable ignore the damage and only react. The renderer's
 * shared material is remembered at creation, because a hit swaps the material and needs the old
 * one to put back.
 */
#include "enemies/parts/body_parts.hpp"

#include "core/pool/object_pool.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/enemies/cathedral_bosses.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "data/settings/game_settings.hpp"
#include "enemies/enemy.hpp"
#include "enemies/hit_feedback.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Morvaine {

REGISTER(BodyPart);
REGISTER(Aberration);
REGISTER(FakeFace);
REGISTER(Hittable);

void BodyPart::OnCreated() {
    if (spriteRenderer) defaultMaterial = spriteRenderer->SharedMaterial();
}

void BodyPart::TakeDamage(Damage& damage) {
    if (!parent || parent->IsDead()) return;
    PassOn(damage);
}

void BodyPart::PassOn(Damage& damage) {
    if (spriteRenderer) HitFeedback::Flash(*spriteRenderer, defaultMaterial);
    // Shown before the parent gets the damage by non-const reference, so the popup has the value
    // as it stood before the parent could change it.
    if (popupPoint) HitFeedback::DamagePopup(popupPoint->Position(), damage);
    parent->TakeDamage(damage, true, true);
    if (effectPoint) {
        parent->SpawnDamageVisualEffects(damage, effectPoint->Position());
        HitFeedback::LingeringEffect(*effectPoint, damage.DamageType);
    }
    OnTakeDamage(DamageInfo());
}

void Aberration::TakeDamage(Damage& damage) {
    if (currentHealth <= 0 || !parent) return;
    // Projectiles and fixed hit boxes deliver one damage to several targets: cut a copy, not theirs.
    Damage cut = damage;
    // With 10 left, a hit of 25 is cut to 10 and the part falls to 0. The health is lowered before
    // PassOn, so listeners of OnTakeDamage already read the new value.
    if (cut.Value >= currentHealth) {
        cut.SetDamage(currentHealth);
        currentHealth = 0;
    } else {
        currentHealth -= cut.Value;
    }
    PassOn(cut);
}

float FakeFace::DamageDuration() { return GameSettings::Areas().cathedral->danuStageA->FakeFacesDamageDuration; }

void FakeFace::OnCreated() {
    if (spriteRenderer) defaultMaterial = spriteRenderer->SharedMaterial();
}

void FakeFace::TakeDamage(Damage&) {
    // Stops the wait of an earlier hit, which would otherwise hide the face too soon: with a
    // duration of 2, hits at 0 and 1.5 seconds show it until 3.5.
    reaction.Stop();
    reaction = StartRoutine(React());
    OnTakeDamage(DamageInfo());
}

Routine FakeFace::React() {
    if (fakeFace) fakeFace->SetActive(true);
    if (spriteRenderer) spriteRenderer->SetMaterial(hitMaterial);
    FakeHeadEffectSound.PlaySound(transform);
    co_await Seconds(DamageDuration());
    if (fakeFace) fakeFace->SetActive(false);
    if (spriteRenderer) spriteRenderer->SetMaterial(defaultMaterial);
}

void Hittable::OnCreated() {
    if (spriteRenderer) defaultMaterial = spriteRenderer->SharedMaterial();
}

void Hittable::TakeDamage(Damage&) {
    engineEvent.Invoke();
    const Vector2 at(transform->Position());
    if (hitParticles) {
        const auto particles = ObjectPool::SpawnPooledObject(hitParticles, at);
        if (particles && setColor) particles->SetColor(hitParticlesColor);
    }
    if (sparksParticles) {
        ObjectPool::SpawnPooledObject(sparksParticles, at);
        if (cutEffect) ObjectPool::SpawnPooledObject(cutEffect, at);
    }
    if (spriteRenderer) HitFeedback::Flash(*spriteRenderer, defaultMaterial);
    // Listeners of OnTakeDamage run after this, when the object is already inactive.
    if (!immortal) sceneObject->SetActive(false);
    OnTakeDamage(DamageInfo());
}

}  // namespace Morvaine
