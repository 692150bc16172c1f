#pragma once

#include "core/audio/sound.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine {

class Enemy;

/// An enemy's cries. Its clips call Notice and Attack; a hurt sounds by itself at every hit that leaves it alive.
class EnemyVoice : public Component {
public:
    Ref<Enemy> enemy;
    SoundReference notice, attack, hurt, extra;

    void Notice() const { notice.PlaySound(transform); }
    void Attack() const { attack.PlaySound(transform); }
    void Extra() const { extra.PlaySound(transform); }

    void OnEnabled() override;
    void OnDisabled() override { hits.Clear(); }

    FIELDS(EnemyVoice, Component, enemy, notice, attack, hurt, extra)

private:
    Subscriptions hits;
};

}  // namespace Morvaine
