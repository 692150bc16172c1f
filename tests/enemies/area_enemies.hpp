#pragma once

#include "data/data_test.hpp"
#include "data/enemies/areas_settings.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/host/preferences.hpp"
#include "support/strike_target.hpp"

#include <fmt/ranges.h>

#include <set>
#include <span>

namespace Morvaine {

/// Where the hero would be: a hurt box on the hero's layer that keeps count.
using Dummy = StrikeTarget;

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

    /// Strikes the enemy with a real hit box from `side` of it (-1 left, 1 right), until it dies; returns the blows
    /// it took.
    int StrikeUntilDead(const Ref<Enemy>& enemy, int blows, Vector2Int damage = {9, 10}, float side = -1) {
        int struck = 0;
        for (; struck < blows && !enemy->IsDead(); ++struck) Strike(enemy, side, damage);
        return struck;
    }

    void Strike(const Ref<Enemy>& enemy, float side = -1, Vector2Int damage = {9, 10}) {
        const Vector3 at = enemy->transform->Position();
        const auto blade = Spawn(R"({"layer": "PlayerAttack", "Rigidbody": {"bodyType": "Kinematic"},
            "BoxCollider": {"isTrigger": true, "size": 0.8}, "HitBox": {}})",
                                 {.position = Vector2{at.x + 0.2f * side, at.y}});
        DamageData sword;
        sword.Value = damage;
        blade->GetComponent<HitBox>()->SetDamage(sword);
        Frames(3);
        Destroy(blade.Get());
        Frames(12);
    }

    /// Waits until the animator has played each of these states and the hero has been hurt.
    void ExpectEveryAttackHurts(Animator& animator, const std::vector<std::string>& attacks, const Dummy& hero,
                                float seconds) {
        std::set<std::string> played;
        const bool attacked = RunUntil(
            [&] {
                for (const auto& attack : attacks) {
                    if (animator.CurrentState().IsName(attack)) played.insert(attack);
                }
                return hero.health < 1000 && played.size() == attacks.size();
            },
            seconds);
        EXPECT_TRUE(attacked) << "played " << fmt::format("{}", fmt::join(played, ", ")) << "; the hero has "
                              << hero.health;
    }

    struct Kind {
        const char* kind;
        Vector2 enemyAt, heroAt;
        std::vector<std::string> attacks;
        EnemyData* record;
    };

    /// Each kind of the folder, in turn, by the hero: it must play every one of its attacks and hurt the hero, die
    /// under blows of `damage`, leave its root inactive and pay its experience once.
    void EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce(const std::string& folder, const std::vector<Kind>& kinds,
                                                      int damage = 10) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.kind);
            experience.clear();
            const auto hero = AddHero(kind.heroAt);
            const auto placed =
                Instantiate(Catalogue::Load<Template>(folder + kind.kind).Get(), {.position = Vector3(kind.enemyAt)});
            const auto enemy = placed->GetComponentInChildren<Enemy>();
            ExpectEveryAttackHurts(*enemy->GetComponent<Animator>(), kind.attacks, *hero, 60);
            // A shield turns a blow from the front: strike its bearer from behind.
            StrikeUntilDead(enemy, std::max(200, kind.record->MaxHealth() / 8), {damage - 1, damage},
                            enemy->shield ? 1.f : -1.f);
            EXPECT_TRUE(enemy->IsDead());
            EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 12)) << "the kill step follows";
            EXPECT_EQ(experience, std::vector<int>{kind.record->xp});
            Destroy(placed.Get());
            Destroy(hero->sceneObject);
        }
    }

    std::vector<int> experience;
};

}  // namespace Morvaine
