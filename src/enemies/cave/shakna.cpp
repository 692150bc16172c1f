// Shakna's own moves: the shock waves of her landing.

#include "core/pool/object_pool.hpp"
#include "data/effects/spawners.hpp"
#include "engine/graph/task.hpp"

namespace Morvaine::Graphs::AI {

/// Two waves that run along the ground from the agent, one each way, until they meet a wall.
struct ShockWaves : ActionOn<Transform> {
    Param<Ref<WaveSpawner>> spawner;
    Param<float> shockWaveSpeed = 3, shockWaveFrequency = 0.3f;
    Param<DamageData> shockWaveDamage;

    void OnExecute() override {
        for (const float turn : {0.f, 180.f}) {
            const auto wave =
                ObjectPool::SpawnPooledObject(spawner.Get(), Vector2(agent->Position()), Quaternion::Euler(0, turn, 0));
            if (wave) wave->Active(shockWaveSpeed, shockWaveFrequency, shockWaveDamage);
        }
        EndAction(true);
    }

    FIELDS(ShockWaves, ActionOn<Transform>, spawner, shockWaveSpeed, shockWaveFrequency, shockWaveDamage)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.AI.Cave.ShockWaves", Graphs::AI::ShockWaves);

}  // namespace Morvaine
