/*
 * Runs the city's enemies through the shared fight check, then tests three traits that check
 * doesn't single out: which record a gargoyle reads, when a shield stops a blow, and how stolen
 * gold comes back. These tests place a template, let a few frames pass for its start-up, and then
 * act on the Enemy found beneath the placed root.
 */
#include "data/enemies/cathedral_settings.hpp"
#include "data/enemies/city_settings.hpp"
#include "data/player_model/inventory_controller.hpp"
#include "enemies/area_enemies.hpp"
#include "enemies/parts/shield.hpp"
#include "engine/graph/graph.hpp"

namespace Morvaine {

namespace {

using CityEnemies = AreaEnemies;

TEST_F(CityEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const auto& city = *GameSettings::Areas().city;
    const Kind kinds[] = {
        {"gargoyle", {0, 0}, {3, 0}, {"Notice", "Fly"}, city.gargoyle.Get()},
        {"thief", {0, 0}, {4, 0}, {"Notice", "ThrowWindup", "Throw"}, city.thief.Get()},
        {"scarecrow", {0, 0}, {3.5f, 0}, {"Notice", "Summon"}, city.scarecrow.Get()},
        {"shield_man", {0, 0}, {3, 0}, {"Notice", "FireWindup", "Fire"}, city.shieldMan.Get()},
        {"big_mouth", {0, 0}, {1, 0}, {"Windup", "Bite"}, city.bigMouth.Get()},
        {"bandit", {0, 0}, {3, 0}, {"Notice", "DashWindup", "Dash"}, city.bandit.Get()},
        {"ninja", {0, 0}, {4, 0}, {"Notice", "Windup", "Slash"}, city.ninja.Get()},
    };
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce("enemies/city/", {std::begin(kinds), std::end(kinds)});
}

TEST_F(CityEnemies, AGargoyleReadsTheRecordOfItsType) {
    auto& areas = GameSettings::Areas();
    // The cathedral's record may not be written yet: give it one that differs.
    if (!areas.cathedral->gargoyle)
        areas.cathedral->gargoyle = Catalogue::Load<GargoyleSettings>("settings/city/gargoyle");
    const struct {
        GargoyleType type;
        GargoyleSettings* record;
    } cases[] = {{GargoyleType::City, areas.city->gargoyle.Get()},
                 {GargoyleType::Cathedral, areas.cathedral->gargoyle.Get()}};
    // Both cases place the same city template, so the graph variable alone decides which record is
    // read.
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        const auto placed = Instantiate(Catalogue::Load<Template>("enemies/city/gargoyle").Get());
        const auto enemy = placed->GetComponentInChildren<Enemy>();
        // Set before the first frame runs, so that the start-up already finds the type.
        enemy->GetComponent<GraphOwner>()->SetVariable("gargoyleType", c.type);
        Frames(2);
        // Compares addresses, so a second record with equal values would still not pass for the
        // right one.
        EXPECT_EQ(enemy->enemyData.Get(), c.record);
        Destroy(placed.Get());
    }
}

TEST_F(CityEnemies, AWardensShieldTurnsBlowsFromTheFrontButNotFromBehindNorWhileLowered) {
    const auto placed = Instantiate(Catalogue::Load<Template>("enemies/city/shield_man").Get());
    const auto enemy = placed->GetComponentInChildren<Enemy>();
    Frames(2);
    // It faces right as placed, so a blow from the right meets the shield.
    const struct {
        float side;
        bool lowered;
        bool hurts;
    } cases[] = {{1, false, false}, {-1, false, true}, {1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.side << (c.lowered ? ", lowered" : ""));
        // Lowering is played by switching the shield's object off, and each case sets it anew
        // because one enemy serves all three.
        enemy->shield->sceneObject->SetActive(!c.lowered);
        // Health and the block count carry over from case to case, so each blow is judged against
        // the values just before it.
        const int before = enemy->currentHealth, blocked = enemy->shield->blocked;
        Strike(enemy, c.side);
        EXPECT_EQ(enemy->currentHealth < before, c.hurts);
        // Together with the check above, this demands that a blow either hurts or is counted as
        // blocked, never both and never neither.
        EXPECT_EQ(enemy->shield->blocked > blocked, !c.hurts);
    }
    Destroy(placed.Get());
}

TEST_F(CityEnemies, ABanditsCudgelTakesAShareOfTheGoldAndItsFallGivesItBack) {
    const auto hero = AddHero({3, 0});
    PlayerReference::IDamageableTransform = hero->transform;
    // A round sum makes the share easy to read: 5 percent leaves 950 and 10 percent leaves 900.
    inventory->AddGold(1000);
    const auto placed = Instantiate(Catalogue::Load<Template>("enemies/city/bandit").Get());
    const auto enemy = placed->GetComponentInChildren<Enemy>();
    // Stops at the first poll that sees less gold, so the bounds below apply to a single share.
    ASSERT_TRUE(RunUntil([&] { return inventory->Gold() < 1000; }, 30)) << "the dash never found the purse";
    // One blow takes a share of 5 to 10 percent.
    EXPECT_GE(inventory->Gold(), 900);
    EXPECT_LE(inventory->Gold(), 950);
    // Sixty is only an upper limit, as the striking stops once the bandit is dead.
    StrikeUntilDead(enemy, 60);
    ASSERT_TRUE(enemy->IsDead());
    // Asks for the whole 1000, so a further share taken while the bandit was being struck must
    // come back as well.
    EXPECT_TRUE(RunUntil([&] { return inventory->Gold() == 1000; }, 3)) << "the hero has " << inventory->Gold();
    Destroy(placed.Get());
}

}  // namespace

}  // namespace Morvaine
