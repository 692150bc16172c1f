#include "core/shared/game_event.hpp"
#include "data/battle/hit_box.hpp"
#include "data/enemies/cave_settings.hpp"
#include "engine/host/preferences.hpp"
#include "player/player_test.hpp"
#include "ui/hud/player_ui.hpp"

namespace Morvaine {
namespace {

class HeroCombat : public PlayerTest {
protected:
    /// A blow of an enemy's, which lasts until the test ends it.
    Ref<HitBox> Strike(Vector2 at, int amount, bool strong = false, bool blockable = false) {
        const auto box = Spawn(R"({"layer": "EnemyAttack", "Rigidbody": {"bodyType": "Kinematic"},
                                   "BoxCollider": {"isTrigger": true, "size": [0.3, 0.6]}, "HitBox": {}})",
                               {.position = Vector3{at, 0}})
                             ->GetComponent<HitBox>();
        DamageData data;
        data.Value = {amount, amount + 1};
        data.Strong = strong;
        data.CanBlock = blockable;
        box->SetDamage(data);
        return box;
    }
};

TEST_F(HeroCombat, ThreePressesInRhythmGiveTheThreeBlowsAndEachStrikesOnce) {
    AddFloor();
    SpawnHero({0, 0.02f});
    const auto dummy = AddDummy({0.75f, 0.5f});
    RunFor(0.3);
    std::vector<int> counts;
    for (int blow = 0; blow < 3; ++blow) {
        Tap("k");
        EXPECT_TRUE(Is<StandMeleeAttackPS>()) << StateName();
        counts.push_back(hero->Factory().GetState<StandMeleeAttackPS>().AttackCount());
        RunUntil([&] { return dummy->blows.size() > static_cast<size_t>(blow); }, 1);
        RunFor(0.2);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(dummy->blows.size(), 3u);
    RunUntil([&] { return Is<IdlePS>(); }, 2);
    Tap("k");
    EXPECT_EQ(hero->Factory().GetState<StandMeleeAttackPS>().AttackCount(), 0);
}

TEST_F(HeroCombat, ALightHitFlinchesAndTheBlinkingRefusesTheNext) {
    AddFloor();
    SpawnHero({0, 0.02f});
    RunFor(0.3);
    const int before = hero->CurrentHealth();
    Destroy(Strike({0.1f, 0.5f}, 4)->sceneObject, 0.05f);
    Frames(2);
    EXPECT_TRUE(Is<SlightInjuryPS>()) << StateName();
    EXPECT_LT(hero->CurrentHealth(), before);
    EXPECT_TRUE(hero->Physics().IsPlayerInvincible());
    EXPECT_TRUE(PlayerReference::Thrown) << "a door reached by the push would take the hero";
    RunUntil([&] { return Is<IdlePS>(); }, 2);
    EXPECT_FALSE(PlayerReference::Thrown);
    EXPECT_TRUE(hero->Blackboard().OnInvincibleTime);
    const int after = hero->CurrentHealth();
    Destroy(Strike(Feet() + Vector2{0.1f, 0.5f}, 4)->sceneObject, 0.05f);
    Frames(3);
    EXPECT_EQ(hero->CurrentHealth(), after);
    RunFor(GameSettings::Player().physics.invincibilityTimeAfterInjury + 0.1);
    EXPECT_FALSE(hero->Physics().IsPlayerInvincible());
    EXPECT_FALSE(hero->Blackboard().OnInvincibleTime);
}

TEST_F(HeroCombat, AHeroRisingAfterAFallBlinksUntouchableForAMoment) {
    AddFloor();
    PlayerReference::RisingAfterFall = true;
    SpawnHero({0, 0.02f});
    EXPECT_FALSE(PlayerReference::RisingAfterFall);
    RunFor(0.3);
    EXPECT_TRUE(hero->Physics().IsPlayerInvincible());
    EXPECT_TRUE(hero->Blackboard().OnInvincibleTime);
    const int before = hero->CurrentHealth();
    Destroy(Strike(Feet() + Vector2{0.1f, 0.5f}, 4)->sceneObject, 0.05f);
    Frames(3);
    EXPECT_EQ(hero->CurrentHealth(), before);
    EXPECT_TRUE(Is<IdlePS>()) << StateName();
    RunFor(GameSettings::Player().physics.graceAfterRising);
    EXPECT_FALSE(hero->Physics().IsPlayerInvincible());
    Destroy(Strike(Feet() + Vector2{0.1f, 0.5f}, 4)->sceneObject, 0.05f);
    Frames(3);
    EXPECT_LT(hero->CurrentHealth(), before) << "the grace is a moment, not for good";
}

TEST_F(HeroCombat, TheSpidersWebHangsTheHeroUpWithoutTheBlinking) {
    AddFloor();
    SpawnHero({0, 0.02f});
    RunFor(0.3);
    const Ref<HitBox> web = Strike({0.1f, 0.5f}, 1);
    web->SetDamage(Catalogue::Load<ShaknaSettings>("settings/cave/shakna")->WebSpitDamage);
    Frames(2);
    EXPECT_TRUE(Is<SpiderStunPS>()) << StateName();
    EXPECT_FALSE(hero->Physics().IsPlayerInvincible()) << "a web is no injury";
    Destroy(web->sceneObject);
}

TEST_F(HeroCombat, AKillingBlowThrowsTheHeroDownAndTheGameIsOverAfterTheLanding) {
    AddFloor();
    SpawnHero({0, 0.02f});
    RunFor(0.3);
    int overs = 0;
    const auto gameOver = Catalogue::Load<GameEvent>("events/hero/game_over");
    gameOver->Subscribe(this, [&] { ++overs; });
    Strike({0.1f, 0.5f}, 10000);
    Frames(2);
    EXPECT_TRUE(Is<DyingPS>()) << StateName();
    EXPECT_EQ(hero->CurrentHealth(), 0);
    EXPECT_FALSE(hero->Input().controls->IsEnabled("Player"));
    RunUntil([&] { return Is<DeadPS>(); }, 3);
    RunFor(GameSettings::Player().visual.timeToShowGameOver - 0.1);
    EXPECT_EQ(overs, 0);
    RunFor(0.2);
    EXPECT_EQ(overs, 1);
    // Nothing restores a dead hero, and no blow moves it, until it is set on its feet.
    hero->Status().RecoveryAllPoints();
    hero->Status().AddHP(10);
    Strike(Feet() + Vector2{0.1f, 0.5f}, 1);
    Frames(3);
    EXPECT_EQ(hero->CurrentHealth(), 0);
    EXPECT_TRUE(Is<DeadPS>()) << StateName();
    PlayerReference::OnPlayerInputBlockSet(false);
    EXPECT_FALSE(hero->Input().controls->IsEnabled("Player"));
    hero->ResetPlayer();
    EXPECT_TRUE(Is<IdlePS>());
    EXPECT_EQ(hero->CurrentHealth(), hero->MaxHealth());
    hero->Status().AddHP(std::numeric_limits<int>::max());
    EXPECT_EQ(hero->CurrentHealth(), hero->MaxHealth()) << "healing past the end of an int";
    EXPECT_TRUE(hero->Input().controls->IsEnabled("Player"));
}

TEST_F(HeroCombat, APitKillsTheHeroAtEveryDifficultyAndArmour) {
    const struct {
        int difficulty;
        bool armour;
    } cases[] = {{-1, false}, {0, false}, {1, false}, {-1, true}, {0, true}};
    for (const auto& c : cases) {
        Preferences::SetInt("difficulty", c.difficulty);
        AddFloor();
        SpawnHero({0, 0.02f});
        if (c.armour) {
            const auto plate = Catalogue::Load<ArmorItemData>("items/armors/warden_plate");
            hero->Inventory().SetEquippedItem(plate.Get(), SlotType::Armor);
            PlayerReference::OnUpdateArsenal.Invoke();
            ASSERT_GT(PlayerReference::Attributes->Defense(), 0);
        }
        RunFor(0.3);
        ASSERT_GT(hero->CurrentHealth(), 0);
        Spawn(R"({"extends": "world/objects/pit"})", {.position = Vector3{0, 0.2f, 0}});
        Frames(3);
        EXPECT_EQ(hero->CurrentHealth(), 0) << "difficulty " << c.difficulty << ", armour " << c.armour;
        EXPECT_TRUE(Is<DyingPS>() || Is<DeadPS>()) << StateName();
        Restart();
        Begin();
    }
}

TEST_F(HeroCombat, TheRaisedShieldStopsABlowFromTheFrontForStaminaButNotOneFromBehind) {
    AddFloor();
    SpawnHero({0, 0.02f});
    RunFor(0.3);
    Hold("l");
    Frames(3);
    ASSERT_TRUE(Is<StandBlockPS>()) << StateName();
    EXPECT_TRUE(hero->Blackboard().Blocking);
    const int health = hero->CurrentHealth();
    const float stamina = hero->Status().CurrentSP();
    Destroy(Strike(Feet() + Vector2{0.35f, 0.6f}, 10, false, true)->sceneObject, 0.05f);
    Frames(3);
    EXPECT_EQ(hero->CurrentHealth(), health);
    EXPECT_LT(hero->Status().CurrentSP(), stamina);
    EXPECT_TRUE(Is<StandBlockPS>()) << StateName();

    // From behind it reaches the body, and the block still halves it.
    Destroy(Strike(Feet() + Vector2{-0.1f, 0.5f}, 10, false, true)->sceneObject, 0.05f);
    Frames(3);
    EXPECT_LT(hero->CurrentHealth(), health);
    EXPECT_GE(hero->CurrentHealth(), health - 4);
    Release("l");
    RunFor(0.6);
    EXPECT_FALSE(hero->Blackboard().Blocking);
    EXPECT_FALSE(hero->Status().IsShielded());
}

TEST_F(HeroCombat, HoldingTheGuardWhileFallingLandsIntoTheStandingGuard) {
    AddFloor();
    SpawnHero({0, 1.5f});
    Frames(2);
    Hold("l");
    RunUntil([&] { return Is<StandBlockPS>(); }, 3);
    EXPECT_TRUE(Is<StandBlockPS>()) << StateName();
    Release("l");
    Frames(2);
    EXPECT_TRUE(Is<IdlePS>()) << StateName();
}

TEST_F(HeroCombat, ABlockThatEmptiesTheStaminaBreaksTheGuardAndTheBlowGoesThrough) {
    const auto hud = Instantiate(Catalogue::Load<Template>("ui/hud"));
    AddFloor();
    SpawnHero({0, 0.02f});
    RunFor(0.3);
    const auto broken = hud->GetComponentInChildren<UI::Gameplay::PlayerHud>(Inactive::Include)->playerUI.guardBreak;
    ASSERT_TRUE(broken);
    Hold("l");
    Frames(3);
    ASSERT_TRUE(Is<StandBlockPS>()) << StateName();
    hero->Status().SetCurrentSP(1);
    const int health = hero->CurrentHealth();
    Destroy(Strike(Feet() + Vector2{0.35f, 0.6f}, 10, false, true)->sceneObject, 0.05f);
    Frames(3);
    EXPECT_LE(hero->Status().CurrentSP(), 0);
    EXPECT_LT(hero->CurrentHealth(), health);
    EXPECT_FALSE(hero->Status().IsShielded());
    EXPECT_TRUE(broken->IsActiveSelf());
    Release("l");
}

}  // namespace
}  // namespace Morvaine
