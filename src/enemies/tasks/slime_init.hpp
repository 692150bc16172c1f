#pragma once

#include "data/enemies/cave_settings.hpp"
#include "enemies/tasks/init_enemy.hpp"

namespace Morvaine::Graphs::AI {

/// The cave slime's start-up, and the base of every other slime's, each over its own record.
class SlimeInit : public InitFrom<SlimeSettings, &AreasSettings::cave, &CaveSettings::slime> {
public:
    Param<float> moveSpeed, rotationSpeed;

    EnemyData& Init() override { return SetupVariables(Record()); }
    SlimeSettings& SetupVariables(SlimeSettings& record) {
        Copy(*this, record);
        return record;
    }

    FIELDS(SlimeInit, InitEnemy, moveSpeed, rotationSpeed)
};

}  // namespace Morvaine::Graphs::AI
