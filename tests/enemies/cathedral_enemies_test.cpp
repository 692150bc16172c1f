#include "data/enemies/areas_settings.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "engine/animation/animator.hpp"

#include <fmt/ranges.h>

namespace Morvaine {

namespace {

using CathedralEnemies = AreaEnemies;

TEST_F(CathedralEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const CathedralSettings& cathedral = *GameSettings::Areas().cathedral;
    const Kind kinds[] = {
        {"sword_knight", {0, 0}, {6, 0}, {"MagicWindup", "Magic", "Windup", "Slash"}, cathedral.swordKnight.Get()},
    };
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce("enemies/cathedral/", {std::begin(kinds), std::end(kinds)});
}

}  // namespace

}  // namespace Morvaine
