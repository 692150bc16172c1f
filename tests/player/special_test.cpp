/*
 * Checks that a weapon's own run of directions followed by the skill key starts its special move,
 * and that the move ends and cleans up after itself. A test equips a weapon, taps the directions
 * and the skill key, then reads the hero's state. Mana, invincibility and the weapon's scene
 * objects are read from the same hero to see what the move costs and leaves behind.
 */
#include "data/items/equipment.hpp"
#include "player/player_test.hpp"

namespace Morvaine {
namespace {

class HeroSpecials : public PlayerTest {
protected:
    // The hero starts 0.02 above the floor and gets 0.3 seconds to land and settle before any key
    // is pressed.
    void SetUp() override {
        AddFloor();
        SpawnHero({0, 0.02f});
        RunFor(0.3);
    }
    void Wear(const std::string& weapon) {
        WeaponItemData* item = Catalogue::Load<WeaponItemData>("items/weapons/" + weapon);
        hero->Inventory().AddItem(item, 1);
        hero->Inventory().SetEquippedItem(item, SlotType::Weapon);
        // Sent after the slot has changed, so that whoever rebuilds the arsenal finds the new
        // weapon in it.
        PlayerReference::InvokeUpdateArsenal();
        Frames();
    }
    /// Directions one after another, each let go before the next, then the primary skill.
    void Perform(std::initializer_list<const char*> keys) {
        for (const char* key : keys) Tap(key);
        Tap("k");
    }
};

TEST_F(HeroSpecials, TwoStepsForwardAndAStrikeLetLooseTheFlurryThatEndsOnTime) {
    Wear("widow_fang");
    const float mana = hero->Status().CurrentMP();
    Perform({"d", "d"});
    ASSERT_TRUE(Is<MultipleAttacksPS>()) << StateName();
    EXPECT_LT(hero->Status().CurrentMP(), mana);
    RunFor(0.5);
    EXPECT_TRUE(Is<MultipleAttacksPS>()) << StateName();
    RunUntil([&] { return Is<IdlePS>(); }, 2);
    EXPECT_TRUE(Is<IdlePS>()) << StateName();
}

TEST_F(HeroSpecials, TooSlowOrTheWrongWayIsAnOrdinaryBlow) {
    Wear("widow_fang");
    Tap("d");
    // The wait is taken from the settings, so the first step stays too old to count even if the
    // window is tuned.
    RunFor(GameSettings::Player().actionWindows.specialMoveInputWindow + 0.2);
    Perform({"d"});
    EXPECT_TRUE(Is<StandMeleeAttackPS>()) << StateName();
    // The blow has to finish first, or the next keys would arrive while the hero is still
    // striking.
    RunUntil([&] { return Is<IdlePS>(); }, 2);
    // Back then forward is the sabre's sequence, not the fang's, so the flurry must not start.
    Perform({"a", "d"});
    EXPECT_FALSE(Is<MultipleAttacksPS>()) << StateName();
}

TEST_F(HeroSpecials, TheThrustSheathesItsBladeAndLetsGoOfInvincibilityHoweverItEnds) {
    Wear("storm_sabre");
    Perform({"a", "d"});
    ASSERT_TRUE(Is<ImpalingDashPS>()) << StateName();
    EXPECT_TRUE(hero->Physics().IsPlayerInvincible());
    EXPECT_TRUE(hero->Arsenal().thrustSpecial->sceneObject->IsActiveSelf());
    // Cut short: the hero is killed in mid-thrust.
    hero->KillPlayer();
    // No frame runs between the kill and these checks, so leaving the thrust has to undo its
    // effects at once, within KillPlayer itself.
    EXPECT_TRUE(Is<DyingPS>()) << StateName();
    EXPECT_FALSE(hero->Arsenal().thrustSpecial->sceneObject->IsActiveSelf());
    EXPECT_FALSE(hero->Physics().IsPlayerInvincible());
}

TEST_F(HeroSpecials, TheWardKeepsBlowsOffWhileManaLasts) {
    Wear("tide_staff");
    Perform({"s", "s"});
    ASSERT_TRUE(Is<MagicShieldPS>()) << StateName();
    // The casting state ends long before the ward does, so the ward is checked with the hero idle
    // again.
    RunUntil([&] { return Is<IdlePS>(); }, 3);
    EXPECT_TRUE(hero->Arsenal().magicShieldComponent->IsActive());
    EXPECT_TRUE(hero->Physics().IsPlayerInvincible());
    // It drinks faster than mana comes back, and fades once there is too little.
    EXPECT_TRUE(RunUntil([&] { return !hero->Arsenal().magicShieldComponent->sceneObject->IsActiveSelf(); }, 15));
    EXPECT_FALSE(hero->Physics().IsPlayerInvincible());
}

TEST_F(HeroSpecials, TheVolleyTheStormAndTheBeamEachRunTheirCourse) {
    const struct {
        const char* weapon;
        std::initializer_list<const char*> keys;
        const char* during;
    } cases[] = {
        {"gale_bow", {"s", "d"}, "MultipleArrowsPS"},
        {"comet_staff", {"w", "s"}, "MeteorStormSPS"},
        {"leech_scourge", {"a", "s", "d"}, "UltimateBeamSPS"},
    };
    // The cases share one hero, so items and spent mana carry over from one to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapon);
        hero->Status().AddMaxMP();
        Wear(c.weapon);
        if (std::string_view(c.weapon) == "gale_bow") {
            auto* arrows = Catalogue::Load<ArrowItemData>("items/arrows/iron_arrow").Get();
            hero->Inventory().AddItem(arrows, 5);
        }
        Perform(c.keys);
        // Compared by name, because Is needs its type at compile time and the state differs by
        // row.
        EXPECT_EQ(StateName(), c.during);
        EXPECT_TRUE(RunUntil([&] { return Is<IdlePS>(); }, 6)) << StateName();
        RunFor(1);
    }
}

}  // namespace
}  // namespace Morvaine
