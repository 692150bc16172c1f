#pragma once

#include "core/audio/sound.hpp"
#include "data/battle/damage.hpp"
#include "engine/base/curve.hpp"
#include "engine/content/wired_event.hpp"

namespace Morvaine::inline Engine {
class Material;
class SpriteRenderer;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

class AnimationVFX;
class Enemy;
class ParticleVFX;

/// An extra collider of an enemy that passes each hit on while the enemy lives. The enemy shows its own popup as well.
class BodyPart : public Component, public virtual IHittable {
public:
    Ref<Enemy> parent;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Transform> popupPoint;
    Ref<Transform> effectPoint;
    Ref<Material> defaultMaterial;

    void TakeDamage(Damage& damage) override;
    Ref<Transform> Pivot() const override { return transform; }
    Ref<Transform> Center() const override { return effectPoint; }
    void OnCreated() override;

    FIELDS(BodyPart, Component, parent, spriteRenderer, popupPoint, effectPoint)

protected:
    /// Flash, popup, the parent's hit, effects and the event.
    void PassOn(Damage& damage);
};

/// A part with a pool of its own: the enemy loses at most what the part has left.
class Aberration : public BodyPart, public IDamageable {
public:
    int maxHealth = 0;
    int currentHealth = 0;

    void Setup(int health) { maxHealth = currentHealth = health; }
    void TakeDamage(Damage& damage) override;
    int MaxHealth() const override { return maxHealth; }
    int CurrentHealth() const override { return currentHealth; }
    Ref<Transform> Pivot() const override { return transform; }
    Ref<Transform> Center() const override { return effectPoint; }

    FIELDS(Aberration, BodyPart, maxHealth, currentHealth)
};

/// A decoy face of a boss: it flashes and sounds when hit and passes nothing on.
class FakeFace : public Component, public IHittable {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Material> hitMaterial;
    Ref<SceneObject> fakeFace;
    SoundReference FakeHeadEffectSound;
    Ref<Material> defaultMaterial;

    /// Scaled seconds that the face shows after the last hit.
    static float DamageDuration();
    void TakeDamage(Damage& damage) override;
    Ref<Transform> Pivot() const override { return transform; }
    Ref<Transform> Center() const override { return transform; }
    void OnCreated() override;

    FIELDS(FakeFace, Component, spriteRenderer, hitMaterial, fakeFace, FakeHeadEffectSound)

private:
    Routine React();
    RoutineHandle reaction;
};

/// A scene object that reacts to hits without health, and goes unless it is immortal.
class Hittable : public Component, public IHittable {
public:
    bool immortal = false;
    bool setColor = false;
    Ref<ParticleVFX> hitParticles;
    Ref<ParticleVFX> sparksParticles;
    Ref<AnimationVFX> cutEffect;
    Gradient hitParticlesColor;
    Ref<SpriteRenderer> spriteRenderer;
    WiredEvent<> engineEvent;
    Ref<Material> defaultMaterial;

    void TakeDamage(Damage& damage) override;
    Ref<Transform> Pivot() const override { return transform; }
    Ref<Transform> Center() const override { return transform; }
    void OnCreated() override;

    FIELDS(Hittable, Component, immortal, setColor, hitParticles, sparksParticles, cutEffect, hitParticlesColor,
           spriteRenderer, engineEvent)
};

}  // namespace Morvaine
