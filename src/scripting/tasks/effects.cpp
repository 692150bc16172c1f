// Camera shakes, shock waves, after-images, particles, lifetimes and objects on a circle.

#include "core/pool/object_pool.hpp"
#include "core/shake/shake_data.hpp"
#include "core/shake/shaker.hpp"
#include "data/effects/motions.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/effects/spawners.hpp"
#include "data/effects/trail_data.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::Events::Morvaine::Graphs::Effects {

/// Waiting, it ends after the shake's duration; its fades are not waited for.
struct ShakeCamera : ActionTask {
    Param<Ref<ShakeData>> shakeData;
    Param<bool> waitUntilFinish;
    // Copied at the start, so the wait keeps its length if the shake data or the parameter changes
    // meanwhile.
    float duration = 0;
    void OnExecute() override {
        const Ref<ShakeData> shake = shakeData;
        duration = shake->shakeParameters.duration;
        // Requested before the waiting flag is looked at: waiting decides when the action ends,
        // not whether the camera shakes.
        Shaker::RequestShake(*shake);
        if (!waitUntilFinish) EndAction(true);
    }
    void OnUpdate() override {
        // Allows a tenth of a millisecond for rounding in the elapsed time. With a duration of
        // 0.5, an elapsed time of 0.49995 already ends the action and does not cost one more
        // update.
        if (ElapsedTime() >= duration - 1e-4f) EndAction(true);
    }
    std::string Label() const override { return "Shake " + Labels::Text(shakeData); }
    FIELDS(ShakeCamera, ActionTask, shakeData, waitUntilFinish)
};

REGISTER_TASK(ShakeCamera);

}  // namespace Morvaine::Graphs::Events::Morvaine::Graphs::Effects

namespace Morvaine::Graphs::Events {

struct SetupTrailGenerator : ActionTask {
    Param<Ref<TrailGenerator>> trailGenerator;
    Param<TrailData> trailData;
    void OnExecute() override {
        trailGenerator.Get()->Init(trailData.Get());
        EndAction(true);
    }
    std::string Label() const override { return "Setup Trail Generator"; }
    FIELDS(SetupTrailGenerator, ActionTask, trailGenerator, trailData)
};

REGISTER_TASK(SetupTrailGenerator);

}  // namespace Morvaine::Graphs::Events

namespace Morvaine::Graphs::Effects {

using Morvaine::Engine::Transform;

namespace {

/// The spawner of a wave from the pool, at the agent and turned from its facing by `direction`.
template <class Spawner>
Spawner& SpawnWave(const Param<Ref<Spawner>>& prefab, const Transform& agent, Vector3 direction) {
    const Vector3 at = agent.Position();
    // Only x and y of the agent's position are passed on. The order of the product makes
    // `direction` a turn within the agent's own frame: an agent turned 90 degrees about z with a
    // direction of 45 about z sends the wave at 135. Swapping the factors would turn about the
    // world axes instead.
    const Ref<Spawner> wave = ObjectPool::SpawnPooledObject(prefab.Get().Get(), {at.x, at.y},
                                                            agent.Rotation() * Quaternion::Euler(direction));
    // Callers use the result without a check, so a missing wave has to stop here and not come back
    // as a reference to nothing.
    if (!wave) throw NullReferenceError("The shock wave has no template");
    return *wave;
}

}  // namespace

struct ShockWave : ActionOn<Transform> {
    Param<float> moveSpeed, spawnFrequency;
    Param<Vector3> direction;
    Param<DamageData> damage;
    Param<Ref<WaveSpawner>> prefab;
    void OnExecute() override {
        // The spawner is placed and turned first, then started with its speed, frequency and
        // damage. No reference to it is kept, so stopping the graph afterwards does not reach the
        // wave through this task.
        SpawnWave(prefab, *agent, direction).Active(moveSpeed, spawnFrequency, damage.Get());
        EndAction(true);
    }
    FIELDS(ShockWave, ActionOn<Transform>, moveSpeed, spawnFrequency, direction, damage, prefab)
};

struct LimitedShockWave : ActionOn<Transform> {
    Param<float> moveSpeed, spawnFrequency;
    Param<Vector3> direction;
    Param<DamageData> damage;
    Param<Ref<LimitedWaveSpawner>> prefab;
    Param<int> maxWaves;
    void OnExecute() override {
        // Same start as ShockWave, with the number of waves handed over as a last argument.
        SpawnWave(prefab, *agent, direction).Active(moveSpeed, spawnFrequency, damage.Get(), maxWaves);
        EndAction(true);
    }
    FIELDS(LimitedShockWave, ActionOn<Transform>, moveSpeed, spawnFrequency, direction, damage, prefab, maxWaves)
};

struct SetupParticleTrigger : ActionTask {
    Param<Ref<ParticleVFX>> particle;
    Param<float> duration;
    void OnExecute() override {
        particle.Get()->SetupParticles(duration);
        EndAction(true);
    }
    std::string Label() const override { return Labels::Text(particle) + " duration = " + Labels::Text(duration); }
    FIELDS(SetupParticleTrigger, ActionTask, particle, duration)
};

struct SetLifetime : ActionTask {
    Param<Ref<Lifetime>> lifetime;
    Param<float> duration;
    void OnExecute() override {
        lifetime.Get()->SetLifeTime(duration);
        EndAction(true);
    }
    std::string Label() const override { return Labels::Text(lifetime) + " Lifetime = " + Labels::Text(duration); }
    FIELDS(SetLifetime, ActionTask, lifetime, duration)
};

/// Evenly on a circle from `initialAngle`: with 90 the first stands straight above the pivot.
struct SetObjectsAroundRadius : ActionTask {
    Param<ListRef> objects;
    Param<Vector3> pivot;
    Param<float> radius = 1, initialAngle = 90;
    void OnExecute() override {
        const ListRef list = objects;
        // A missing list counts as empty. With n at 0 the loop body and its step are never run, so
        // 360 is not divided by zero and the action still succeeds.
        const size_t n = list ? list->items.size() : 0;
        float angle = initialAngle;
        // The step sits in the loop header so that it also runs after `continue`: an entry that is
        // skipped leaves its gap on the circle. Four entries from 90 stand at 90, 180, 270 and 360
        // degrees, which is counterclockwise with y pointing up.
        for (size_t i = 0; i < n; ++i, angle += 360.0f / static_cast<float>(n)) {
            Object* object = GraphTypes::ObjectOf(list->items[i].GetPlace());
            // An entry may be a transform, another component or a whole scene object, and the
            // casts below bring each to the transform that is moved. An entry with no object fails
            // every cast and is skipped.
            Transform* transform = dynamic_cast<Transform*>(object);
            if (auto* component = dynamic_cast<Component*>(object); component && !transform)
                transform = component->transform;
            if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) transform = sceneObject->transform;
            if (!transform) continue;
            // Degrees to radians, as std::cos and std::sin expect.
            const float radians = angle * 0.017453292f;
            const Vector3 centre = pivot;
            // With the pivot at (1, 1), radius 2 and angle 90 this gives about (1, 3). z is set to
            // 0 whatever the pivot or the object had.
            transform->SetPosition({centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians), 0});
        }
        EndAction(true);
    }
    FIELDS(SetObjectsAroundRadius, ActionTask, objects, pivot, radius, initialAngle)
};

struct SetRotateAroundPivot : ActionOn<Transform> {
    Param<Ref<RotateAroundPivot>> obj;
    Param<float> radius, rotationDurantion;
    Param<bool> active = true;
    void OnExecute() override {
        // The agent serves as the pivot, while the component being set up comes from `obj`.
        // `active` is passed along with the rest, so a false value still hands over pivot, radius
        // and duration.
        obj.Get()->SetPivot(agent, radius, rotationDurantion, active);
        EndAction(true);
    }
    FIELDS(SetRotateAroundPivot, ActionOn<Transform>, obj, radius, rotationDurantion, active)
};

REGISTER_TASK(ShockWave);
REGISTER_TASK(LimitedShockWave);
REGISTER_TASK(SetupParticleTrigger);
REGISTER_TASK(SetLifetime);
REGISTER_TASK(SetObjectsAroundRadius);
REGISTER_TASK(SetRotateAroundPivot);

}  // namespace Morvaine::Graphs::Effects
