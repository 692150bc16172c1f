// The Aberration's brood: what it disgorges from its belly, and how many of them it lets live at once.

#include "enemies/enemy.hpp"
#include "enemies/temporary_enemy.hpp"
#include "engine/base/random.hpp"
#include "engine/graph/task.hpp"
#include "engine/graph/variables.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::AI {

/// Spawns `spawnCount` of the templates of `enemies`, each drawn at random, one every `delayBetweenSpawn` at the
/// belly, spread over `bellyRadius` to either side, and keeps them in `brood`. Fails at once, spawning nothing, while
/// more than `maxEnemiesThreshold` of the brood still live.
struct AberrationSpawn : ActionTask {
    Param<ListRef> enemies, brood;
    Param<int> spawnCount = 1, maxEnemiesThreshold = 4;
    Param<float> delayBetweenSpawn = 0.15f, bellyRadius = 0.6f;
    Param<Vector3> belly;
    Param<Ref<Transform>> parent;
    int spawned = 0;

    /// The members of the brood that are still about.
    static int Living(GraphList& list) {
        std::erase_if(list.items, [](const Value& item) {
            const Object* object = GraphTypes::ObjectOf(item.GetPlace());
            const auto* transform = dynamic_cast<const Transform*>(object);
            return !transform || !transform->sceneObject->IsActiveInHierarchy();
        });
        return static_cast<int>(list.items.size());
    }

    void OnExecute() override {
        spawned = 0;
        const ListRef templates = enemies;
        if (!templates || templates->Count() == 0) throw ContentError("The Aberration has no enemies to spawn");
        ListRef living = brood;
        if (!living) {
            living = std::make_shared<GraphList>();
            living->element = &GraphTypes::ReferenceTo(TypeOf<Transform>());
            brood = living;
        }
        if (Living(*living) > maxEnemiesThreshold) return EndAction(false);
        SpawnOne();
    }

    void OnUpdate() override {
        if (spawned >= spawnCount) return EndAction(true);
        if (ElapsedTime() >= delayBetweenSpawn * static_cast<float>(spawned) - 1e-4f) SpawnOne();
    }

    void SpawnOne() {
        GraphList& templates = *enemies.Get();
        const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(templates.Count())));
        const auto* original = dynamic_cast<const Transform*>(GraphTypes::ObjectOf(templates.items[pick].GetPlace()));
        if (!original) throw ContentError("One of the Aberration's enemies is not a template");
        const Vector3 at = belly.Get() + Vector3(Random::Range(-bellyRadius.Get(), bellyRadius.Get()), 0, 0);
        const Ref<SceneObject> copy = Instantiate(original->sceneObject, {.parent = parent.Get(), .position = at});
        if (!copy->GetComponent<TemporaryEnemy>()) copy->AddComponent<TemporaryEnemy>();
        GraphList& living = *brood.Get();
        Value entry(*living.element);
        *static_cast<AnyRef*>(entry.GetPlace().address) = living.element->ReferTo(copy->transform);
        living.items.push_back(std::move(entry));
        ++spawned;
        if (spawned >= spawnCount) EndAction(true);
    }

    FIELDS(AberrationSpawn, ActionTask, enemies, brood, spawnCount, maxEnemiesThreshold, delayBetweenSpawn, bellyRadius,
           belly, parent)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.AI.Temple.AberrationSpawn", Graphs::AI::AberrationSpawn);

}  // namespace Morvaine
