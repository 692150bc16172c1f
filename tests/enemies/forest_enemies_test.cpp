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
                           });
}

}  // namespace

}  // namespace Morvaine
