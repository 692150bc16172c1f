/*
 * Puts four enemy kinds from the enemies/float/ templates through the shared fight of AreaEnemies,
 * each with its record from GameSettings.
 */
#include "data/enemies/float_lands_settings.hpp"
#include "enemies/area_enemies.hpp"

namespace Morvaine {

namespace {

using FloatEnemies = AreaEnemies;

TEST_F(FloatEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const auto& sky = *GameSettings::Areas().floatLands;
    // Each row gives a template name, two places, the attacks and the record, so an attack renamed
    // in a template must be renamed here.
    const AreaEnemies::Kind kinds[] = {
        {"tribal_warrior", {0, 0}, {3, 0}, {"Windup", "Attack"}, sky.tribalWarrior.Get()},
        {"tribal_woman", {0, 0}, {4, 0}, {"Windup", "Throw", "Jump"}, sky.tribalWoman.Get()},
        {"worm_baby", {0, 0}, {3, 0}, {"Windup", "Jump", "Burrow", "Emerge"}, sky.wormBaby.Get()},
        {"tribal_giant",
         {0, 0},
         {6.5f, 0},
         {"Roar", "Crouch", "Jump", "Land", "SkullWindup", "Skull"},
         sky.tribalGiant.Get()},
    };
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce("enemies/float/", {std::begin(kinds), std::end(kinds)}, 25);
}

}  // namespace

}  // namespace Morvaine
