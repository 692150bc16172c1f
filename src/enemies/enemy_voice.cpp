/*
 * Hooks the hurt cry to the enemy's damage signal on enabling; with no enemy set by then, nothing
 * is subscribed.
 */
#include "enemies/enemy_voice.hpp"

#include "enemies/enemy.hpp"

namespace Morvaine {

REGISTER(EnemyVoice, &EnemyVoice::Notice, &EnemyVoice::Attack, &EnemyVoice::Extra);

void EnemyVoice::OnEnabled() {
    if (!enemy) return;
    hits.Add(enemy->OnTakeDamage, this, [this](const DamageInfo&) {
        if (enemy && !enemy->IsDead()) hurt.PlaySound(transform);
    });
}

}  // namespace Morvaine
