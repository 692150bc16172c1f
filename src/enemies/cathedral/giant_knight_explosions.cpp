// The giant knight's shock wave: explosions set off one after another along the ground in front of it, each dropped
// onto the floor by a ray. A step whose ray finds no ground is spent without an explosion.

#include "core/pool/object_pool.hpp"
#include "data/battle/hit_box.hpp"
#include "engine/base/time.hpp"
#include "engine/graph/task.hpp"
#include "engine/physics/physics.hpp"

namespace Morvaine::Graphs::Instantiate {

struct GiantKnightSpawnExplosions : ActionTask {
    Param<Ref<HitBox>> prefab;
    /// Seconds between steps.
    Param<float> timeBetweenSpawns;
    Param<DamageData> damage;
    /// The step along the ground; only the x of the direction counts, for its sign and scale.
    Param<float> spawnsDistance;
    Param<Vector3> attackDirection;
    Param<int> amount;
    /// Where the first ray starts; its height is every ray's.
    Param<Vector3> raycastOrigin, raycastDirection;
    Param<float> checkGroundDistance;
    /// What the rays stop at, set on the task in the graph.
    LayerMask layers;

    void OnExecute() override {
        // The first step comes at the first update.
        timer = timeBetweenSpawns;
        currentAmount = 0;
        currentRaycastOrigin = raycastOrigin;
    }

    void OnUpdate() override {
        // One step at most in an update, however short the time between them.
        timer += Time::FixedDelta;
        if (timer > timeBetweenSpawns) {
            timer = 0;
            Step();
        }
        if (currentAmount >= amount) EndAction(true);
    }

    FIELDS(GiantKnightSpawnExplosions, ActionTask, prefab, timeBetweenSpawns, damage, spawnsDistance, attackDirection,
           amount, raycastOrigin, raycastDirection, checkGroundDistance, layers)

    Vector3 currentRaycastOrigin;
    float timer = 0;
    int currentAmount = 0;

private:
    void Step() {
        const Vector3 direction = raycastDirection;
        const RaycastHit hit = Physics::Raycast({currentRaycastOrigin.x, currentRaycastOrigin.y},
                                                {direction.x, direction.y}, checkGroundDistance, layers);
        if (hit) {
            if (const Ref<HitBox> explosion = ObjectPool::SpawnPooledObject(prefab.Get(), hit.point)) {
                explosion->SetDamage(damage.Get(), false);
            }
        }
        currentRaycastOrigin.x += attackDirection.Get().x * spawnsDistance;
        // The height is read again, so a change of the origin moves the rays that are left.
        currentRaycastOrigin.y = raycastOrigin.Get().y;
        currentRaycastOrigin.z = 0;
        ++currentAmount;
    }
};

}  // namespace Morvaine::Graphs::Instantiate

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.Instantiate.GiantKnightSpawnExplosions", Graphs::Instantiate::GiantKnightSpawnExplosions);

}  // namespace Morvaine
