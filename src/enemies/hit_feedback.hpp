#pragma once

#include "data/battle/damage.hpp"

namespace Morvaine::inline Engine {
class Material;
class SpriteRenderer;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

struct EnemyData;
class IDrop;
namespace UI::Gameplay {
class ImmunityBar;
}

/// What a hit on an enemy or one of its parts shows in the gameplay scene: popups, the flash, lingering effects, the
/// shake, the drops and the HUD. Outside that scene each does nothing.
namespace HitFeedback {

void DamagePopup(Vector3 at, const Damage& damage);
void HealPopup(Vector3 at, int amount);
/// Gives the renderer the hit material for a moment, then `restore`.
void Flash(SpriteRenderer& renderer, const Ref<Material>& restore);
/// The burning, poisoned or bleeding look of the damage type, as a child of `parent`.
void LingeringEffect(Transform& parent, DamageType type);
void Shake();
void SpawnDrops(const IDrop& drop, Vector3 at);
/// The HUD's boss bar follows `health` until the enemy is disabled.
void ShowBossBar(const EnemyData& data, Event<float>& health);
void HideBossBar();
/// The name of `enemy` in the HUD's notice, which goes with it when it falls (HideEnemyName).
void ShowEnemyName(const EnemyData& data, Transform& enemy);
void HideEnemyName(const Transform& enemy);
void ShowImmunities(UI::Gameplay::ImmunityBar& bar, const std::vector<DamageType>& immunities);

}  // namespace HitFeedback

}  // namespace Morvaine
