/*
 * Forwards each hit reaction to one of two scene objects: the gameplay references for popups, the
 * flash, effects, the shake and drops, or the HUD notifications for the boss bar and the enemy's
 * name. Both are looked up afresh on each call, so nothing here keeps state or holds a pointer
 * between calls. ShowImmunities needs neither and writes straight to the bar that it is given.
 */
#include "enemies/hit_feedback.hpp"

#include "data/enemies/enemy_data.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/hud/notifications.hpp"
#include "ui/hud/player_ui.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/gameplay/gameplay_references.hpp"

namespace Morvaine::HitFeedback {

namespace {

// The instance is tested before the static accessor is used, and callers test the result in turn,
// so a hit with no controller about shows nothing instead of failing.
Gameplay::GameplayReferences* References() {
    if (!Gameplay::GameplayController::Instance) return nullptr;
    return Gameplay::GameplayController::GameplayReferences().Get();
}

UI::Gameplay::Notifications* Notices() {
    if (!Gameplay::GameplayController::Instance) return nullptr;
    return Gameplay::GameplayController::Notifications().Get();
}

}  // namespace

void DamagePopup(Vector3 at, const Damage& damage) {
    if (auto* references = References()) {
        references->DefaultDamagePopup(at, damage.Value, damage.DamageType, damage.Critical);
    }
}

void HealPopup(Vector3 at, int amount) {
    // The effect popup takes text and an effect type, so the amount is turned into a string here.
    if (auto* references = References())
        references->DefaultEffectPopup(at, std::to_string(amount), EffectType::HealingHeal);
}

void Flash(SpriteRenderer& renderer, const Ref<Material>& restore) {
    if (auto* references = References()) references->ApplyHitEffect(restore, &renderer);
}

void LingeringEffect(Transform& parent, DamageType type) {
    if (auto* references = References()) references->AddTickDamageEffect(parent, type);
}

void Shake() {
    if (auto* references = References()) references->EnemyShake();
}

void SpawnDrops(const IDrop& drop, Vector3 at) {
    if (auto* references = References()) references->SpawnItems(drop, at);
}

void ShowBossBar(const EnemyData& data, Event<float>& health) {
    if (auto* notices = Notices()) notices->DisplayHealth(data.enemyName, data.hitEffectImmunity, health);
}

void HideBossBar() {
    if (auto* notices = Notices()) notices->HideHealth();
}

void ShowEnemyName(const EnemyData& data, Transform& enemy) {
    if (auto* notices = Notices()) notices->DisplayEnemyInfo(data, enemy);
}

void HideEnemyName(const Transform& enemy) {
    if (auto* notices = Notices()) notices->HideEnemyInfo(enemy);
}

void ShowImmunities(UI::Gameplay::ImmunityBar& bar, const std::vector<DamageType>& immunities) {
    bar.DisplayBar(immunities);
}

}  // namespace Morvaine::HitFeedback
