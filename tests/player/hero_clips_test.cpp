/*
 * Holds the hero's animation clips against the settings and events that gameplay relies on. The
 * fixture spawns only the drawing, without the hero's own states, and the tests play clips
 * straight on its animator. One test checks that every listed state exists and that attack, spell,
 * throw and shot clips last beyond the frames at which their windows open. The other lets clips
 * run and records the shield sprites and the thrust stop they raise.
 */
#include <algorithm>

#include "data/settings/game_settings.hpp"
#include "data/settings/player_settings.hpp"
#include "engine/animation/animator.hpp"
#include "player/animation_events.hpp"
#include "player/parts/player_animator.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

/// The hero's drawing with its clips, as the player's template wears it.
class HeroClips : public GameTest {
protected:
    // The settings are initialized before the spawn and before a test reads
    // GameSettings::Player(). The kinematic parent keeps the drawing from falling while time runs,
    // as there is no floor here.
    HeroClips() {
        Catalogue::Load<GameSettings>("settings/game")->Initialize();
        body = Spawn(R"({"Rigidbody": {"bodyType": "Kinematic"},
                         "children": {"Body": {"extends": "animation/hero/Body"}}})")
                   ->transform->Find("Body")
                   ->sceneObject;
        animator = body->GetComponent<Animator>();
    }

    /// Seconds of the state at the controller's own speed.
    float LengthOf(std::string_view state) {
        // The length belongs to the current state, so the state has to be played first. This
        // leaves the animator in that state: a caller in the middle of another clip loses it.
        animator->Play(state, 0);
        return animator->CurrentState().length;
    }

    Ref<SceneObject> body;
    Ref<Animator> animator;
};

// A clip shorter than its window would end before the hero is allowed to act, so lengths are
// compared with the settings and not with fixed numbers.
TEST_F(HeroClips, EveryRequestedStateIsThereAndOutlastsItsWindows) {
    using namespace PlayerAnimations;
    const std::vector<std::string_view> names = {
        Idle,
        RunStart,
        RunStop,
        LandingHard,
        LandingSoft,
        CrouchStart,
        CrouchStay,
        CrouchEnd,
        JumpForward,
        JumpUp,
        FallingStart,
        Dodge,
        DashStart,
        HyperJump,
        SwingBackward,
        SwingForward,
        Injure,
        InjureBack,
        AirInjure,
        AirInjureBack,
        SpiderStun,
        SpiderStunShake,
        Dying,
        Dead,
        AirLightAttack,
        CrouchLightAttack,
        AirHeavyAttack,
        CrouchHeavyAttack,
        BlockStart,
        Block,
        BlockWalk,
        AirBlockStart,
        AirBlock,
        CrouchBlockStart,
        CrouchBlock,
        StrongShoot,
        ShootArrow,
        ChargeArrow,
        AirShootArrow,
        CrouchShootArrow,
        ShortSpell,
        RangeSpell,
        AirRangeSpell,
        CrouchRangeSpell,
        Deflection,
        AirDeflection,
        ObliqueThrow,
        AirObliqueThrow,
        FrontThrow,
        AirFrontalThrow,
        SpecialSummon,
        SpecialThrust,
        SpecialSpin,
        SpecialStrike,
        SpecialMultipleArrows,
        SpecialUltimate,
        LightFirstAttack,
        LightSecondAttack,
        LightThirdAttack,
        HeavyFirstAttack,
        HeavySecondAttack,
        HeavyThirdAttack,
    };
    // Pins the size of the list, so a name added or dropped must be matched here.
    EXPECT_EQ(names.size(), 62u);
    for (const std::string_view name : names) EXPECT_TRUE(animator->HasState(name)) << name;

    // A window of so many frames opens at frames / 12 / SpeedMultiplier seconds; the clip must last longer.
    const PlayerActionWindowSettings& windows = GameSettings::Player().actionWindows;
    // Picks the latest frame that matters in one weapon's set: the opening of the first attack,
    // the opening of movement after each of the three attacks, and the y of the first attack's hit
    // box frames.
    const auto latest = [](const AttackWindow& w) {
        return std::max({w.framesToOpenFirstAttack, w.firstAttackActionsWindow.framesToOpenMovement,
                         w.secondAttackActionsWindow.framesToOpenMovement,
                         w.thirdAttackActionsWindow.framesToOpenMovement,
                         w.firstAttackActionsWindow.framesWithHitBox.y});
    };
    // Read from the animator and pinned, because the window times below are divided by it: a
    // faster controller shortens both clip and window.
    const float multiplier = animator->GetFloat("SpeedMultiplier");
    EXPECT_FLOAT_EQ(multiplier, 1.3f);
    // The 12.0f keeps the division in floating point; whole numbers would turn 6 / 12 into 0. For
    // example, 12 frames open at 12 / 12 / 1.3, about 0.77 s.
    const auto opens = [&](int frames) { return frames / 12.0f / multiplier; };
    // The light clips are checked against four sets of windows, so the slowest of the four decides
    // for all of them.
    const int light = std::max({latest(windows.lightMeleeWindows), latest(windows.assassinWindows),
                                latest(windows.mageWindows), latest(windows.scourgeWindows)});
    for (const char* name : {"Light_FirstAttack", "Light_SecondAttack", "Light_ThirdAttack", "Crouch_Light_Attack",
                             "Blend Air_Light_Attack"}) {
        EXPECT_GT(LengthOf(name), opens(light)) << name;
    }
    // Heavy attacks have a single set of windows, so no maximum over weapons is taken.
    for (const char* name : {"Heavy_FirstAttack", "Heavy_SecondAttack", "Heavy_ThirdAttack", "Crouch_Heavy_Attack",
                             "Blend Air_Heavy_Attack"}) {
        EXPECT_GT(LengthOf(name), opens(latest(windows.heavyMeleeWindows))) << name;
    }
    // Each spell clip must outlast the latest of four moments: dash, movement and primary opening,
    // and the throw itself.
    const RangedSpellWindow& spell = windows.rangedSpellWindow;
    for (const char* name : {"Mage_RangeSpell", "Air_Mage_RangeSpell", "Crouch_Mage_RangeSpell"}) {
        EXPECT_GT(LengthOf(name), opens(std::max({spell.framesToOpenDash, spell.framesToOpenMovement,
                                                  spell.framesToOpenPrimary, windows.framesForSpellThrow})))
            << name;
    }
    // These moves have one frame setting each, compared directly.
    EXPECT_GT(LengthOf("Sub_FrontalThrow"), opens(windows.framesForFrontThrow));
    EXPECT_GT(LengthOf("Sub_ObliqueThrow"), opens(windows.framesForObliqueThrow));
    EXPECT_GT(LengthOf("Range_StrongShoot"), opens(windows.framesForStrongShoot));
}

TEST_F(HeroClips, BlocksTurnTheShieldAndTheThrustStopsBeforeItsClipEnds) {
    const Ref<ShieldAutomation> shield = body->GetComponent<ShieldAutomation>();
    Sprite* front = Catalogue::Load<Sprite>("art/weapons/shields/oak_buckler_front");
    Sprite* side = Catalogue::Load<Sprite>("art/weapons/shields/oak_buckler_side");
    Sprite* back = Catalogue::Load<Sprite>("art/weapons/shields/oak_buckler_back");
    // The sprites are set before the subscription, so the list holds only changes that come
    // afterwards.
    shield->SetShieldSprites(front, side, back);
    std::vector<Sprite*> shown;
    shield->OnShieldSpriteChange.Subscribe([&](Sprite* sprite) { shown.push_back(sprite); });

    animator->Play("Block_Start", 0);
    Frames(3);
    ASSERT_FALSE(shown.empty());
    // Only the last sprite counts here; the block may pass through others on its way to the side
    // view.
    EXPECT_EQ(shown.back(), side);

    // Emptied so that the exact count after the dodge leaves out the block's changes.
    shown.clear();
    animator->Play("Dodge", 0);
    // LengthOf plays the dodge once more, but no frame has run since the first play, so the clip
    // is still seen once. The extra 0.1 s takes in a change at its very end.
    RunFor(LengthOf("Dodge") + 0.1);
    // Exactly two changes, in this order: the back while dodging, then the front again.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], back);
    EXPECT_EQ(shown[1], front);

    int stops = 0;
    body->GetComponent<SpecialMovesEvents>()->OnThrustAttackStopEvent.Subscribe([&] { ++stops; });
    animator->Play("Special_Thrust", 0);
    // Read straight from the current state, as the thrust is already playing.
    const float length = animator->CurrentState().length;
    // The two runs add up to one full clip, 0.7 + 0.3. The stop must fall in the last part, and
    // once only.
    RunFor(length * 0.7);
    EXPECT_EQ(stops, 0);
    RunFor(length * 0.3);
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace Morvaine
