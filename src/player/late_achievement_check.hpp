#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace Morvaine {

struct AchievementData;
struct RelicItemData;

/// A relic and the achievement that owning it earns.
struct AchievementCheck {
    Ref<RelicItemData> relic;
    Ref<AchievementData> achievement;

    FIELDS(AchievementCheck, void, relic, achievement)
};

/// Gives, once, the achievements of the relics that the hero holds already: one found before its achievement was
/// told is earned all the same.
class LateAchievementCheck : public Component {
public:
    std::vector<AchievementCheck> checks;

    FIELDS(LateAchievementCheck, Component, checks)

protected:
    void OnStarted() override;
};

}  // namespace Morvaine
