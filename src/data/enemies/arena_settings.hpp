#pragma once

#include "engine/animation/controller.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine {

struct ArenaEnemy : Record {
    /// For the puppet that stands at the spawn point until the enemy shows up.
    Ref<AnimatorController> animatorController;
    Ref<SceneObject> enemyPrefab;

    FIELDS(ArenaEnemy, Record, animatorController, enemyPrefab)
};

/// Six spawn points in two groups. Nothing spawns at one that is left unset.
struct ArenaWave {
    Ref<ArenaEnemy> EnemyLeftA, EnemyUpA, EnemyRightA, EnemyLeftB, EnemyUpB, EnemyRightB;

    FIELDS(ArenaWave, void, EnemyLeftA, EnemyUpA, EnemyRightA, EnemyLeftB, EnemyUpB, EnemyRightB)
};

struct ArenaSettings : Record {
    int ArenaPrice = 100;
    /// The longest finishing times that earn each reward, in seconds.
    float GoldTime = 120, SilverTime = 180;
    float CageDelay = 2;
    float ItemSpacing = 1;
    std::vector<ArenaWave> EnemyWave;

    FIELDS(ArenaSettings, Record, ArenaPrice, GoldTime, SilverTime, CageDelay, ItemSpacing, EnemyWave)
};

}  // namespace Morvaine
