/*
 * Completes, when the component starts, the achievement of each listed pair whose relic is in the
 * inventory; a pair with either half unset is passed over.
 */
#include "player/late_achievement_check.hpp"

#include "core/achievements/achievement_data.hpp"
#include "data/items/item_data.hpp"
#include "data/player_model/player_reference.hpp"

namespace Morvaine {

REGISTER(LateAchievementCheck);

void LateAchievementCheck::OnStarted() {
    if (!PlayerReference::Inventory) return;
    for (const AchievementCheck& check : checks) {
        if (check.relic && check.achievement && PlayerReference::Inventory->HasRelic(check.relic)) {
            check.achievement->Complete();
        }
    }
}

}  // namespace Morvaine
