#include "data/enemies/cathedral_settings.hpp"
#include "enemies/area_enemies.hpp"

namespace Morvaine {

namespace {

using CathedralEnemies = AreaEnemies;

TEST_F(CathedralEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const CathedralSettings& cathedral = *GameSettings::Areas().cathedral;
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce(
        "enemies/cathedral/",
        {
            {"sword_knight", {0, 0}, {6, 0}, {"MagicWindup", "Magic", "Windup", "Slash"}, cathedral.swordKnight.Get()},
        });
}

}  // namespace

}  // namespace Morvaine
