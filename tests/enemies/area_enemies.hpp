#pragma once

#include "data/data_test.hpp"
#include "data/enemies/areas_settings.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/host/preferences.hpp"

#include <set>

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

/// An area's enemies on a long floor, with a stand-in hero and a blade to strike them with.
class AreaEnemies : public DataTest {
protected:
    AreaEnemies() {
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

    /// Strikes the enemy from the hero's side with a real hit box, until it dies.
    void StrikeUntilDead(const Ref<Enemy>& enemy, int blows) {
        for (int i = 0; i < blows && !enemy->IsDead(); ++i) {
            const Vector3 at = enemy->transform->Position();
            const auto blade = Spawn(R"({"layer": "PlayerAttack", "Rigidbody": {"bodyType": "Kinematic"},
                "BoxCollider": {"isTrigger": true, "size": 0.8}, "HitBox": {}})",
                                     {.position = Vector2{at.x - 0.2f, at.y}});
            DamageData sword;
            sword.Value = {9, 10};
            blade->GetComponent<HitBox>()->SetDamage(sword);
            Frames(3);
            Destroy(blade.Get());
            Frames(12);
        }
    }

    struct Kind {
        const char* kind;
        Vector2 enemyAt, heroAt;
        std::vector<std::string> attacks;
        EnemyData* record;
    };

    /// Places each kind of the folder by the hero: it must play every attack and hurt the hero, then fall to the
    /// blade, leave its root inactive and pay its experience once.
    void EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce(const std::string& folder, const std::vector<Kind>& kinds) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(kind.kind);
            experience.clear();
            const auto hero = AddHero(kind.heroAt);
            const auto placed =
                Instantiate(Catalogue::Load<Template>(folder + kind.kind).Get(), {.position = Vector3(kind.enemyAt)});
            const auto enemy = placed->GetComponentInChildren<Enemy>();
            const auto animator = enemy->GetComponent<Animator>();
            std::set<std::string> played;
            const bool attacked = RunUntil(
                [&] {
                    for (const auto& attack : kind.attacks) {
                        if (animator->CurrentState().IsName(attack)) played.insert(attack);
                    }
                    return hero->health < 1000 && played.size() == kind.attacks.size();
                },
                60);
            EXPECT_TRUE(attacked) << "played " << played.size() << " of its attacks; the hero has " << hero->health;
            StrikeUntilDead(enemy, std::max(60, kind.record->MaxHealth() / 8));
            EXPECT_TRUE(enemy->IsDead());
            EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 6)) << "the kill step follows";
            EXPECT_EQ(experience, std::vector<int>{kind.record->xp});
            Destroy(placed.Get());
            Destroy(hero->sceneObject);
        }
    }

    std::vector<int> experience;
};

}  // namespace Morvaine
