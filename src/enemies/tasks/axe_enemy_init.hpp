#pragma once

#include "data/enemies/enemy_families.hpp"
#include "enemies/tasks/init_enemy.hpp"

namespace Morvaine::Graphs::AI::Init {

/// What every hatchet thrower shares, whatever area it lives in: its throw, its cooldown and its hops.
class BaseAxeEnemyInit : public InitEnemy {
public:
    Param<Vector2> attackCooldownRange, hatchetSpeedYLimit, waitTimeBeforeJumpRange, jumpVelocityXRange,
        jumpVelocityYRange;
    Param<float> projectileDespawnTime, hatchetSpeedX;
    Param<DamageData> projectileDamage;

    void SetupBaseVariables(BaseAxeEnemySettings& record) { Copy(*this, record); }

    FIELDS(BaseAxeEnemyInit, InitEnemy, attackCooldownRange, hatchetSpeedYLimit, waitTimeBeforeJumpRange,
           jumpVelocityXRange, jumpVelocityYRange, projectileDespawnTime, hatchetSpeedX, projectileDamage)
};

}  // namespace Morvaine::Graphs::AI::Init
