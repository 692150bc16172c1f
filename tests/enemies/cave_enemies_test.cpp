/*
 * Sends the cave's listed enemies through the same fight check as the other areas, with one table
 * row to a kind.
 */
#include "data/enemies/cave_settings.hpp"
#include "enemies/area_enemies.hpp"

namespace Morvaine {

namespace {

using CaveEnemies = AreaEnemies;

TEST_F(CaveEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    // A kind with several attacks lists the states of all of them in its single row: deep_one has
    // SpitWindup and Spit beside Windup and Claw. The two frost ghosts share their state names but
    // not their records, so each needs a row of its own.
    const Kind kinds[] = {
        {"bat", {0, 2}, {2.5f, 0}, {"Notice", "Dive"}, GameSettings::Areas().cave->bat.Get()},
        {"slime", {0, 0}, {2.5f, 0}, {"Windup", "Leap"}, GameSettings::Areas().cave->slime.Get()},
        {"small_spider", {0, 0}, {2, 0}, {"Rear", "Lunge"}, GameSettings::Areas().cave->smallSpider.Get()},
        {"deep_one",
         {0, 0},
         {6, 0},
         {"SpitWindup", "Spit", "Windup", "Claw"},
         GameSettings::Areas().cave->deepOne.Get()},
        {"spider", {0, 0}, {3, 0}, {"Rear", "Lunge"}, GameSettings::Areas().cave->spider.Get()},
        {"frost_ghost", {0, 1.5f}, {2.5f, 0}, {"Cast", "Release"}, GameSettings::Areas().cave->frostGhost.Get()},
        {"lord_frost_ghost", {0, 2}, {2.5f, 0}, {"Cast", "Release"}, GameSettings::Areas().cave->lordFrostGhost.Get()},
        {"small_fish", {0, 0.5f}, {1.5f, 0}, {"Windup", "Jump"}, GameSettings::Areas().cave->smallFish.Get()},
        {"sea_serpent", {0, 1}, {2.5f, 0}, {"Windup", "Bite"}, GameSettings::Areas().cave->seaSerpent.Get()},
        {"shakna",
         {0, 0},
         {4, 0},
         {"PawWindup", "Paw", "Crouch", "Jump", "WebWindup", "Spit", "Fall"},
         GameSettings::Areas().cave->shakna.Get()},
    };
    // The folder completes the short names above, and a new kind needs only another row.
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce("enemies/cave/", {std::begin(kinds), std::end(kinds)});
}

}  // namespace

}  // namespace Morvaine
