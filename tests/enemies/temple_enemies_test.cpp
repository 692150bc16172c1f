/*
 * Takes the temple's enemies and bosses through fights and checks what is particular to each:
 * health shared between body parts, knockback, venom, thrown weapons and second stages. Most tests
 * follow one path: place a hero, instantiate a template, wait with RunUntil for an animator state,
 * strike, and compare health or positions. Heroes stand at a positive x, so moving away from them
 * means a falling x. The tests destroy what they placed, and the one that edits a settings record
 * restores its numbers.
 */
#include <algorithm>
#include <set>

#include "core/persistence/quest_counter.hpp"
#include "core/pool/object_pool.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/enemies/temple_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "enemies/parts/body_parts.hpp"
#include "enemies/temporary_enemy.hpp"
#include "engine/physics/rigidbody.hpp"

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
        // Three frames let the blade touch its target before it goes. The twelve after it keep one
        // blow apart from the next when calls follow each other.
        Frames(3);
        Destroy(blade.Get());
        Frames(12);
    }
};

TEST_F(TempleEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const auto& temple = *GameSettings::Areas().temple;
    // The states in each row are those that the kind's attacks must pass through. Hakkug's row
    // covers both its beam and its orb.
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
    // The body gets what lies above the second stage, taken from the scaled maximum. With 1000 and
    // 40 percent that is 600; with 100 and 33.3 percent it is 66.7, rounded to 67. Difficulty 2
    // halves the maximum to 500, which leaves the body 300.
    const struct {
        int difficulty, maxHealth;
        float share;
        int body;
    } cases[] = {{1, 1000, 40, 600}, {1, 100, 33.3f, 67}, {2, 1000, 40, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxHealth);
        // The difficulty and the record are set before the template is instantiated, because the
        // health is worked out as the enemy starts.
        Preferences::SetInt("difficulty", c.difficulty);
        record.maxHealth = c.maxHealth;
        record.HealthPercentageSecondStage = c.share;
        const auto placed = Instantiate(Catalogue::Load<Template>("enemies/temple/aberration").Get());
        Frames(2);
        const auto body = placed->GetComponentInChildren<Aberration>();
        EXPECT_EQ(body->MaxHealth(), c.body);
        EXPECT_EQ(body->CurrentHealth(), c.body);
        // The enemy itself starts with the whole scaled maximum; the body's share is counted
        // beside it and not taken off it.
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
    // Noted before the first blow, to compare later what the enemy lost with what the belly lost.
    const int full = enemy->CurrentHealth(), share = body->CurrentHealth();

    // The belly passes each blow on, until it has less left than a blow.
    while (body->CurrentHealth() >= 97) StrikeAt({0.2f, 1.2f}, 97);
    // Less than one blow remains now. A belly of 600, for example, takes six blows of 97, which is
    // 582, and keeps 18.
    const int left = body->CurrentHealth(), before = enemy->CurrentHealth();
    ASSERT_GT(left, 0);
    // One blow that lands on the belly and then on the head is one damage: the belly passes on what it had left and
    // cuts a copy, so the head still takes the whole blow.
    const auto blade = Spawn(R"({"layer": "PlayerAttack", "Rigidbody": {"bodyType": "Kinematic"},
        "BoxCollider": {"isTrigger": true, "size": 0.8}, "HitBox": {}})",
                             {.position = Vector2{0.2f, 1.2f}});
    DamageData sword;
    sword.Value = {97, 98};
    blade->GetComponent<HitBox>()->SetDamage(sword, true);
    Frames(3);
    // The same blade is moved up to the head instead of a second one being spawned, so both parts
    // meet one and the same damage.
    blade->transform->SetPosition({0.2f, 3.7f, 0});
    Frames(3);
    Destroy(blade.Get());
    EXPECT_EQ(body->CurrentHealth(), 0);
    // If the belly had 18 left, the enemy loses those 18 and then the full 97 at the head, 115
    // together.
    EXPECT_EQ(enemy->CurrentHealth(), before - left - 97);
    // Says in another form that the enemy lost exactly what the belly lost: `full - before` equals
    // `share - left`.
    EXPECT_EQ(full - share, before - left);
    const int afterBelly = enemy->CurrentHealth();
    StrikeAt({0.2f, 1.2f}, 97);
    EXPECT_EQ(enemy->CurrentHealth(), afterBelly) << "an empty belly passes nothing on";

    // It sags, its burst skin is thrown off away from the hero, spinning, and it lets out its last brood.
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("Sag"); }, 3));
    const Ref<Transform> skin = placed->transform->Find("Skin");
    ASSERT_TRUE(skin) << "the skin leaves the body it came from";
    const Vector3 tornAt = skin->Position();
    RunFor(0.5f);
    // The hero stands at 5, so a skin thrown away from him moves towards lower x.
    EXPECT_LT(skin->Position().x, tornAt.x - 0.4f);
    // Taken without its sign, because the direction of the spin is left open.
    EXPECT_GT(std::abs(skin->GetComponent<Rigidbody>()->angularVelocity), 30.f);
    EXPECT_TRUE(RunUntil([&] { return placed->GetComponentsInChildren<TemporaryEnemy>().size() >= 2; }, 3));

    // The head, high up, takes the rest; as it falls, the shards of its crown scatter away from the hero.
    for (int i = 0; i < 40 && !enemy->IsDead(); ++i) StrikeAt({0.2f, 3.7f}, 97);
    // The blows at the head are capped at 40, so a head that takes no damage fails here instead of
    // looping for ever.
    EXPECT_TRUE(enemy->IsDead());
    RunFor(0.6f);
    for (const char* name : {"Shard 1", "Shard 2", "Shard 3"}) {
        const Ref<Transform> shard = placed->transform->Find(name);
        ASSERT_TRUE(shard) << name;
        EXPECT_TRUE(shard->sceneObject->IsActiveInHierarchy()) << name;
        EXPECT_LT(shard->Position().x, -0.8f) << name;
    }
    EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 6));
    // The death must also complete the quest, which is read from the counter asset in the
    // catalogue and not from the enemy.
    EXPECT_TRUE(Catalogue::Load<QuestCounter>("temple/quests/defeatAberration")->QuestIsCompleted());
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

TEST_F(TempleEnemies, TheGuardianTotemsBeamThrowsItBackItsKnockbackDistanceStillFacingTheHero) {
    const auto& record = *GameSettings::Areas().temple->hakkug;
    const auto hero = AddHero({4, 0});
    const auto placed = Instantiate(Catalogue::Load<Template>("enemies/temple/hakkug").Get());
    const auto enemy = placed->GetComponentInChildren<Enemy>();
    const auto animator = enemy->GetComponent<Animator>();
    ASSERT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("Beam"); }, 30));
    // The starting point is read as soon as the Beam state is seen, since the knockback goes with
    // the beam.
    const float from = enemy->transform->Position().x;
    RunFor(record.AttackKnockbackTime + 0.1f);
    // The hero is at 4, so being thrown back lowers x by the record's distance.
    EXPECT_NEAR(enemy->transform->Position().x, from - record.AttackKnockbackDistance, 0.1f);
    EXPECT_GT(enemy->transform->Right().x, 0) << "it still faces the hero";
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

TEST_F(TempleEnemies, AVenomPatchSettlesOnTheFloorStingsWhoeverStandsInItWithPoisonAndDriesUp) {
    const auto hero = AddHero({0.3f, 0});
    std::vector<DamageType> stings;
    // The type of each blow is kept, not just a count, so that the later check can tell poison
    // from other damage.
    hero->OnTakeDamage.Subscribe(this, [&](const DamageInfo& info) { stings.push_back(info.Damage.DamageType); });
    // Where a spit bursts in the air, over the hero's head: the pool it leaves lies on the floor.
    const auto patch =
        ObjectPool::SpawnPooledObject(Catalogue::Load<Template>("enemies/temple/venom_patch").Get(), Vector2(0, 1.6f));
    // The patch was spawned at height 1.6 and has to be on the floor after three frames.
    Frames(3);
    EXPECT_NEAR(patch->transform->Position().y, 0, 0.05f);
    RunFor(1.6f);
    EXPECT_GE(stings.size(), 3u) << "it stings again while the hero stays in it";
    EXPECT_TRUE(std::ranges::all_of(stings, [](DamageType type) { return type == DamageType::Poison; }));
    // The patch comes from the pool, so drying up shows as its object going inactive.
    EXPECT_TRUE(RunUntil([&] { return !patch->sceneObject->IsActiveInHierarchy(); }, 4));
    // The count is taken once the patch has gone; a second later it must be the same although the
    // hero has not moved.
    const size_t taken = stings.size();
    RunFor(1);
    EXPECT_EQ(stings.size(), taken) << "a dried patch stings no more";
    Destroy(hero->sceneObject);
}

TEST_F(TempleEnemies, TheGiantRatsClubFliesFromItsFallAndLiesForItsLifetime) {
    const auto& record = *GameSettings::Areas().temple->giantRat;
    const auto hero = AddHero({3, 0});
    const auto placed = Instantiate(Catalogue::Load<Template>("enemies/temple/giant_rat").Get());
    const auto enemy = placed->GetComponentInChildren<Enemy>();
    Frames(2);
    // Looked up while it still hangs under the enemy. The reference is kept because the path may
    // no longer lead to it after the throw.
    const Ref<Transform> club = placed->transform->Find("Enemy/Club");
    ASSERT_TRUE(club);
    EXPECT_FALSE(club->sceneObject->IsActiveSelf());
    StrikeUntilDead(enemy, 40, {97, 98}, 1);
    ASSERT_TRUE(RunUntil([&] { return club->sceneObject->IsActiveInHierarchy(); }, 1));
    float highest = club->Position().y;
    // The condition returns false on purpose: the call then runs its full 0.6 seconds and each
    // check records the highest point so far.
    RunUntil(
        [&] {
            highest = std::max(highest, club->Position().y);
            return false;
        },
        0.6);
    EXPECT_GT(highest, enemy->transform->Position().y + 1.2f) << "thrown up from the rat's paw";
    // It outlasts the rat, whose body goes once its death has played, and is gone by the end of its lifetime.
    EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, record.DeathWaitTime + 1));
    EXPECT_TRUE(club->sceneObject->IsActiveInHierarchy());
    // The wait starts after the rat has gone, when the club has already lain for a while, so its
    // full lifetime is a generous limit.
    EXPECT_TRUE(RunUntil([&] { return !club->sceneObject->IsActiveInHierarchy(); }, record.ClubLifetime));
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
    // A set counts each windup once however many checks see it, so three entries mean three
    // different attacks.
    std::set<std::string> seen;
    const auto note = [&] {
        for (const char* state : {"VerticalWindup", "HorizontalWindup", "TailWindup", "SpitWindup", "BladeWindup"})
            if (animator->CurrentState().IsName(state)) seen.insert(state);
    };
    // The states are noted inside the condition because the animator tells just what is playing at
    // that moment. It ends once the hero has been hurt and three windups were seen.
    EXPECT_TRUE(RunUntil(
        [&] {
            note();
            return hero->health < 1000 && seen.size() >= 3;
        },
        60));
    EXPECT_FALSE(seen.contains("BladeWindup")) << "the blade waits for the second stage";
    // His spit leaves a pool of venom where it lands.
    const auto pools = [] {
        // A pool is recognised by its make-up, an active object with a Lifetime and a child named
        // Sting, so no reference to the spit is needed.
        return std::ranges::count_if(Scenes::FindComponents<Lifetime>(), [](const Ref<Lifetime>& lifetime) {
            return lifetime->sceneObject->IsActiveInHierarchy() && lifetime->transform->Find("Sting");
        });
    };
    EXPECT_TRUE(RunUntil([&] { return pools() > 0; }, 60));

    // Down past the second stage: he rears, glows and may now throw his blade.
    const float share = GameSettings::Areas().temple->sserthris->HealthPercentageSecondStage / 100;
    while (!enemy->IsDead() && enemy->CurrentHealth() > enemy->MaxHealth() * share) Strike(enemy, 1, {97, 98});
    // The blows above stop at the first health on or below the stage's share: with a maximum of
    // 1000 and 40 percent, at 400 or just under. Sserthris has to be alive to rear.
    EXPECT_TRUE(RunUntil([&] { return playing({"Enrage"}); }, 3));
    // Comes after Enrage, so together with the earlier check it ties the blade to the second
    // stage.
    EXPECT_TRUE(RunUntil([&] { return playing({"BladeWindup"}); }, 60));
    StrikeUntilDead(enemy, 40, {97, 98}, 1);
    EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 6));
    EXPECT_TRUE(Catalogue::Load<QuestCounter>("temple/quests/defeatSserthris")->QuestIsCompleted());
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

}  // namespace

}  // namespace Morvaine
