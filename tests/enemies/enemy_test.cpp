/*
 * Checks the life of an enemy from its set-up through damage, healing, push and lingering effects
 * to its death and its return to the pool, and then the decoy face and hittable objects that take
 * damage without being enemies. The fixture builds a record, an enemy below a placed root, and
 * hits with or without a source. Setup must come before damage counts, and it reads the
 * difficulty, so tests that depend on health set the preference first. Experience arrives through
 * a shared event and is collected in a list, where a second payment would show as a second entry.
 */
#include "enemies/enemy.hpp"
#include "core/pool/object_pool.hpp"
#include "data/data_test.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "data/enemies/cave_settings.hpp"
#include "data/settings/game_settings.hpp"
#include "data/skill_effects/hit_effects.hpp"
#include "enemies/parts/body_parts.hpp"
#include "engine/base/time.hpp"
#include "engine/graph/graph.hpp"
#include "engine/host/preferences.hpp"
#include "world/level/room.hpp"

namespace Morvaine {

namespace {

class Enemies : public DataTest {
protected:
    Enemies() {
        xpToken = PlayerReference::OnGiveXP.Subscribe(this, [this](int xp) { experience.push_back(xp); });
    }
    // The event is static and outlives the fixture, while its handler holds this, so the handler
    // has to go before the fixture does.
    ~Enemies() override { PlayerReference::OnGiveXP.Unsubscribe(xpToken); }

    /// A record of 20 health on hard, with the given members.
    BatSettings& Record(const std::string& members = "") {
        // The extra members are added after a comma, so callers pass them without one at either
        // end.
        const std::string json =
            R"({"type": "BatSettings", "maxHealth": 20, "xp": 7)" + (members.empty() ? "" : ", " + members) + "}";
        return dynamic_cast<BatSettings&>(BuildAsset(json));
    }

    /// A placed root with the enemy's body below it, as in the game. `extra` goes on inside the enemy's fields.
    Ref<Enemy> AddEnemy(Vector2 at = {}, const std::string& extra = "") {
        const auto root = Spawn(R"({"name": "Placed"})", {.position = at});
        // Without gravity, a change of position comes from a push and not from a fall. The extra
        // text follows the collider field directly, so it must begin with a comma. It may also
        // close the enemy's fields and open a new member of the body, as the kill step test does
        // to add a child.
        const std::string body = R"({"name": "Body", "layer": "Enemy", "Rigidbody": {"gravityScale": 0},
            "BoxCollider": {"size": 0.5}, "Enemy": {"collider2d": "#:BoxCollider")" +
                                 extra + "}}";
        return Spawn(body, {.parent = root->transform})->GetComponent<Enemy>();
    }

    // Without a source the damage carries no hit box, which is how a hit from a task looks: it
    // costs health but gives no direction to push in.
    static Damage Hit(int amount, Transform* from = nullptr) {
        Damage damage(nullptr, amount);
        if (from) damage.AddHitBoxInfo(from, Vector2(from->Position()));
        return damage;
    }

    std::vector<int> experience;
    EventBase::Token xpToken = 0;
};

// Of 20 health, difficulty 1 keeps all, 0 keeps three quarters and -1 keeps half. A value outside
// the known range, such as 7, also gives half.
TEST_F(Enemies, HealthFollowsTheDifficultyRoundedUp) {
    const struct {
        int difficulty, health;
    } cases[] = {{1, 20}, {0, 15}, {-1, 10}, {7, 10}};
    for (const auto& c : cases) {
        Preferences::SetInt("difficulty", c.difficulty);
        const auto enemy = AddEnemy();
        enemy->Setup(Record());
        EXPECT_EQ(enemy->maxHealth, c.health) << c.difficulty;
        EXPECT_EQ(enemy->currentHealth, c.health) << c.difficulty;
    }
}

TEST_F(Enemies, AKillingHitPaysOutOnceAndLaterHitsDoNothing) {
    Preferences::SetInt("difficulty", 1);
    const auto enemy = AddEnemy();
    std::vector<float> shares;
    int hits = 0;
    enemy->OnUpdateHeathPercentage.Subscribe(this, [&](float share) { shares.push_back(share); });
    enemy->OnTakeDamage.Subscribe(this, [&](const DamageInfo&) { ++hits; });

    auto early = Hit(5);
    enemy->TakeDamage(early);
    EXPECT_EQ(hits, 0) << "a hit before the set-up is ignored";

    enemy->Setup(Record());
    // From 20 the hits leave 20, 12 and -3, and the last one finds the enemy dead. A hit of 0
    // still counts as a hit and reports its share, so there are three hits and three shares:
    // 20/20, 12/20 and -3/20.
    for (const int amount : {0, 8, 15, 4}) {
        auto damage = Hit(amount);
        enemy->TakeDamage(damage);
    }
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(enemy->currentHealth, -3) << "health may fall below zero";
    EXPECT_EQ(shares, (std::vector<float>{1, 0.6f, -0.15f}));
    EXPECT_EQ(experience, std::vector<int>{7});

    enemy->AddHP(10);
    EXPECT_EQ(enemy->currentHealth, -3) << "a steal orb arriving after the death must not revive it";
    auto again = Hit(1);
    enemy->TakeDamage(again);
    EXPECT_EQ(experience, std::vector<int>{7});
}

// After the hit for 6 the health goes from 14 to 18, then 28 is cut to 20.
TEST_F(Enemies, HealingStopsAtTheMaximum) {
    Preferences::SetInt("difficulty", 1);
    const auto enemy = AddEnemy();
    enemy->Setup(Record());
    auto damage = Hit(6);
    enemy->TakeDamage(damage);
    enemy->AddHP(4);
    EXPECT_EQ(enemy->currentHealth, 18);
    enemy->AddHP(10);
    EXPECT_EQ(enemy->currentHealth, 20);
    // 20 plus the largest int does not fit in an int, so the limit has to hold without forming
    // that sum as one.
    enemy->AddHP(std::numeric_limits<int>::max());
    EXPECT_EQ(enemy->currentHealth, 20) << "healing past the end of an int";
}

// A push goes away from the hit box, so a blade on the left moves the enemy to the right. The push
// must be over within two frames, since the second part compares the position exactly.
TEST_F(Enemies, AHitBoxPushesTheEnemyAwayAndATaskHitPushesNothing) {
    Preferences::SetInt("difficulty", 1);
    const auto enemy = AddEnemy({0, 0});
    enemy->Setup(Record(R"("knockback": "Strong")"));
    Frames(2);
    const auto left = Spawn(R"({"name": "Blade"})", {.position = Vector2{-0.5f, 0}});

    auto fromLeft = Hit(1, left->transform);
    enemy->TakeDamage(fromLeft);
    Frames(2);
    const float pushed = enemy->transform->Position().x;
    EXPECT_GT(pushed, 0.2f);

    auto fromNowhere = Hit(1);
    enemy->TakeDamage(fromNowhere);
    Frames(2);
    EXPECT_FLOAT_EQ(enemy->transform->Position().x, pushed);
    EXPECT_EQ(enemy->currentHealth, 18);
}

TEST_F(Enemies, BlowsPushAnEnemyNoFurtherTowardADoorwayThanItMayWalk) {
    Preferences::SetInt("difficulty", 1);
    // A room twelve wide with no wall at its right edge, as by a door, and a body 0.2 short of where walkers turn.
    const auto room = Spawn(R"({"name": "Room", "Room": {"sceneBounds": "#Bounds"},
        "children": {"Bounds": {"position": [6, 4], "BoxCollider": {"size": [12, 8], "isTrigger": true}}}})");
    // The bounds are 12 wide and centred on x 6, so the right side is at 12 and walkers turn
    // WalkMargin before it.
    const float edge = 12 - Level::Room::WalkMargin;
    // AddEnemy is not used here because the placed root has to be a child of the room.
    const auto placed =
        Spawn(R"({"name": "Placed"})", {.parent = room->transform, .position = Vector2{edge - 0.2f, 0}});
    const auto enemy = Spawn(R"({"name": "Body", "layer": "Enemy", "Rigidbody": {"gravityScale": 0},
        "BoxCollider": {"size": 0.5}, "Enemy": {"collider2d": "#:BoxCollider"}})",
                             {.parent = placed->transform})
                           ->GetComponent<Enemy>();
    enemy->Setup(Record(R"("knockback": "Strong")"));
    Frames(2);
    const auto blade = Spawn(R"({"name": "Blade"})");
    // Puts the blade at an offset from where the enemy is now, so each blow comes from the same
    // side however far the last one moved it. A negative offset pushes towards the doorway.
    const auto strike = [&](float from) {
        blade->transform->SetPosition({enemy->transform->Position().x + from, 0, 0});
        auto damage = Hit(1, blade->transform);
        enemy->TakeDamage(damage);
        Frames(2);
        return enemy->transform->Position().x;
    };
    // A full push is about 0.4, as the last blow shows, so from 0.2 short of the edge it would end
    // 0.2 beyond it.
    EXPECT_FLOAT_EQ(strike(-0.5f), edge) << "stopped at the edge, not pushed the whole way";
    EXPECT_FLOAT_EQ(strike(-0.5f), edge) << "and no further by the next blow";
    EXPECT_NEAR(strike(0.5f), edge - 0.4f, 0.01f) << "a blow from the doorway's side still pushes it in";
}

TEST_F(Enemies, LingeringDamageKillsOncePaysOnceAndSkipsTheImmune) {
    Preferences::SetInt("difficulty", 1);
    auto poison = std::make_shared<TickDamage>();
    poison->tickDamage = 5;
    poison->tickCount = 10;
    // Each hit carries the same tick effect and only the damage type differs, so the immunity
    // below is decided by the type of the hit.
    auto withPoison = [&](DamageType type) {
        Damage damage = Hit(1);
        damage.DamageType = type;
        damage.HitEffects = {poison};
        return damage;
    };

    const auto weak = AddEnemy();
    weak->Setup(Record());
    auto first = withPoison(DamageType::Poison);
    weak->TakeDamage(first);
    ASSERT_EQ(weak->modifiers.size(), 1u);
    EXPECT_NE(weak->modifiers[0], poison) << "each enemy runs a copy";
    // The hit leaves 19, and ticks of 5 leave 14, 9, 4 and -1, so the fourth one kills. The effect
    // has ten ticks, and those left over must neither strike nor pay again.
    RunFor(TickDamage::TimePerTick() * 5);
    EXPECT_TRUE(weak->IsDead());
    EXPECT_TRUE(weak->modifiers.empty());
    EXPECT_EQ(experience, std::vector<int>{7});

    const auto immune = AddEnemy();
    immune->Setup(Record(R"("hitEffectImmunity": ["Poison"])"));
    // A bleed is not covered by the immunity, so its effect starts. The poison hit after it then
    // clears that running effect too.
    auto bleed = withPoison(DamageType::Bleed);
    immune->TakeDamage(bleed);
    ASSERT_EQ(immune->modifiers.size(), 1u);
    auto poisoned = withPoison(DamageType::Poison);
    immune->TakeDamage(poisoned);
    EXPECT_TRUE(immune->modifiers.empty()) << "the running effect ends, and the new one is not started";
}

TEST_F(Enemies, SettingUpAgainHoldsOneSubscriptionAndDisablingBeforeSetupIsHarmless) {
    // Counted against a starting value, as the event is shared and may have other subscribers.
    const int before = PlayerReference::OnShowLife.Count();
    const auto enemy = AddEnemy();
    enemy->Setup(Record());
    enemy->Setup(Record());
    EXPECT_EQ(PlayerReference::OnShowLife.Count(), before + 1);
    Destroy(enemy->sceneObject);
    // Gives the destruction a frame to take effect before the count is read.
    Frames(1);
    EXPECT_EQ(PlayerReference::OnShowLife.Count(), before);

    // This enemy never had a Setup, so disabling it must cope with having no subscription to drop.
    const auto unset = AddEnemy();
    unset->sceneObject->SetActive(false);
    unset->sceneObject->SetActive(true);
    EXPECT_EQ(unset->transform->LocalPosition(), Vector3());
}

TEST_F(Enemies, TheKillStepPutsTheEnemyAwayWithItsEffects) {
    // The extra text closes the enemy's fields and opens the children; the braces that AddEnemy
    // adds then close the children and the body.
    const auto enemy = AddEnemy({2, 1}, R"(, "effectPoint": "#Point"}, "children": {"Point": {})");
    enemy->Setup(Record());
    // The effect comes from the pool and hangs on the enemy's effect point, as a burn would during
    // play.
    const auto effect =
        ObjectPool::SpawnPooledObject<Transform>(Spawn(R"({"name": "Burn"})").Get(), {}, {}, enemy->effectPoint.Get());
    int killed = 0;
    enemy->OnKillEnemy.Subscribe(this, [&] { ++killed; });

    enemy->KillEnemy();
    EXPECT_FALSE(enemy->sceneObject->IsActiveSelf());
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(enemy->effectPoint->ChildCount(), 0);
    // The effect's own flag is off, so it was put away itself and is not just hidden along with
    // its parent.
    EXPECT_FALSE(effect->sceneObject->IsActiveSelf());

    enemy->sceneObject->SetActive(true);
    EXPECT_EQ(enemy->transform->LocalPosition(), Vector3()) << "a reused enemy starts at its parent's origin";
}

TEST_F(Enemies, AGraphHurtsItsEnemyWaitsForTheNextHitAndSendsTheBeatenBackToThePool) {
    Preferences::SetInt("difficulty", 1);
    const auto graph = [this](const std::string& root) -> Graph* {
        return &dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.AI"], )" + root + "}"));
    };
    // 20 less 4 is 16, and half of that leaves 8. Half of the maximum would have left 6. The graph
    // then stands at WaitDamage, so the flag is set only after a later hit.
    const auto enemy = AddEnemy();
    enemy->Setup(Record());
    const auto owner = enemy->sceneObject->AddComponent<GraphOwner>([&](GraphOwner& o) {
        o.graph = graph(R"("variables": {"bool hit": false}, "root": {"sequence": [
            {"TakeDamage": {"damageValue": 4}}, {"TakePercentageDamage": {"damagePercentage": 50}},
            {"WaitDamage": {}}, {"SetBool": {"variable": "$hit"}}]})");
    });
    const auto hit = [&] {
        bool value = false;
        GraphTypes::Convert(owner->GetVariable("hit")->Get(), PlaceOfValue(value));
        return value;
    };
    Frames(8);
    EXPECT_EQ(enemy->currentHealth, 8) << "4 off 20, then half of what was left";
    EXPECT_FALSE(hit()) << "no hit yet";
    auto blow = Hit(1);
    enemy->TakeDamage(blow);
    Frames(2);
    EXPECT_TRUE(hit());
    EXPECT_EQ(enemy->currentHealth, 7);

    // Two pooled enemies: the beaten one goes back with its parent, awake and ready to be spawned again.
    const auto original = AddEnemy();
    const auto template_ = original->transform->Parent()->sceneObject;
    // The original serves only as the template for the pool, so it is switched off and plays no
    // part itself.
    template_->SetActive(false);
    std::vector<Ref<Enemy>> pooled;
    for (int i = 0; i < 2; ++i) {
        const auto root = ObjectPool::SpawnPooledObject<Transform>(template_);
        pooled.push_back(root->GetComponentInChildren<Enemy>());
        pooled.back()->Setup(Record());
    }
    pooled[0]->KillEnemy();
    const auto keeper = Spawn(R"({"name": "Arena"})")->AddComponent<GraphOwner>([&](GraphOwner& o) {
        // The short wait leaves time to fill the list from here before the task looks at it.
        o.graph = graph(R"("variables": {"list<Enemy> enemies": []}, "root": {"sequence": [
            {"wait": 0.05}, {"ReturnDefeatedEnemies": {"list": "$enemies"}}]})");
    });
    Frames();
    ListRef list;
    // The converted ListRef shares its items with the graph's variable, so what is added here is
    // seen by the task and what the task removes is gone here.
    GraphTypes::Convert(keeper->GetVariable("enemies")->Get(), PlaceOfValue(list));
    for (const auto& each : pooled) {
        // A new item has the list's element type, a reference to an Enemy, so its storage can be
        // written as an AnyRef.
        Value& item = list->items.emplace_back(*list->element);
        *static_cast<AnyRef*>(item.GetPlace().address) = list->element->ReferTo(each.Get());
    }
    Frames(6);
    ASSERT_EQ(list->items.size(), 1u);
    EXPECT_EQ(GraphTypes::ObjectOf(list->items[0].GetPlace()), pooled[1].Get());
    // The beaten body is switched on again while its root is off, so the next spawn of the root
    // brings up a body that is awake.
    EXPECT_TRUE(pooled[0]->sceneObject->IsActiveSelf());
    EXPECT_FALSE(pooled[0]->transform->Parent()->sceneObject->IsActiveSelf());
    // One free instance is the beaten enemy's root; the living one, through which the pool is
    // asked, is still out.
    EXPECT_EQ(ObjectPool::CountInstances(*pooled[1]->transform->Parent()).available, 1);
}

TEST_F(Enemies, ADecoyFaceShowsWhileHitAndAHittableThingGoesUnlessImmortal) {
    // Replaces the shared record before the first hit, so that the face shows for a known 0.5
    // seconds.
    auto& danu = dynamic_cast<DanuStageASettings&>(
        BuildAsset(R"({"type": "DanuStageASettings", "FakeFacesDamageDuration": 0.5})"));
    GameSettings::Areas().cathedral->danuStageA = &danu;
    const auto decoy =
        Spawn(R"({"name": "Danu", "FakeFace": {"fakeFace": "#Face"}, "children": {"Face": {"active": false}}})")
            ->GetComponent<FakeFace>();
    int told = 0;
    decoy->OnTakeDamage.Subscribe(this, [&](const DamageInfo&) { ++told; });
    const auto face = decoy->transform->Find("Face")->sceneObject;
    auto blow = Hit(5);
    decoy->TakeDamage(blow);
    Frames(5);
    EXPECT_TRUE(face->IsActiveSelf());
    RunFor(0.3);
    decoy->TakeDamage(blow);  // a second hit shows it for the whole time again
    // By now more than 0.65 seconds have passed since the first hit but only 0.35 since the
    // second, so the face shows only if the second hit restarted the time. The next 0.25 brings it
    // to 0.6, past the end.
    RunFor(0.35);
    EXPECT_TRUE(face->IsActiveSelf());
    RunFor(0.25);
    EXPECT_FALSE(face->IsActiveSelf());
    EXPECT_EQ(told, 2);

    const auto things = Spawn(R"({"children": {
        "Vase": {"Hittable": {"engineEvent": ["#Lamp.SetActive", false]}},
        "Bell": {"Hittable": {"immortal": true, "engineEvent": ["#Lamp.SetActive", true]}},
        "Lamp": {}}})");
    const auto vase = things->transform->Find("Vase")->GetComponent<Hittable>();
    const auto bell = things->transform->Find("Bell")->GetComponent<Hittable>();
    const auto lamp = things->transform->Find("Lamp")->sceneObject;
    // The order matters: the lamp starts on, so the vase has to switch it off before the bell can
    // be seen to switch it on. The vase goes after its hit, while the immortal bell stays.
    vase->TakeDamage(blow);
    Frames();
    EXPECT_FALSE(vase->sceneObject->IsActiveSelf());
    EXPECT_FALSE(lamp->IsActiveSelf());
    bell->TakeDamage(blow);
    Frames();
    EXPECT_TRUE(bell->sceneObject->IsActiveSelf());
    EXPECT_TRUE(lamp->IsActiveSelf());
}

}  // namespace

}  // namespace Morvaine
