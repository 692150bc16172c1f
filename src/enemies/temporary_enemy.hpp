#pragma once

#include "data/enemies/arena_settings.hpp"

namespace Morvaine::inline Engine {
class Animator;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

class Enemy;

/// On the root of an enemy made at run time: removes it for good shortly after its kill.
class TemporaryEnemy : public Component {
public:
    static constexpr const char* Prefix = "[Temporary Enemy] ";
    /// Scaled seconds between the kill and the end.
    static constexpr float DestroyDelay = 0.1f;

    /// The enemy on this object or below it.
    Ref<Enemy> self;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(TemporaryEnemy, Component)

private:
    void OnKilled();

    EventBase::Token killed = 0;
};

/// A pooled stand-in that plays an arena enemy's entrance in its looks, then puts the real enemy in its place.
class ArenaPuppet : public Component {
public:
    Ref<Morvaine::Animator> animator;
    /// Takes the enemy's animations.
    Ref<Morvaine::Animator> body;
    Ref<Transform> enemyParent;
    Ref<ArenaEnemy> arenaEnemy;

    void Setup(ArenaEnemy& enemy, Transform* parent);
    const Ref<Morvaine::Animator>& Animator() const { return animator; }
    /// Called by the entrance's animation.
    void OnEnemyAppear();

    FIELDS(ArenaPuppet, Component, animator, body, enemyParent, arenaEnemy)
};

}  // namespace Morvaine
