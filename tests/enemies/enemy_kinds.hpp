#pragma once

#include <set>

#include "data/data_test.hpp"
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

    /// One blow of the hero's on whatever is at `at`, and the frames it takes to land.
    void StrikeAt(Vector2 at, int damage) {
        const auto blade = Spawn(R"({"layer": "PlayerAttack", "Rigidbody": {"bodyType": "Kinematic"},
            "BoxCollider": {"isTrigger": true, "size": 0.8}, "HitBox": {}})",
                                 {.position = at});
        DamageData sword;
        sword.Value = {damage, damage + 1};  // the upper bound is never rolled
        blade->GetComponent<HitBox>()->SetDamage(sword);
        Frames(3);
        Destroy(blade.Get());
        Frames(12);
    }

    /// Strikes the enemy from the hero's side with a real hit box, until it dies.
    void StrikeUntilDead(const Ref<Enemy>& enemy, int blows) {
        for (int i = 0; i < blows && !enemy->IsDead(); ++i) {
            const Vector3 at = enemy->transform->Position();
            StrikeAt({at.x - 0.2f, at.y}, 9);
        }
    }

    /// Places the kind beside a stand-in for the hero, waits until it has played every attack and drawn blood, then
    /// strikes it dead and checks that it goes and pays its experience once.
    void FightOnce(const std::string& kind, Vector2 enemyAt, Vector2 heroAt, const std::vector<std::string>& attacks,
                   const EnemyData& record) {
        experience.clear();
        const auto hero = AddHero(heroAt);
        const auto placed = Instantiate(Catalogue::Load<Template>(kind).Get(), {.position = Vector3(enemyAt)});
        const auto enemy = placed->GetComponentInChildren<Enemy>();
        const auto animator = enemy->GetComponent<Animator>();
        std::set<std::string> played;
        const bool attacked = RunUntil(
            [&] {
                for (const auto& attack : attacks) {
                    if (animator->CurrentState().IsName(attack)) played.insert(attack);
                }
                return hero->health < 1000 && played.size() == attacks.size();
            },
            60);
        EXPECT_TRUE(attacked) << "played " << played.size() << " of its attacks; the hero has " << hero->health;
        StrikeUntilDead(enemy, 60);
        EXPECT_TRUE(enemy->IsDead());
        EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 6)) << "the kill step follows";
        EXPECT_EQ(experience, std::vector<int>{record.xp});
        Destroy(placed.Get());
        Destroy(hero->sceneObject);
    }

    std::vector<int> experience;
};

}  // namespace Morvaine
