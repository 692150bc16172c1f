/*
 * Lets the hero give and take blows and checks what each one costs, how it moves the hero and how
 * long the hero is spared afterwards. Blows against the hero come from a bare hit box that the
 * fixture places, or from real enemies and a pit where their own behaviour matters; blows by the
 * hero land on a dummy that records them. The tests follow the hero's state, health, stamina and
 * invincibility over time, with waits taken from the game settings where a rule depends on them.
 * Tests with several cases restart the scene after each one.
 */
#include "core/shared/game_event.hpp"
#include "data/battle/hit_box.hpp"
#include "data/enemies/cave_settings.hpp"
#include "enemies/enemy.hpp"
#include "engine/host/preferences.hpp"
#include "player/player_test.hpp"
#include "ui/hud/player_ui.hpp"

namespace Morvaine {
namespace {

class HeroCombat : public PlayerTest {
protected:
    /// A blow of an enemy's, which lasts until the test ends it.
    Ref<HitBox> Strike(Vector2 at, int amount, bool strong = false, bool blockable = false) {
        // Being kinematic and a trigger, the box stays where it is put and does not shove the
        // hero, so any movement comes from the blow itself. Callers that want a single hit destroy
        // it after 0.05 seconds.
        const auto box = Spawn(R"({"layer": "EnemyAttack", "Rigidbody": {"bodyType": "Kinematic"},
                                   "BoxCollider": {"isTrigger": true, "size": [0.3, 0.6]}, "HitBox": {}})",
                               {.position = Vector3{at, 0}})
                             ->GetComponent<HitBox>();
        DamageData data;
        // The range is only one wide, so the blow is about as strong on every run.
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
        // Waits until this blow has landed and then 0.2 seconds more, which puts the next press in
        // the rhythm of the combo. The dummy's count grows by one for each swing, so a swing that
        // struck twice would show in the total of three.
        RunUntil([&] { return dummy->blows.size() > static_cast<size_t>(blow); }, 1);
        RunFor(0.2);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(dummy->blows.size(), 3u);
    RunUntil([&] { return Is<IdlePS>(); }, 2);
    // Once the hero has been idle the combo starts again, so the fourth press gives the first blow
    // and not a continuation.
    Tap("k");
    EXPECT_EQ(hero->Factory().GetState<StandMeleeAttackPS>().AttackCount(), 0);
}

TEST_F(HeroCombat, ALandedBlowHoldsTheFightForAMomentThroughWhichAPressIsKept) {
    AddFloor();
    SpawnHero({0, 0.02f});
    RunFor(0.3);
    Tap("k");
    EXPECT_FALSE(RunUntil([] { return Time::Held(); }, 0.6)) << "a blow into the air holds nothing";
    // The swing into the air has to be over before the dummy is set in its path, or that swing
    // could be the one to strike it.
    RunUntil([&] { return Is<IdlePS>(); }, 2);
    RunFor(1);

    const auto dummy = AddDummy({0.75f, 0.5f});
    Frames();
    std::vector<double> held;
    for (int blow = 0; blow < 3; ++blow) {
        // Only the first swing is started here; the later ones come from the press at the end of
        // the previous round.
        if (blow == 0) Tap("k");
        ASSERT_TRUE(RunUntil([] { return Time::Held(); }, 1)) << "blow " << blow;
        // Two clocks are read because they part during the hold: the unscaled one runs on and
        // measures its length, while the game's stands still, which is what the limit of 0.02
        // seconds checks.
        const double real = Time::UnscaledNow(), game = Time::Now();
        const int count = hero->Factory().GetState<StandMeleeAttackPS>().AttackCount();
        // Pressed in the middle of the hold. It must be remembered without starting a blow, so the
        // key is in the buffer while the attack count stays as it was.
        Tap("k");
        RunUntil([] { return !Time::Held(); }, 1);
        held.push_back(Time::UnscaledNow() - real);
        EXPECT_LT(Time::Now() - game, 0.02) << "the fight stood still";
        EXPECT_TRUE(hero->Buffer().HasKey(Keys::TimeToRememberAttack)) << "the press is still remembered";
        EXPECT_EQ(hero->Factory().GetState<StandMeleeAttackPS>().AttackCount(), count);
        EXPECT_EQ(dummy->blows.size(), static_cast<size_t>(blow + 1));
        if (blow == 2) break;
        // That press came too early for the next blow, as it would have at the moment the blow landed: the next
        // comes in the rhythm of the combo.
        RunFor(0.12);
        Tap("k");
        EXPECT_TRUE(RunUntil([&] { return hero->Factory().GetState<StandMeleeAttackPS>().AttackCount() > count; }, 1));
    }
    EXPECT_EQ(dummy->blows.size(), 3u);
    ASSERT_EQ(held.size(), 3u);
    // The end of the hold is only noticed from frame to frame, so the measured length may be off
    // by one frame.
    EXPECT_NEAR(held[0], PlayerController::BlowHold, frameSeconds);
    EXPECT_NEAR(held[1], PlayerController::BlowHold, frameSeconds);
    EXPECT_NEAR(held[2], PlayerController::FellingBlowHold, frameSeconds) << "the combo's last blow weighs more";
    RunUntil([&] { return Is<IdlePS>(); }, 2);
    EXPECT_FALSE(Time::Held());
}

TEST_F(HeroCombat, ALightHitFlinchesAndTheBlinkingRefusesTheNext) {
    AddFloor();
    SpawnHero({0, 0.02f});
    RunFor(0.3);
    const int before = hero->CurrentHealth();
    // The box is gone after 0.05 seconds, so the loss of health comes from one short contact and
    // not from a blow that waits for the hero.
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
    // The first blow has pushed the hero away, so this one is placed from where the feet are now;
    // at the old spot it might miss and prove nothing about the blinking.
    Destroy(Strike(Feet() + Vector2{0.1f, 0.5f}, 4)->sceneObject, 0.05f);
    Frames(3);
    EXPECT_EQ(hero->CurrentHealth(), after);
    RunFor(GameSettings::Player().physics.invincibilityTimeAfterInjury + 0.1);
    EXPECT_FALSE(hero->Physics().IsPlayerInvincible());
    EXPECT_FALSE(hero->Blackboard().OnInvincibleTime);
}

TEST_F(HeroCombat, ABodyThatHurtsByTouchIsLeftBehindOrStepsBackWhenAWallHoldsTheHero) {
    const struct {
        const char* where;
        bool wall;
    } cases[] = {{"on an open floor", false}, {"with a wall at the hero's back", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        AddFloor();
        // The wall is 1 wide around -0.7, so its face stands at -0.2, just behind the hero. The
        // check at -0.25 below leaves 0.05 of slack for the contact.
        if (c.wall) AddGround({-0.7f, 1.5f}, {1, 3});
        SpawnHero({0, 0.02f});
        RunFor(0.3);
        // Wider than the knockback, and over most of the hero.
        const auto body = Spawn(R"({"layer": "EnemyAttack", "Rigidbody": {"bodyType": "Kinematic"},
                                    "BoxCollider": {"isTrigger": true, "size": [0.8, 0.5]}, "HitBox": {}})",
                                {.position = Vector3{0.3f, 0.3f, 0}});
        std::vector<float> sides;
        // The hit box reports on which side the hero is and how far the body should give way. With
        // the hero on the left, side is -1, and subtracting -1 * distance moves the body to the
        // right, away from the hero.
        body->GetComponent<HitBox>()->SetTouch([&](float side, float distance) {
            sides.push_back(side);
            body->transform->SetPosition(body->transform->Position() - Vector3{side * distance, 0, 0});
        });
        DamageData touch;
        touch.Value = {2, 3};
        body->GetComponent<HitBox>()->SetDamage(touch);
        const int health = hero->CurrentHealth();
        Frames(2);
        EXPECT_LT(hero->CurrentHealth(), health);
        EXPECT_TRUE(PlayerReference::Thrown) << "the push takes the hero through no door";
        RunFor(0.3);
        const Bounds hurt = hero->GetComponent<Collider>()->GetBounds();
        // The hero's right side must lie left of the body's left side: they no longer overlap at
        // all, whichever of the two has moved.
        EXPECT_LT(hurt.Max().x, body->GetComponent<Collider>()->GetBounds().Min().x);
        if (c.wall) {
            EXPECT_EQ(sides, std::vector<float>{-1}) << "once, from the hero's side";
            EXPECT_GT(hurt.Min().x, -0.25f) << "the hero stays at the wall";
        } else {
            EXPECT_TRUE(sides.empty()) << "the hero had room";
        }
        // Each case needs a scene of its own, or the wall and the body of one would still stand in
        // the next.
        Restart();
        Begin();
    }
}

TEST_F(HeroCombat, PinnedToAWallByACaveSlimeOrSpiderTheHeroGetsClearAfterEachTouchAndIsHitNoFaster) {
    const auto& physics = GameSettings::Player().physics;
    for (const char* kind : {"slime", "small_spider"}) {
        SCOPED_TRACE(kind);
        AddFloor();
        AddGround({-1, 2}, {1, 4});
        SpawnHero({0, 0.02f});
        const auto enemy = Instantiate(Catalogue::Load<Template>(std::string("enemies/cave/") + kind),
                                       {.position = Vector3{0.6f, 0.02f, 0}})
                               ->GetComponentInChildren<Enemy>();
        RunFor(0.3);
        std::vector<double> hits;
        hero->OnTakeDamage.Subscribe(this, [&](const DamageInfo&) { hits.push_back(Time::Now()); });
        // The two are apart when either one ends before the other begins, so it does not matter on
        // which side of the enemy the hero comes out.
        const auto apart = [&] {
            const Bounds hurt = hero->GetComponent<Collider>()->GetBounds();
            const Bounds body = enemy->bodyHitBoxes[0]->GetComponent<Collider>()->GetBounds();
            return hurt.Max().x < body.Min().x || body.Max().x < hurt.Min().x;
        };
        // The wall's face is at -1 + 0.5 = -0.5 and the enemy starts on the other side. Walking
        // left all the time keeps the hero against the wall, where a knockback has no room to
        // carry it clear.
        Hold("a");
        for (double left = 8; left > 0; left -= frameSeconds) {
            const size_t before = hits.size();
            Frames();
            if (hits.size() == before) continue;
            // Every touch has to end within a quarter of a second; a hero left inside the body
            // would be hit again the moment the blinking stops.
            EXPECT_TRUE(RunUntil(apart, 0.25)) << "still in its body after the touch at " << hits.back();
        }
        Release("a");
        // The callback writes into hits, which ends with this round of the loop, so it has to be
        // taken off before then.
        hero->OnTakeDamage.UnsubscribeAll(this);
        EXPECT_FALSE(hits.empty()) << "it came at the hero";
        for (size_t i = 1; i < hits.size(); ++i) {
            // Two hits can be no closer than the flinch and the blinking after it together. The
            // 0.001 only allows for rounding in the added frame times.
            EXPECT_GE(hits[i] - hits[i - 1], physics.slightInjuryTime + physics.invincibilityTimeAfterInjury - 0.001)
                << "hit " << i;
        }
        Restart();
        Begin();
    }
}

TEST_F(HeroCombat, AHeroFlungByAStrongBlowComesDownAtTheRoomsSideNotPastIt) {
    AddFloor();
    SpawnHero({0, 0.02f});
    RunFor(0.3);
    // The room's bounds end just behind the hero, where a door would stand.
    const auto bounds =
        Spawn(R"({"BoxCollider": {"isTrigger": true, "size": [10, 6]}})", {.position = Vector3{4.6f, 2, 0}})
            ->GetComponent<Collider>();
    PlayerReference::UpdateConfiner(bounds.Get());
    Strike({0.1f, 0.5f}, 1, true);
    Frames(2);
    EXPECT_TRUE(Is<CriticalInjuryPS>()) << StateName();
    RunFor(1.5);
    // Compared by the hero's left side and not its centre, so no part of the body may end up more
    // than 0.05 past the room.
    EXPECT_GE(hero->GetComponent<Collider>()->GetBounds().Min().x, bounds->GetBounds().Min().x - 0.05f);
    EXPECT_FALSE(PlayerReference::Thrown);
    // The confiner is set through a static call and is a plain pointer to this test's box, so it
    // is cleared before the box goes.
    PlayerReference::UpdateConfiner(nullptr);
}

TEST_F(HeroCombat, AHeroRisingAfterAFallBlinksUntouchableForAMoment) {
    AddFloor();
    // Set before the hero is made, because the hero takes the flag as it spawns and clears it, so
    // one fall gives one grace.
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
    // 0.3 seconds have already passed, so waiting the full grace from here is sure to reach beyond
    // its end.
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
    // The damage is replaced before any frame has run, so the hero meets the web's damage and not
    // the plain blow of 1.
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
    // Counted from the landing and not from the blow: 0.1 seconds before the time is up the event
    // must not have come, and 0.2 seconds later it must have come exactly once.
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
    // Lifting an input block normally gives the controls back, as a scene might do after a
    // dialogue; a dead hero must not get them that way. Only ResetPlayer does so.
    PlayerReference::OnPlayerInputBlockSet(false);
    EXPECT_FALSE(hero->Input().controls->IsEnabled("Player"));
    hero->ResetPlayer();
    EXPECT_TRUE(Is<IdlePS>());
    EXPECT_EQ(hero->CurrentHealth(), hero->MaxHealth());
    // Added to the health as it stands, the largest int would overflow and could turn negative, so
    // the sum must be limited without being formed in an int first.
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
        // The difficulty is stored before the hero is made, so everything the hero and the pit
        // read from it already holds this case's value.
        Preferences::SetInt("difficulty", c.difficulty);
        AddFloor();
        SpawnHero({0, 0.02f});
        if (c.armour) {
            const auto plate = Catalogue::Load<ArmorItemData>("items/armors/warden_plate");
            hero->Inventory().SetEquippedItem(plate.Get(), SlotType::Armor);
            PlayerReference::OnUpdateArsenal.Invoke();
            // Without any defence the armoured cases would only repeat the plain ones, so the
            // plate has to have taken effect before the pit is tried.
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
    // 0.35 ahead of the feet the box meets the raised shield before the body. The blow is marked
    // as one that can be blocked, so it should cost stamina and no health.
    Destroy(Strike(Feet() + Vector2{0.35f, 0.6f}, 10, false, true)->sceneObject, 0.05f);
    Frames(3);
    EXPECT_EQ(hero->CurrentHealth(), health);
    EXPECT_LT(hero->Status().CurrentSP(), stamina);
    EXPECT_TRUE(Is<StandBlockPS>()) << StateName();

    // From behind it reaches the body, and the block still halves it.
    Destroy(Strike(Feet() + Vector2{-0.1f, 0.5f}, 10, false, true)->sceneObject, 0.05f);
    Frames(3);
    EXPECT_LT(hero->CurrentHealth(), health);
    // The guard still counts from behind, so a blow of 10 may take at most 4 health.
    EXPECT_GE(hero->CurrentHealth(), health - 4);
    Release("l");
    RunFor(0.6);
    EXPECT_FALSE(hero->Blackboard().Blocking);
    EXPECT_FALSE(hero->Status().IsShielded());
}

TEST_F(HeroCombat, HoldingTheGuardWhileFallingLandsIntoTheStandingGuard) {
    AddFloor();
    // Dropped from 1.5 so that the guard is raised in the air. The key is not pressed again on the
    // ground: holding it has to be enough for the standing guard.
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
    // The sign may be hidden until it is needed, so the search takes in inactive objects as well.
    const auto broken = hud->GetComponentInChildren<UI::Gameplay::PlayerHud>(Inactive::Include)->playerUI.guardBreak;
    ASSERT_TRUE(broken);
    Hold("l");
    Frames(3);
    ASSERT_TRUE(Is<StandBlockPS>()) << StateName();
    // A stamina of 1 is less than blocking a blow of 10 costs. The block empties it, so the guard
    // breaks during this very blow and the health has to fall too, unlike with a full bar.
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
