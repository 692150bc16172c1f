#include "data/enemies/areas_settings.hpp"
#include "data/enemies/temple_settings.hpp"
#include "enemies/area_enemies.hpp"

namespace Morvaine {

namespace {

using TempleEnemies = AreaEnemies;

TEST_F(TempleEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const auto& temple = *GameSettings::Areas().temple;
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

}  // namespace

}  // namespace Morvaine
