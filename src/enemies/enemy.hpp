#pragma once

#include "core/audio/sound.hpp"
#include "data/battle/hit_box.hpp"
#include "data/enemies/enemy_data.hpp"

namespace Morvaine::inline Engine {
class Collider;
class Material;
class Slider;
class SpriteRenderer;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

class AnimationVFX;
class EnemyShield;
class ParticleVFX;
namespace UI::Gameplay {
class ImmunityBar;
}

/// Health, hits, knockback, hit effects, the health bar and death of one enemy. It sits on the object with the
/// enemy's body, below a placed root: enabling it puts it back at its parent's origin. The behaviour graph or a
/// controller sets it up from its record and runs the kill step after the death animation.
class Enemy : public Component, public IAttacker, public IDamageable {
public:
    // Set on the template.
    Ref<AnimationVFX> cutEffect;
    Ref<ParticleVFX> hitParticle;
    Ref<ParticleVFX> sparksParticle;
    /// What ends a knockback: the ground.
    LayerMask knockbackStopLayer = LayerMask::Of(6);
    Ref<SpriteRenderer> spriteRenderer;
    /// The body that a hit pushes; without it there is no knockback.
    Ref<Collider> collider2d;
    Ref<Transform> popupPoint;
    /// Where hit particles and lingering effects go; also the enemy's Center. Keep it childless on the template.
    Ref<Transform> effectPoint;
    /// Hurt the player on contact.
    std::vector<Ref<HitBox>> bodyHitBoxes;
    /// Its own small bar, shown while the player can see enemies' health.
    Ref<Slider> healthBar;
    /// Beside the own bar; needed unless the record uses the boss bar.
    Ref<UI::Gameplay::ImmunityBar> immunityBar;
    SoundReference deathSoundReference;
    /// Turns the blows that it blocks before they do any harm.
    Ref<EnemyShield> shield;

    /// Current over maximum health, after each hit or heal. Disabling drops every handler.
    Event<float> OnUpdateHeathPercentage;
    Event<> OnKillEnemy;

    /// The hit effects running on it.
    std::vector<std::shared_ptr<HitEffect>> modifiers;
    Ref<EnemyData> enemyData;
    Ref<Material> defaultMaterial;
    int maxHealth = 1;
    int currentHealth = 1;
    /// Scaled seconds.
    double fightStartTime = 0;

    /// Arms it from its record, with full health; again to reuse it.
    virtual void Setup(EnemyData& data);
    void TakeDamage(Damage& damage) override { TakeDamage(damage, true, true); }
    /// Lingering damage passes false and false: no particles, shake, knockback or further effects.
    void TakeDamage(Damage& damage, bool showVFX, bool applyHitEffects);
    /// The particles of a hit that a hit box delivered, at a point of the caller's choosing.
    void SpawnDamageVisualEffects(const Damage& damage, Vector3 effectPosition);
    /// Heals, up to the maximum; nothing once dead.
    virtual void AddHP(int value);
    /// After the death animation: puts the enemy away and says so.
    void KillEnemy();

    void OnDamageDealt(const DamageInfo& damageInfo) override;
    Ref<Transform> Pivot() const override { return transform; }
    Ref<Transform> Center() const override { return effectPoint ? effectPoint : Ref<Transform>(transform); }
    int MaxHealth() const override { return maxHealth; }
    int CurrentHealth() const override { return currentHealth; }
    float HealthPercentage() const { return static_cast<float>(currentHealth) / static_cast<float>(maxHealth); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    FIELDS(Enemy, Component, cutEffect, hitParticle, sparksParticle, knockbackStopLayer, spriteRenderer, collider2d,
           popupPoint, effectPoint, bodyHitBoxes, healthBar, immunityBar, deathSoundReference, shield)

private:
    void FixedUpdate() override;
    void ApplyHit(Damage& damage, bool useVfx, bool applyHitEffects);
    void Die();
    void ApplyEffects(const HitEffectList& effects, const DamageInfo& info);
    void Prepare(const std::shared_ptr<HitEffect>& effect, const DamageInfo& info);
    void Knockback(const Damage& damage);
    /// Gives way to the one that its touch hurt, when a wall keeps that one from getting clear.
    void StepAway(float side, float distance);
    void ShowLife(bool show);
    void RefreshBar();
    void StopListeningToShowLife();

    EventBase::Token showLifeToken = 0;
};

}  // namespace Morvaine
