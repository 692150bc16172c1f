#include "data/effects/spawners.hpp"
#include "data/enemies/forest_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "engine/graph/graph.hpp"

namespace Morvaine {

namespace {

class ForestEnemies : public AreaEnemies {
protected:
    static ForestSettings& Forest() { return *GameSettings::Areas().forest; }
};

TEST_F(ForestEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce(
        "enemies/forest/", {
                               {"tongue_zombie", {0, 0}, {2, 0}, {"Windup", "Lick"}, Forest().tongueZombie.Get()},
                               {"vomit_zombie", {0, 0}, {4, 0}, {"Windup", "Vomit"}, Forest().vomitZombie.Get()},
                               {"magic_totem", {0, 0}, {4, 0}, {"Charge", "Cast"}, Forest().magicTotem.Get()},
                               {"flame_totem", {0, 0}, {1.5f, 0}, {"Inhale", "Burst"}, Forest().flameTotem.Get()},
                               {"small_insect", {0, 1.5f}, {2, 0}, {"Windup", "Dart"}, Forest().smallInsect.Get()},
                               {"big_insect", {0, 2}, {2.5f, 0}, {"Windup", "Sting"}, Forest().bigInsect.Get()},
                               {"plant_woman", {0, 0}, {2.2f, 0}, {"Summon", "Command"}, Forest().plantWoman.Get()},
                               {"plant_woman", {0, 0}, {5, 0}, {"SpitWindup", "Spit"}, Forest().plantWoman.Get()},
                               {"big_eye", {0, 2.5f}, {2, 0}, {"Glare", "Slam"}, Forest().bigEye.Get()},
                               {"golem", {0, 0}, {3, 0}, {"Roar", "PunchWindup", "Punch"}, Forest().golem.Get()},
                               // Last: the brood that it lets out stays behind it.
                               {"insect_hive", {0, 0}, {2, 0}, {"Swell", "Spawn"}, Forest().insectHive.Get()},
                           });
}

}  // namespace

}  // namespace Morvaine
