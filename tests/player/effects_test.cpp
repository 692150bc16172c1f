/*
 * Puts a living hero on a floor and checks what its state does to the things around it: particles,
 * mana graphs, the web, the god mode label, the camera view, an achievement counter and the save
 * stone. Every test starts from the same footing, laid by the fixture, then acts through the
 * hero's status, its inventory or key presses. Effects show only after frames have run, so each
 * change is followed by a step in time before it is read. Several tests first assert the opposite
 * state, so that the final check can't pass by default.
 */
#include "core/achievements/achievement_data.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "core/shake/shaker.hpp"
#include "data/battle/skill_effect.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/settings/general_settings.hpp"
#include "engine/canvas/text.hpp"
#include "engine/graph/graph.hpp"
#include "player/player_test.hpp"
#include "ui/hud/player_ui.hpp"
#include "world/scene_objects/interactables.hpp"

namespace Morvaine {
namespace {

class HeroEffects : public PlayerTest {
protected:
    void SetUp() override {
        // The floor has to be there before the hero, which starts 0.02 above it and gets 0.3 s to
        // come to rest.
        AddFloor();
        SpawnHero({0, 0.02f});
        RunFor(0.3);
    }
    Transform& Root() const { return *hero->parentTransform; }
    /// The particle effects that ride with the hero now.
    int RidingParticles() const {
        // Counts direct children of the root only. A child that is switched off is left out, so an
        // effect that has ended but still hangs there does not count.
        int count = 0;
        for (const auto& child : Root().Children()) {
            if (child->sceneObject->IsActiveSelf() && child->GetComponent<ParticleVFX>()) ++count;
        }
        return count;
    }
};

TEST_F(HeroEffects, AStolenLifeOrManaRidesWithTheHeroAndAFallenHeroGetsNone) {
    // Both meters are lowered first, so the stolen points have room: 10 + 5 gives 15 health, 0 + 4
    // gives about 4 mana.
    hero->Status().SetCurrentHP(10);
    hero->Status().SetCurrentMP(0);
    hero->Status().Steal(static_cast<int>(AttributePoints::HeathPoints), 5);
    hero->Status().Steal(static_cast<int>(AttributePoints::ManaPoints), 4);
    Frames();
    EXPECT_EQ(hero->CurrentHealth(), 15);
    // Mana flows back by itself as well.
    EXPECT_NEAR(hero->Status().CurrentMP(), 4, 0.5);
    // One effect for each of the two steals.
    EXPECT_EQ(RidingParticles(), 2);
    // The orbs follow the hero as it runs.
    Hold("d");
    RunFor(0.2);
    Release("d");
    EXPECT_EQ(RidingParticles(), 2);

    // The first two effects must be gone before the fallen hero is tried, or the zero at the end
    // would say nothing about the last steal.
    RunFor(2);
    ASSERT_EQ(RidingParticles(), 0);
    hero->KillPlayer();
    hero->Status().Steal(static_cast<int>(AttributePoints::HeathPoints), 5);
    Frames();
    // Health stays at 0, not 5: a steal does not bring the dead back.
    EXPECT_EQ(hero->CurrentHealth(), 0);
    EXPECT_EQ(RidingParticles(), 0);
}

TEST_F(HeroEffects, AGraphDrainsTheHerosManaOnlyWhenThereIsEnough) {
    // Each call sets the mana, builds a fresh graph and gives it to a new owner, so the three
    // cases share only the hero.
    const auto drain = [this](float mana) {
        hero->Status().SetCurrentMP(mana);
        // The order of the steps shows in the result: from 40, taking 10 and then half leaves 15,
        // while half first would leave 10. A failed check ends the sequence before either drain,
        // which is why 29 stays whole.
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.Player"],
            "root": {"sequence": [{"CheckPlayerMana": {"value": 30}}, {"DrainPlayerMana": {"amount": 10}},
              {"DrainPlayerManaPercentage": {"percentage": 0.5}}]}})"));
        Spawn(R"({"name": "Altar"})")->AddComponent<GraphOwner>([&](GraphOwner& owner) { owner.graph = &graph; });
        Frames(2);
        return hero->Status().CurrentMP();  // with two steps of its flow back
    };
    EXPECT_NEAR(drain(40), 15, 0.6f) << "10, then half of what was left";
    EXPECT_NEAR(drain(30), 10, 0.6f) << "exactly enough";
    EXPECT_NEAR(drain(29), 29, 0.6f) << "too little: nothing is taken";
}

TEST_F(HeroEffects, BreakingOutOfTheWebBurstsTheCocoon) {
    // The cocoon object is taken before the stun starts, so the same object can be checked both
    // while it is shown and after it is gone.
    const auto web = hero->VFX().spiderWeb;
    ASSERT_TRUE(web);
    hero->SwitchState<SpiderStunPS>();
    Frames();
    EXPECT_TRUE(web->IsActiveSelf());
    // No particles yet, so the single one counted at the end is the burst.
    EXPECT_EQ(RidingParticles(), 0);
    // The number of moves comes from the settings, so the test follows their tuning. The keys
    // alternate, beginning with d: shake 0 is d, 1 is a, 2 is d.
    for (int shake = 0; shake < GameSettings::Player().physics.movesToEscapeSpiderStun; ++shake) {
        Tap(shake % 2 ? "a" : "d");
    }
    RunUntil([&] { return !Is<SpiderStunPS>(); }, 1);
    EXPECT_FALSE(Is<SpiderStunPS>()) << StateName();
    EXPECT_FALSE(web->IsActiveSelf());
    EXPECT_EQ(RidingParticles(), 1);
}

TEST_F(HeroEffects, GodModeShowsItsLabelOnlyWhereThePlatformAllowsIt) {
    const auto label = hero->Status().godMoveLabel;
    ASSERT_TRUE(label);
    auto& platform = GameSettings::Platform();
    const bool allowed = platform.godMode;
    platform.godMode = false;
    // The same key is pressed with the setting off and then on, so only the setting can explain
    // the different outcome.
    Tap("o");
    EXPECT_FALSE(hero->Status().GodMode);
    EXPECT_FALSE(label->IsActiveSelf());
    platform.godMode = true;
    Tap("o");
    EXPECT_TRUE(hero->Status().GodMode);
    EXPECT_TRUE(label->IsActiveSelf());
    EXPECT_FALSE(label->GetComponentInChildren<Text>()->GetText().empty());
    // It reads the right way round whichever way the hero faces.
    Tap("a", 5);
    ASSERT_FALSE(hero->Physics().LookRight());
    // A label that turned with the hero would have its right axis near -1 here.
    EXPECT_GT(label->transform->Right().x, 0.99f);
    Tap("o");
    EXPECT_FALSE(label->IsActiveSelf());
    platform.godMode = allowed;
}

TEST_F(HeroEffects, TheHerosViewShakesWhileTheOptionIsOn) {
    const auto view = Spawn(R"({"Camera": {}, "CameraBrain": {}, "Shaker": {}})")->transform;
    // The view needs time to stop moving by itself, since this position is the mark from which the
    // shake is measured.
    RunFor(1.5);
    const Vector3 still = view->Position();
    NoiseProfile profile;
    profile.positionNoise.emplace_back().x = {5, 1};
    const auto shaken = [&] { return std::abs(view->Position().x - still.x) > 0.3f; };
    // The shake lasts 5 s and the two waits together at most about 2 s, so the stillness after the
    // switch goes off can't come from the shake having run out.
    Shaker::RequestShake({.duration = 5, .noiseProfile = &profile});
    EXPECT_TRUE(RunUntil(shaken, 1));
    Shaker::SetActiveShake(false);
    Frames();
    EXPECT_FALSE(RunUntil(shaken, 1));
    // The switch belongs to Shaker, not to this view, so it is turned on again for whatever runs
    // next.
    Shaker::SetActiveShake(true);
}

TEST_F(HeroEffects, TheJourneysAchievementsCountWhatTheHeroGathers) {
    const auto gold = Catalogue::Load<IntAchievementData>("achievements/journey/high_gold");
    hero->Inventory().AddGold(120);
    hero->Inventory().AddGold(30);
    // The stored value is the running sum, 120 + 30 = 150, not the last gain; 0 is the fallback
    // when nothing is stored.
    EXPECT_EQ(PersistenceManager::Load<int>(gold->Key(), 0), 150);
    EXPECT_FALSE(gold->IsCompleted());
}

TEST_F(HeroEffects, AFallenHeroLeavesTheStoneUnusedUntilItRises) {
    const auto stone = Spawn(R"({"extends": "world/objects/save_point"})", {.position = Vector3{0.5f, 0, 0}});
    int rests = 0;
    SceneObjects::SavePoint::OnRestSave.Subscribe(this, [&] { ++rests; });
    Frames(3);
    const Ref<Transform> promptAt = stone->transform->FindDeep("Prompt");
    ASSERT_TRUE(promptAt);
    const Ref<SceneObject> prompt = promptAt->sceneObject;
    // The prompt must be showing first, so that its absence below is the work of the death and not
    // of the distance.
    ASSERT_TRUE(prompt->IsActiveSelf()) << "the hero stands at the stone";
    hero->KillPlayer();
    Frames(2);
    EXPECT_FALSE(prompt->IsActiveSelf());
    Tap("w", 2);
    EXPECT_EQ(rests, 0);
}

TEST_F(HeroEffects, RestingAtAStoneRefillsTheMetersAndEndsThePoison) {
    Spawn(R"({"extends": "world/objects/save_point"})", {.position = Vector3{0.5f, 0, 0}});
    Frames(3);
    auto& status = hero->Status();
    status.SetCurrentHP(30);
    status.SetCurrentMP(0);
    status.SetCurrentSP(0);
    const auto poison = std::make_shared<TickDamage>();
    poison->tickCount = 50;
    Damage hit(hero->transform, 0);
    hit.DamageType = DamageType::Poison;
    status.ApplyHitEffect(DamageInfo(hit, hero.Get()), {poison});
    RunFor(2.5);
    // Without this proof that the poison bites, steady health after the rest would mean nothing.
    ASSERT_LT(hero->CurrentHealth(), 30) << "poisoned before the rest";

    Tap("w", 2);
    Frames(2);
    ASSERT_FALSE(PlayerReference::InputActive()) << "resting";
    EXPECT_EQ(hero->CurrentHealth(), PlayerReference::Attributes->MaxHP());
    EXPECT_EQ(status.CurrentMP(), PlayerReference::Attributes->MaxMP());
    EXPECT_EQ(status.CurrentSP(), PlayerReference::Attributes->MaxSP());
    const int rested = hero->CurrentHealth();
    // Longer than the 2.5 s in which the poison had already cost health, so a poison that outlived
    // the rest would show.
    RunFor(3);
    EXPECT_EQ(hero->CurrentHealth(), rested) << "the poison ended with the rest";
}

}  // namespace
}  // namespace Morvaine
