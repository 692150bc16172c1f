#pragma once

#include "data/data_test.hpp"
#include "enemies/enemy.hpp"
#include "engine/host/preferences.hpp"

namespace Morvaine {

/// Where the hero would be: a hurt box on the hero's layer that keeps count.
struct Dummy : Component, IDamageable {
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

/// A floor, a stand-in for the hero and a blade to strike with: what a kind's fight needs.
class EnemyFight : public DataTest {
protected:
    EnemyFight() {
        Preferences::SetInt("difficulty", 0);
        PlayerReference::OnGiveXP.Subscribe(this, [this](int xp) { experience.push_back(xp); });
        Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [40, 1]}})", {.position = Vector2{0, -0.5f}});
    }

    Ref<Dummy> AddHero(Vector2 at) {
        const auto hero = Spawn(R"({"name": "Hero", "layer": "PlayerHurt", "Rigidbody": {"bodyType": "Kinematic"},
            "BoxCollider": {"isTrigger": true, "size": [0.5, 1], "offset": [0, 0.5]}})",
                                {.position = at});
        return hero->AddComponent<Dummy>();
    }

    /// Strikes the enemy from the hero's side with a real hit box, until it dies; returns the blows it took.
    int StrikeUntilDead(const Ref<Enemy>& enemy, int blows, Vector2Int damage = {9, 10}) {
        int struck = 0;
        for (; struck < blows && !enemy->IsDead(); ++struck) {
            const Vector3 at = enemy->transform->Position();
            const auto blade = Spawn(R"({"layer": "PlayerAttack", "Rigidbody": {"bodyType": "Kinematic"},
                "BoxCollider": {"isTrigger": true, "size": 0.8}, "HitBox": {}})",
                                     {.position = Vector2{at.x - 0.2f, at.y}});
            DamageData sword;
            sword.Value = damage;
            blade->GetComponent<HitBox>()->SetDamage(sword);
            Frames(3);
            Destroy(blade.Get());
            Frames(12);
        }
        return struck;
    }

    std::vector<int> experience;
};

}  // namespace Morvaine
