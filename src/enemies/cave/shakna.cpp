// Shakna's own moves: the shock waves of her landing and the bursts of her death.

#include "core/pool/object_pool.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/effects/spawners.hpp"
#include "engine/base/random.hpp"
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

/// Bursts at random points of an area round the agent, one every `spawnExplosionTimer`, for `deathDuration`.
struct DeathExplosions : ActionOn<Transform> {
    Param<Ref<ParticleVFX>> explosion;
    Param<Vector2> explosionAreaSize;
    Param<Vector2> offset;
    Param<float> spawnExplosionTimer = 0.1f, deathDuration = 3;
    float next = 0;

    void OnExecute() override { next = 0; }
    void OnUpdate() override {
        if (ElapsedTime() >= deathDuration) return EndAction(true);
        if (ElapsedTime() < next) return;
        next += std::max(spawnExplosionTimer.Get(), 0.02f);
        const Vector2 half = explosionAreaSize.Get() / 2;
        const Vector2 at = Vector2(agent->Position()) + offset.Get() +
                           Vector2{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
        if (const auto burst = ObjectPool::SpawnPooledObject(explosion.Get(), at)) burst->SetupParticles(0.1f);
    }

    FIELDS(DeathExplosions, ActionOn<Transform>, explosion, explosionAreaSize, offset, spawnExplosionTimer,
           deathDuration)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.AI.Cave.ShockWaves", Graphs::AI::ShockWaves);
REGISTER_AS("Morvaine.Graphs.AI.Cave.DeathExplosions", Graphs::AI::DeathExplosions);

}  // namespace Morvaine
