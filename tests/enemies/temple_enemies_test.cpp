#include <algorithm>
#include <set>

#include "core/persistence/quest_counter.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/enemies/temple_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "enemies/parts/body_parts.hpp"
#include "enemies/temporary_enemy.hpp"

namespace Morvaine {

namespace {

class TempleEnemies : public AreaEnemies {
protected:
    /// One blow of the hero's on whatever is at `at`: a boss's parts lie away from its feet.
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
};

TEST_F(TempleEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const auto& temple = *GameSettings::Areas().temple;
    const Kind kinds[] = {
        {"hatchet_man", {0, 0}, {4, 0}, {"Windup", "Throw"}, temple.hatchetMan.Get()},
        {"snake", {0, 0}, {1.4f, 0}, {"Rear", "Strike"}, temple.snake.Get()},
        {"task_master", {0, 0}, {3, 0}, {"Windup", "Lash"}, temple.taskMaster.Get()},
        {"giant_rat", {0, 0}, {3, 0}, {"Windup", "Smash"}, temple.giantRat.Get()},
        {"dark_insect", {0, 2}, {1.5f, 0}, {"Windup", "Dive"}, temple.darkInsect.Get()},
        {"hakkug", {0, 0}, {4, 0}, {"Emerge", "BeamCast", "Beam", "OrbCast", "Orb"}, temple.hakkug.Get()},
        {"aberration_worm", {0, 0}, {2.5f, 0}, {"Rear", "Burrow", "Erupt"}, temple.aberrationWorm.Get()},
    };
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce("enemies/temple/", {std::begin(kinds), std::end(kinds)});
}

TEST_F(TempleEnemies, TheAberrationSplitsItsHealthAtTheSecondStageOfTheScaledMaximum) {
    auto& record = *GameSettings::Areas().temple->aberration;
    const int keptHealth = record.maxHealth;
    const float keptShare = record.HealthPercentageSecondStage;
    const struct {
        int difficulty, maxHealth;
        float share;
        int body;
    } cases[] = {{1, 1000, 40, 600}, {1, 100, 33.3f, 67}, {2, 1000, 40, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxHealth);
        Preferences::SetInt("difficulty", c.difficulty);
        record.maxHealth = c.maxHealth;
        record.HealthPercentageSecondStage = c.share;
        const auto placed = Instantiate(Catalogue::Load<Template>("enemies/temple/aberration").Get());
        Frames(2);
        const auto body = placed->GetComponentInChildren<Aberration>();
        EXPECT_EQ(body->MaxHealth(), c.body);
        EXPECT_EQ(body->CurrentHealth(), c.body);
        EXPECT_EQ(placed->GetComponentInChildren<Enemy>()->CurrentHealth(), record.MaxHealth());
        Destroy(placed.Get());
        Frames(1);
    }
    record.maxHealth = keptHealth;
    record.HealthPercentageSecondStage = keptShare;
}

TEST_F(TempleEnemies, TheAberrationsBellyBearsTheBlowsToTheSecondStageAndItsHeadTheRest) {
    const auto hero = AddHero({5, 0});
    const auto placed = Instantiate(Catalogue::Load<Template>("enemies/temple/aberration").Get());
    const auto enemy = placed->GetComponentInChildren<Enemy>();
    const auto body = placed->GetComponentInChildren<Aberration>();
    const auto animator = enemy->GetComponent<Animator>();
    ASSERT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("Roar"); }, 5));
    const int full = enemy->CurrentHealth(), share = body->CurrentHealth();

    // The belly passes each blow on, the last one cut to what it had left, then nothing.
    for (int i = 0; i < 40 && body->CurrentHealth() > 0; ++i) StrikeAt({0.2f, 1.2f}, 97);
    EXPECT_EQ(body->CurrentHealth(), 0);
    EXPECT_EQ(enemy->CurrentHealth(), full - share);
    StrikeAt({0.2f, 1.2f}, 97);
    EXPECT_EQ(enemy->CurrentHealth(), full - share);

    // It sags and lets out its last brood; the head, high up, takes the rest.
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("Sag"); }, 3));
    EXPECT_TRUE(RunUntil([&] { return placed->GetComponentsInChildren<TemporaryEnemy>().size() >= 2; }, 3));
    for (int i = 0; i < 40 && !enemy->IsDead(); ++i) StrikeAt({0.2f, 3.7f}, 97);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 6));
    EXPECT_TRUE(Catalogue::Load<QuestCounter>("temple/quests/defeatAberration")->QuestIsCompleted());
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

TEST_F(TempleEnemies, SserthrisFightsInTwoStagesAndThrowsHisBladeOnlyInTheSecond) {
    const auto hero = AddHero({2.5f, 0});
    const auto placed = Instantiate(Catalogue::Load<Template>("enemies/temple/sserthris").Get());
    const auto enemy = placed->GetComponentInChildren<Enemy>();
    const auto animator = enemy->GetComponent<Animator>();
    const auto playing = [&](std::initializer_list<const char*> states) {
        return std::ranges::any_of(states, [&](const char* state) { return animator->CurrentState().IsName(state); });
    };
    std::set<std::string> seen;
    const auto note = [&] {
        for (const char* state : {"VerticalWindup", "HorizontalWindup", "TailWindup", "SpitWindup", "BladeWindup"})
            if (animator->CurrentState().IsName(state)) seen.insert(state);
    };
    EXPECT_TRUE(RunUntil(
        [&] {
            note();
            return hero->health < 1000 && seen.size() >= 3;
        },
        60));
    EXPECT_FALSE(seen.contains("BladeWindup")) << "the blade waits for the second stage";

    // Down past the second stage: he rears, glows and may now throw his blade.
    const float share = GameSettings::Areas().temple->sserthris->HealthPercentageSecondStage / 100;
    while (!enemy->IsDead() && enemy->CurrentHealth() > enemy->MaxHealth() * share) Strike(enemy, 1, {97, 98});
    EXPECT_TRUE(RunUntil([&] { return playing({"Enrage"}); }, 3));
    EXPECT_TRUE(RunUntil([&] { return playing({"BladeWindup"}); }, 60));
    StrikeUntilDead(enemy, 40, {97, 98}, 1);
    EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 6));
    EXPECT_TRUE(Catalogue::Load<QuestCounter>("temple/quests/defeatSserthris")->QuestIsCompleted());
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

}  // namespace

}  // namespace Morvaine
