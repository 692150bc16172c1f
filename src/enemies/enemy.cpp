/*
 * Carries an enemy from set-up through hits, healing and lingering effects to its death and
 * removal. A blow passes the shield, then lowers the health, informs listeners, and either starts
 * the death or adds hit effects; a push may follow. Running effects are advanced in the fixed step
 * and can re-enter the same damage and healing paths, so the code re-reads health and list after
 * calling out. Death comes in two stages: Die makes the enemy harmless and pays out, while
 * KillEnemy later deactivates the object. Setup must come first, since damage is ignored until
 * there is a record, and it also readies the enemy for reuse.
 */
#include "enemies/enemy.hpp"

#include <algorithm>

#include "core/pool/object_pool.hpp"
#include "core/utils/morvaine_extensions.hpp"
#include "data/battle/unhandled.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "data/skill_effects/hit_effects.hpp"
#include "enemies/hit_feedback.hpp"
#include "enemies/parts/shield.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/base/time.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/hud/player_ui.hpp"
#include "world/analytics/analytics_manager.hpp"
#include "world/level/room.hpp"

namespace Morvaine {

REGISTER(Enemy, &Enemy::KillEnemy, &Enemy::AddHP);

void Enemy::OnCreated() {
    // Keeps the material from before any hit, since each flash is given it as the normal one.
    if (spriteRenderer) defaultMaterial = spriteRenderer->SharedMaterial();
}

void Enemy::OnEnabled() {
    transform->SetLocalPosition({});
    transform->SetLocalRotation({});
}

void Enemy::OnDisabled() {
    // Handlers are dropped on every disable, so a listener has to subscribe again when the enemy
    // is reused.
    OnUpdateHeathPercentage.Clear();
    // An enemy that was never set up has no bar to hide.
    if (enemyData && enemyData->displayHealth) HitFeedback::HideBossBar();
}

void Enemy::OnDestroyed() { StopListeningToShowLife(); }

void Enemy::Setup(EnemyData& data) {
    enemyData = &data;
    maxHealth = currentHealth = data.MaxHealth();
    if (data.boss) fightStartTime = Time::Now();

    if (data.displayHealth) {
        HitFeedback::ShowBossBar(data, OnUpdateHeathPercentage);
    } else {
        if (immunityBar) HitFeedback::ShowImmunities(*immunityBar, data.hitEffectImmunity);
        // A pooled enemy is set up again while alive: one subscription is enough.
        if (!showLifeToken) showLifeToken = PlayerReference::OnShowLife.Subscribe(this, &Enemy::ShowLife);
        // The subscription only reports later changes, so the present setting is applied by hand.
        ShowLife(PlayerReference::ShowEnemyLife());
        RefreshBar();
    }

    const DamageData& body = data.bodyDamage.Setup(transform);
    for (const auto& hitBox : bodyHitBoxes) {
        hitBox->SetDamage(body, false);
        // The hit box keeps this callback, so it holds a Ref and tests it in case the enemy is
        // gone by the time of a touch.
        hitBox->SetTouch([self = Ref<Enemy>(this)](float side, float distance) {
            if (self) self->StepAway(side, distance);
        });
        // Die switches these boxes off, so a reused enemy needs them on again.
        hitBox->sceneObject->SetActive(true);
    }
}

void Enemy::StepAway(float side, float distance) {
    // What a blow cannot push, a touch does not either.
    if (!enemyData || enemyData->knockback == Knockback::Disable || !collider2d || IsDead()) return;
    MorvaineExtensions::Knockback(*collider2d, distance, knockbackStopLayer, side);
}

void Enemy::TakeDamage(Damage& damage, bool showVFX, bool applyHitEffects) {
    if (IsDead() || !enemyData) return;
    // A blocked blow ends here: no health is lost, no popup or effect appears and nothing is
    // pushed.
    if (shield && shield->Blocks(damage)) return shield->Block(damage);
    ApplyHit(damage, showVFX, applyHitEffects);
    // Hits that a task builds come from no hit box, so they have no side to push from.
    if (!showVFX || enemyData->knockback == Knockback::Disable || !collider2d || !damage.HitBoxSender) return;
    // Death is not tested again after the hit, so the killing blow pushes the body too.
    Knockback(damage);
}

void Enemy::Knockback(const Damage& damage) {
    const GeneralSettings& general = GameSettings::General();
    float distance = 0;
    switch (enemyData->knockback) {
        case Knockback::Weak: distance = general.weakKnockback; break;
        case Knockback::Medium: distance = general.mediumKnockback; break;
        case Knockback::Strong: distance = general.strongKnockback; break;
        default: ThrowUnhandled(enemyData->knockback);
    }
    Transform& body = *collider2d->AttachedBody()->transform;
    // Taken before the push, because the limits below depend on where the enemy already stood.
    const float before = body.Position().x;
    MorvaineExtensions::Knockback(*collider2d, distance, knockbackStopLayer,
                                  static_cast<float>(damage.GetXDirection(transform)));
    // A door's opening has no wall to stop the push: a blow never carries an enemy further past the edge of its
    // room than it may walk, so it is not thrown through the doorway into the next room.
    const Ref<Level::Room> room = GetComponentInParent<Level::Room>();
    if (!room || !room->sceneBounds) return;
    const Bounds inside = room->sceneBounds->GetBounds();
    // Taking the starting place into account keeps an enemy already beyond the margin from being
    // pulled back. With a room from 0 to 20 and a margin of, say, 1, one pushed from 18 to 20 ends
    // at 19, while one that stood at 19.5 may stay there but go no further.
    const float low = std::min(before, inside.Min().x + Level::Room::WalkMargin);
    const float high = std::max(before, inside.Max().x - Level::Room::WalkMargin);
    const Vector3 at = body.Position();
    if (at.x < low || at.x > high) body.SetPosition({std::clamp(at.x, low, high), at.y, at.z});
}

void Enemy::ApplyHit(Damage& damage, bool useVfx, bool applyHitEffects) {
    if (popupPoint) HitFeedback::DamagePopup(popupPoint->Position(), damage);
    if (spriteRenderer) HitFeedback::Flash(*spriteRenderer, defaultMaterial);
    if (effectPoint) {
        HitFeedback::LingeringEffect(*effectPoint, damage.DamageType);
        if (useVfx) SpawnDamageVisualEffects(damage, effectPoint->Position());
    }

    // The sum is done in double and cut to a whole number only at the end, so 10 health less 2.5
    // would be stored as 7.
    currentHealth = TruncateToInt(static_cast<double>(currentHealth) - damage.Value);
    // Telling the sender may bring another hit back here, or even heal: read the health afresh below.
    const DamageInfo info(damage, this);
    OnTakeDamage(info);
    OnUpdateHeathPercentage(HealthPercentage());

    if (useVfx) {
        HitFeedback::Shake();
        if (enemyData->displayNameInNotification && !enemyData->boss)
            HitFeedback::ShowEnemyName(*enemyData, *transform);
    }

    if (IsDead()) {
        // A dying enemy gets no new hit effects, as Die has just emptied the list.
        Die();
    } else if (applyHitEffects) {
        ApplyEffects(info.ReceiverEffects, info);
    }
    RefreshBar();
}

void Enemy::Die() {
    if (deathSoundReference) deathSoundReference.PlaySound(transform);
    for (const auto& hitBox : bodyHitBoxes) hitBox->sceneObject->SetActive(false);
    // Comes before hiding the bar for good: a later change of the setting would otherwise show it
    // over a dead enemy. Setup subscribes again.
    StopListeningToShowLife();
    if (healthBar) healthBar->sceneObject->SetActive(false);
    HitFeedback::HideEnemyName(*transform);
    // The effects are dropped without End being called on them.
    modifiers.clear();
    PlayerReference::InvokeGiveXP(enemyData->xp);
    HitFeedback::SpawnDrops(enemyData->dropValueData, transform->Position());
}

void Enemy::SpawnDamageVisualEffects(const Damage& damage, Vector3 effectPosition) {
    // The particles take their direction from the hit box, so damage without one spawns none.
    if (!damage.HitBoxSender) return;
    const Vector2 at(effectPosition);
    const Quaternion rotation = damage.HitBoxSender->Rotation();
    // A template left unset on an enemy costs only its own particles.
    if (sparksParticle) ObjectPool::SpawnPooledObject(sparksParticle, at, rotation);
    if (cutEffect) ObjectPool::SpawnPooledObject(cutEffect, at, Quaternion::Euler(0, 0, Random::Range(0.f, 360.f)));
    if (hitParticle) {
        if (const auto particles = ObjectPool::SpawnPooledObject(hitParticle, at, rotation)) {
            particles->SetColor(enemyData->hitParticleGradient);
        }
    }
}

void Enemy::OnDamageDealt(const DamageInfo& damageInfo) {
    if (!IsDead()) ApplyEffects(damageInfo.SenderEffects, damageInfo);
}

// At most one effect of a given class runs at a time: a new one ends and replaces the old, so
// repeated hits restart it rather than stack it.
void Enemy::ApplyEffects(const HitEffectList& effects, const DamageInfo& info) {
    for (const auto& effect : effects) {
        const HitEffect& added = *effect;
        const auto running = std::ranges::find_if(modifiers, [&](const auto& old) {
            const HitEffect& present = *old;
            return typeid(present) == typeid(added);
        });
        if (running != modifiers.end()) {
            // This pointer keeps the old effect alive after the erase, so End can run once the
            // list no longer holds it.
            const std::shared_ptr<HitEffect> old = *running;
            modifiers.erase(running);
            old->End();
        }
        // The list belongs to the hit, so each enemy runs its own clone.
        Prepare(effect->Clone(), info);
    }
}

void Enemy::Prepare(const std::shared_ptr<HitEffect>& effect, const DamageInfo& info) {
    const Ref<Enemy> self = this;
    if (auto* tick = dynamic_cast<TickDamage*>(effect.get())) {
        const auto& immunities = enemyData->hitEffectImmunity;
        // Leaving here skips the lines at the bottom, so an immune enemy neither lists nor starts
        // the effect. Only ticking damage is tested for immunity.
        if (std::ranges::find(immunities, info.Damage.DamageType) != immunities.end()) return;
        tick->Prepare(
            [self](Damage& damage, bool showVFX, bool applyHitEffects) {
                if (self) self->TakeDamage(damage, showVFX, applyHitEffects);
            },
            info);
    } else if (auto* steal = dynamic_cast<Steal*>(effect.get())) {
        // The orb flies on after its thief is gone, and then delivers to nobody.
        steal->Prepare(info, transform, [self](AttributePoints meter, int amount) {
            if (!self) return;
            if (meter != AttributePoints::HeathPoints) ThrowUnhandled(meter);
            self->AddHP(amount);
        });
    }
    // Listed before it starts, so that if starting it kills the enemy, the list is cleared with it
    // included.
    modifiers.push_back(effect);
    effect->Start();
}

void Enemy::FixedUpdate() {
    if (IsDead() || modifiers.empty()) return;
    // A killing tick empties the list from inside its own update: the copy keeps the effects alive.
    const auto running = modifiers;
    for (const auto& effect : running) {
        if (IsDead()) return;
        // Update returns true once the effect is over; until then it stays listed.
        if (!effect->Update()) continue;
        // Looked up anew, because the update may have removed or replaced effects in the real
        // list.
        const auto place = std::ranges::find(modifiers, effect);
        if (place == modifiers.end()) continue;
        modifiers.erase(place);
        effect->End();
    }
}

void Enemy::AddHP(int value) {
    // A steal orb that arrives after the death must not bring the enemy back.
    if (IsDead()) return;
    int shown = value;
    // Added in 64 bits so that a huge heal cannot overflow. At 90 of 100, a heal of 25 stops at
    // 100 and the popup shows 10, the part that counted.
    if (int64_t{currentHealth} + value > maxHealth) {
        shown = TruncateToInt(static_cast<double>(maxHealth) - currentHealth);
        currentHealth = maxHealth;
    } else {
        currentHealth = TruncateToInt(static_cast<double>(currentHealth) + value);
    }
    if (popupPoint) HitFeedback::HealPopup(popupPoint->Position(), shown);
    OnUpdateHeathPercentage(HealthPercentage());
    RefreshBar();
}

void Enemy::KillEnemy() {
    if (enemyData && enemyData->boss) {
        const std::string& asset = enemyData->name;
        const size_t underscore = asset.find('_');
        // Drops everything up to the first underscore: "A_B_C" is reported as "B_C", and a name
        // without one is reported whole.
        const std::string boss = underscore == std::string::npos ? asset : asset.substr(underscore + 1);
        Analytics::AnalyticsManager::BossDefeated(boss, static_cast<float>(Time::Now() - fightStartTime));
    }
    if (effectPoint) {
        // Returning re-parents the children: walk a copy.
        const std::vector<Transform*> spawned = effectPoint->Children();
        // Pooled effects go back before the object is switched off, so they are not left hanging
        // on an inactive enemy.
        for (Transform* child : spawned) ObjectPool::ReturnToPool(child);
    }
    sceneObject->SetActive(false);
    // Raised last, so handlers find the enemy already inactive.
    OnKillEnemy();
}

void Enemy::ShowLife(bool show) {
    if (healthBar) healthBar->sceneObject->SetActive(show);
}

void Enemy::RefreshBar() {
    if (healthBar) healthBar->SetValue(HealthPercentage());
}

void Enemy::StopListeningToShowLife() {
    if (!showLifeToken) return;
    // The token is zeroed as it is handed over, so a second call does nothing and Setup can tell
    // that it must subscribe again.
    PlayerReference::OnShowLife.Unsubscribe(std::exchange(showLifeToken, 0));
}

}  // namespace Morvaine
