#include "data/enemies/cathedral_settings.hpp"
#include "enemies/area_enemies.hpp"

namespace Morvaine {

namespace {

using CathedralEnemies = AreaEnemies;

TEST_F(CathedralEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const CathedralSettings& cathedral = *GameSettings::Areas().cathedral;
    const Kind kinds[] = {
        {"sword_knight", {0, 0}, {6, 0}, {"MagicWindup", "Magic", "Windup", "Slash"}, cathedral.swordKnight.Get()},
        {"blood_bat", {0, 2}, {2.5f, 0}, {"Notice", "Dive"}, cathedral.bloodBat.Get()},
        {"flame_ghost", {0, 1.5f}, {2.5f, 0}, {"Cast", "Release"}, cathedral.flameGhost.Get()},
        {"spear_knight", {0, 0}, {3, 0}, {"ThrustWindup", "Thrust", "RiseWindup", "Rise"}, cathedral.spearKnight.Get()},
        {"bow_man", {0, 0}, {5, 0}, {"Draw", "Loose"}, cathedral.bowMan.Get()},
        {"gargoyle", {0, 0}, {3, 0}, {"Notice", "Fly"}, cathedral.gargoyle.Get()},
        {"eletric_deep_one",
         {0, 0},
         {3, 0},
         {"ShockWindup", "Shock", "Windup", "Claw"},
         cathedral.eletricDeepOne.Get()},
        {"old_lady", {0, 0}, {3, 0}, {"Chant", "Ignite"}, cathedral.oldLady.Get()},
        {"lazy_cultist", {0, 0}, {3, 0}, {"Windup", "Stab"}, cathedral.lazyCultist.Get()},
        {"dark_beast", {0, 0}, {3.5f, 0}, {"Rear", "Lash"}, cathedral.darkBeast.Get()},
        {"disc_knight", {0, 0}, {4, 0}, {"Aim", "Throw", "Catch"}, cathedral.discKnight.Get()},
        {"eloria_corruption", {0, 1}, {2, 0}, {"Swell", "Flare"}, cathedral.eloriaCorruption.Get()},
        {"giant_knight", {0, 0}, {4, 0}, {"Windup", "Slam"}, cathedral.giantKnight.Get()},
        {"spike_slime", {0, 0}, {2.5f, 0}, {"Windup", "Leap", "SpikeWindup", "Spikes"}, cathedral.spikeSlime.Get()},
    };
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce("enemies/cathedral/", {std::begin(kinds), std::end(kinds)});
}

}  // namespace

}  // namespace Morvaine
