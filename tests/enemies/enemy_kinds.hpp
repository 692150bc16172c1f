#pragma once

#include "data/data_test.hpp"
#include "data/enemies/areas_settings.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/host/preferences.hpp"

namespace Morvaine {

/// Where the hero would be: a hurt box on the hero's layer that keeps count.
struct HeroStandIn : Component, IDamageable {
    int health = 1000;
    Ref<Transform> Pivot() const override { return transform; }
    Ref<Transform> Center() const override { return transform; }
    int MaxHealth() const override { return 1000; }
    int CurrentHealth() const override { return health; }
    void TakeDamage(Damage& damage) override {
        health -= damage.Value;
        OnTakeDamage(DamageInfo(damage, this));
    }
};

/// Whole enemy kinds on a long floor, against a stand-in for the hero.
class EnemyKinds : public DataTest {
protected:
    EnemyKinds() {
        Preferences::SetInt("difficulty", 0);
        PlayerReference::OnGiveXP.Subscribe(this, [this](int xp) { experience.push_back(xp); });
        Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [40, 1]}})", {.position = Vector2{0, -0.5f}});
    }

    Ref<HeroStandIn> AddHero(Vector2 at) {
        const auto hero = Spawn(R"({"name": "Hero", "layer": "PlayerHurt", "Rigidbody": {"bodyType": "Kinematic"},
            "BoxCollider": {"isTrigger": true, "size": [0.5, 1], "offset": [0, 0.5]}})",
                                {.position = at});
        return hero->AddComponent<HeroStandIn>();
    }

    /// Strikes the enemy with a real hit box from `side` of it (-1 left, 1 right), until it dies.
    void StrikeUntilDead(const Ref<Enemy>& enemy, int blows, float side = -1) {
        for (int i = 0; i < blows && !enemy->IsDead(); ++i) Strike(enemy, side);
    }

    void Strike(const Ref<Enemy>& enemy, float side = -1) {
        const Vector3 at = enemy->transform->Position();
        const auto blade = Spawn(R"({"layer": "PlayerAttack", "Rigidbody": {"bodyType": "Kinematic"},
            "BoxCollider": {"isTrigger": true, "size": 0.8}, "HitBox": {}})",
                                 {.position = Vector2{at.x + 0.2f * side, at.y}});
        DamageData sword;
        sword.Value = {9, 10};
        blade->GetComponent<HitBox>()->SetDamage(sword);
        Frames(3);
        Destroy(blade.Get());
        Frames(12);
    }

    std::vector<int> experience;
};

}  // namespace Morvaine
