// Copies of templates from the pool or fresh, in patterns: a point, a circle, a fan, a line and a timed row.

#include "core/pool/object_pool.hpp"
#include "core/utils/math_utils.hpp"
#include "enemies/temporary_enemy.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::Instantiate {

using Morvaine::Engine::Transform;

namespace {

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

/// The template's component of the type argument, which the graph holds as a reference.
Component* TemplateOf(const AnyParam& prefab) {
    // Yields null both for an empty reference and for an object that is not a component. The
    // spawning tasks turn that into an error, while ReturnToPool simply does nothing.
    return dynamic_cast<Component*>(GraphTypes::ObjectOf(prefab.GetPlace()));
}

/// A reference of the task's type to the copy's matching component.
Value Refer(const Type& type, Component* copy) {
    Value value(type);
    if (copy) {
        Object* part = copy;
        // The copy itself is used if it already fits the type. Otherwise its scene object's
        // components are searched, and as the loop does not stop at a match, the last fitting one
        // wins. A null copy leaves the value as its type creates it.
        if (type.cast && !type.cast(copy))
            for (Component* other : copy->sceneObject->Components())
                if (type.cast(other)) part = other;
        *static_cast<AnyRef*>(value.GetPlace().address) = type.ReferTo(part);
    }
    return value;
}

// The shared route for the pooled tasks with a type argument. It takes a 2D position, so callers
// flatten theirs and any z is lost, and it throws before touching the pool when there is no
// template.
Component* SpawnPooled(const AnyParam& prefab, Vector2 at, Quaternion rotation, Transform* parent) {
    Component* original = TemplateOf(prefab);
    if (!original) throw NullReferenceError("The spawn has no template");
    return ObjectPool::SpawnPooledObject(original, at, rotation, parent).Get();
}

/// Collects the copies of one run into a new list.
struct Spawned {
    // Held by reference, so the type must outlive this helper; the tasks pass in their own type
    // argument.
    const Type& type;
    // A new list for each run, so a list that the graph kept from an earlier run does not change
    // under it.
    ListRef list = std::make_shared<GraphList>();
    explicit Spawned(const Type& type) : type(type) { list->element = &type; }
    void Add(Component* copy) { list->items.push_back(Refer(type, copy)); }
};

}  // namespace

struct SpawnPooledObject : ActionTask {
    AnyParam prefab;
    Param<Vector3> position;
    Param<Quaternion> rotation = Quaternion();
    Param<Ref<Transform>> parent;
    AnyParam returnedObject;
    void OnExecute() override {
        Component* copy = SpawnPooled(prefab, Flat(position), rotation, parent.Get());
        // The result is passed through Refer, because the graph's variable is typed by the type
        // argument and the copy may be a different component of the same object.
        returnedObject.Set(Refer(*TypeArgument(), copy).GetPlace());
        EndAction(true);
    }
    std::string Label() const override { return "Spawn " + Labels::Text(prefab); }
    FIELDS(SpawnPooledObject, ActionTask, prefab, position, rotation, parent, returnedObject)
};

// Always makes a new object, bypassing the pool, and unlike the pooled tasks keeps the z of the
// position.
struct InstantiateComponent : ActionTask {
    AnyParam prefab;
    Param<Vector3> position;
    Param<Quaternion> rotation = Quaternion();
    Param<Ref<Transform>> parent;
    AnyParam returnedObject;
    void OnExecute() override {
        Component* original = TemplateOf(prefab);
        if (!original) throw NullReferenceError("InstantiateComponent has no template");
        const Ref<Component> copy = Morvaine::Engine::InstantiateComponent(
            original, {.parent = parent.Get(), .position = position.Get(), .rotation = rotation.Get()});
        returnedObject.Set(Refer(*TypeArgument(), copy.Get()).GetPlace());
        EndAction(true);
    }
    std::string Label() const override {
        return Labels::HoldsObject(prefab) ? "Instantiate " + Labels::Text(prefab) : DisplayName();
    }
    FIELDS(InstantiateComponent, ActionTask, prefab, position, rotation, parent, returnedObject)
};

/// A fresh enemy, not a pooled one, marked as temporary so that it goes for good after its kill.
struct SpawnEnemy : ActionTask {
    Param<Ref<Transform>> prefab;
    Param<Vector3> position;
    Param<Quaternion> rotation = Quaternion();
    Param<Ref<Transform>> parent;
    Param<Ref<Transform>> returnedObject;
    void OnExecute() override {
        // The first Get reads the parameter and the second takes the raw pointer out of the
        // reference.
        Transform* original = prefab.Get().Get();
        if (!original) throw NullReferenceError("SpawnEnemy has no template");
        const Ref<SceneObject> copy = Morvaine::Engine::Instantiate(
            original->sceneObject, {.parent = parent.Get(), .position = position.Get(), .rotation = rotation.Get()});
        // A template may already carry the component; the test avoids adding a second one.
        if (!copy->GetComponent<TemporaryEnemy>()) copy->AddComponent<TemporaryEnemy>();
        returnedObject = copy->transform;
        EndAction(true);
    }
    std::string Label() const override { return "Spawn " + Labels::Text(prefab); }
    FIELDS(SpawnEnemy, ActionTask, prefab, position, rotation, parent, returnedObject)
};

// Takes the spawned copy, not the template, despite the field's name. An empty reference still
// succeeds, so a graph may run this on something already cleared.
struct ReturnToPool : ActionTask {
    AnyParam prefab;
    void OnExecute() override {
        if (Component* spawned = TemplateOf(prefab)) ObjectPool::ReturnToPool(spawned);
        EndAction(true);
    }
    std::string Label() const override { return prefab.IsDefined() ? "Return " + Labels::Text(prefab) : DisplayName(); }
    FIELDS(ReturnToPool, ActionTask, prefab)
};

/// Evenly on a circle, upright: an all-zero rotation would be no rotation at all.
struct SpawnAroundRadius : ActionTask {
    AnyParam prefab;
    Param<Vector3> pivot;
    Param<int> count = 3;
    Param<float> radius = 1, initialAngle = 0;
    Param<ListRef> returnedObjects;
    void OnExecute() override {
        const int n = count;
        // Divides by the count and not by count - 1, since on a full circle the last copy would
        // otherwise land on the first. Three copies from 0 stand at 0, 120 and 240 degrees. With a
        // count of 0 the loop never runs, so the step goes unused and the list comes out empty.
        const float step = 360.0f / static_cast<float>(n);
        float angle = initialAngle;
        Spawned spawned(*TypeArgument());
        for (int i = 0; i < n; ++i, angle += step)
            spawned.Add(
                SpawnPooled(prefab, Flat(pivot) + MathUtils::AngleToDirection(angle, radius), Quaternion(), nullptr));
        returnedObjects = spawned.list;
        EndAction(true);
    }
    FIELDS(SpawnAroundRadius, ActionTask, prefab, pivot, count, radius, initialAngle, returnedObjects)
};

/// A fan across the opening, each copy turned along its own angle; one copy sits at the first edge.
struct SpawnObjectsAlongRadius : ActionTask {
    AnyParam prefab;
    Param<int> count;
    Param<float> openingAngle, distance;
    Param<Vector3> position;
    Param<Quaternion> rotation = Quaternion();
    Param<Ref<Transform>> parent;
    Param<ListRef> returnedObjects;
    void OnExecute() override {
        const int n = count;
        // The fan is centred on the rotation's z angle; its x and y angles are ignored. With z at
        // 90, an opening of 60 and three copies, it starts at 60 and steps by 30, giving 60, 90
        // and 120.
        float angle = rotation.Get().EulerAngles().z - openingAngle / 2;
        // Both edges are occupied, hence n - 1 gaps, and the test avoids dividing by zero for one
        // copy. An opening of 360 would therefore put the first and last copies in the same place.
        const float step = n > 1 ? openingAngle / static_cast<float>(n - 1) : 0.0f;
        Spawned spawned(*TypeArgument());
        for (int i = 0; i < n; ++i, angle += step)
            spawned.Add(SpawnPooled(prefab, Flat(position) + MathUtils::AngleToDirection(angle, distance),
                                    Quaternion::Euler(0, 0, angle), parent.Get()));
        returnedObjects = spawned.list;
        EndAction(true);
    }
    std::string Label() const override {
        return Labels::HoldsObject(prefab) ? "Spawn Along Radius " + Labels::Text(prefab) : DisplayName();
    }
    FIELDS(SpawnObjectsAlongRadius, ActionTask, prefab, count, openingAngle, distance, position, rotation, parent,
           returnedObjects)
};

// A straight row with its middle at the position, whatever the count. All copies share one
// rotation, which does not follow the direction.
struct SpawnObjectsInSequenceCentered : ActionTask {
    AnyParam prefab;
    Param<int> count;
    Param<float> spacing;
    Param<Vector3> direction, position;
    Param<Quaternion> rotation = Quaternion();
    Param<Ref<Transform>> parent;
    Param<ListRef> returnedObjects;
    void OnExecute() override {
        const Vector3 d3 = direction;
        const float length = d3.Length();
        // Only the heading counts: (3, 4, 0) becomes (0.6, 0.8), so spacing alone sets the
        // distance. A direction of almost no length becomes zero, which avoids a division by zero
        // and stacks all copies at the position.
        const Vector2 d = length > 1e-5f ? Vector2(d3.x / length, d3.y / length) : Vector2(0, 0);
        const int n = count;
        // Half the row's length, used to step back from the middle. Four copies 2 apart give 3, so
        // they stand at -3, -1, 1 and 3 along the direction.
        const float half = spacing * static_cast<float>(n - 1) / 2;
        Spawned spawned(*TypeArgument());
        for (int i = 0; i < n; ++i)
            spawned.Add(SpawnPooled(prefab, Flat(position) - d * half + d * (spacing * static_cast<float>(i)), rotation,
                                    parent.Get()));
        returnedObjects = spawned.list;
        EndAction(true);
    }
    std::string Label() const override {
        return Labels::HoldsObject(prefab) ? "Spawn In Line " + Labels::Text(prefab) : DisplayName();
    }
    FIELDS(SpawnObjectsInSequenceCentered, ActionTask, prefab, count, spacing, direction, position, rotation, parent,
           returnedObjects)
};

/// A row, all at once or one copy per `delay` seconds.
struct SpawnSequencer : ActionTask {
    // A plain component reference, so this task needs no type argument, and it hands no copies
    // back to the graph.
    Param<Ref<Component>> prefab;
    Param<Vector3> position;
    Param<Quaternion> rotation = Quaternion();
    Param<Ref<Transform>> parent;
    Param<Vector3> offset;
    Param<int> count = 3;
    Param<Vector2> spacing;
    Param<float> delay;
    // Where the next copy goes and how many are out. Both last across updates and are reset in
    // OnExecute, so a rerun starts the row afresh; neither is listed as a graph field.
    Vector2 point;
    int spawned = 0;

    void SpawnOne() {
        Component* original = prefab.Get().Get();
        if (!original) throw NullReferenceError("SpawnSequencer has no template");
        ObjectPool::SpawnPooledObject(original, point, rotation, parent.Get());
        // Spacing is added after each copy, so the first stands at position plus offset. It is
        // read anew each time, and a change during a timed row bends the rest of it.
        point = point + spacing.Get();
        ++spawned;
    }
    void OnExecute() override {
        point = Flat(position) + Flat(offset);
        spawned = 0;
        // Also catches an empty row, which ends at once without a copy; a timed row is left to
        // OnUpdate.
        if (delay <= 0 || count <= 0) {
            for (int i = 0; i < count; ++i) SpawnOne();
            EndAction(true);
        }
    }
    void OnUpdate() override {
        // Due times count from the start of the task, so a late frame does not push back the rest.
        // With a delay of 0.5 the copies are due at 0, 0.5 and 1 second. One update makes at most
        // one copy, so after a long frame the row catches up over the next updates. The small
        // margin keeps float rounding from costing a frame.
        if (ElapsedTime() >= delay * static_cast<float>(spawned) - 1e-4f) SpawnOne();
        // Checked right after spawning, so the task ends with its last copy and does not wait out
        // another delay.
        if (spawned >= count) EndAction(true);
    }
    std::string Label() const override { return "Spawn Sequence " + Labels::Text(prefab); }
    FIELDS(SpawnSequencer, ActionTask, prefab, position, rotation, parent, offset, count, spacing, delay)
};

// The generic tasks are registered under names with a type argument, which TypeArgument() supplies
// at run time to type their results. SpawnSequencer and SpawnEnemy have fixed types and are
// registered plainly.
REGISTER_GENERIC_TASK("Morvaine.Graphs.Instantiate.SpawnPooledObject<T>", SpawnPooledObject);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Instantiate.InstantiateComponent<T>", InstantiateComponent);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Instantiate.ReturnToPool<T>", ReturnToPool);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Instantiate.SpawnAroundRadius<T>", SpawnAroundRadius);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Instantiate.SpawnObjectsAlongRadius<T>", SpawnObjectsAlongRadius);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Instantiate.SpawnObjectsInSequenceCentered<T>", SpawnObjectsInSequenceCentered);
REGISTER_TASK(SpawnSequencer);
REGISTER_TASK(SpawnEnemy);

}  // namespace Morvaine::Graphs::Instantiate
