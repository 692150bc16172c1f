// Variables and lists of objects: null tests, swaps, counts, clean-ups and the nearest entry.

#include <algorithm>

#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/graph/operations.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::Engine {
namespace {

using Morvaine::Engine::Transform;

/// The entry's object, or null when it has none or it was destroyed.
SceneObject* ObjectOf(const Value& entry) {
    Object* object = GraphTypes::ObjectOf(entry.GetPlace());
    if (auto* component = dynamic_cast<Component*>(object)) return component->sceneObject;
    return dynamic_cast<SceneObject*>(object);
}

GraphList* Items(const Param<ListRef>& list) { return list.Get().get(); }

}  // namespace

/// Null also means destroyed.
struct CheckNull : ConditionTask {
    Param<Ref<Object>> variable;
    bool OnCheck() override { return variable.IsNullOrUnset(); }
    std::string Label() const override { return Labels::Text(variable) + " == null"; }
    FIELDS(CheckNull, ConditionTask, variable)
};

struct SwitchVariables : ActionTask {
    AnyParam variableA, variableB;
    void OnExecute() override {
        const Value a = variableA.Get();
        variableA.Set(variableB.Get().GetPlace());
        variableB.Set(a.GetPlace());
        EndAction(true);
    }
    FIELDS(SwitchVariables, ActionTask, variableA, variableB)
};

struct CheckListCount : ConditionTask {
    Param<ListRef> list;
    CompareMethod checkType = CompareMethod::EqualTo;
    Param<int> value;
    bool OnCheck() override {
        GraphList* items = Items(list);
        return Compare(items ? static_cast<int>(items->Count()) : 0, checkType, value.Get());
    }
    std::string Label() const override {
        return Labels::Text(list) + ".Count" + Labels::Sign(checkType) + Labels::Text(value);
    }
    FIELDS(CheckListCount, ConditionTask, list, checkType, value)
};

enum class ItemListState { Null = 1, Disabled = 2, Enabled = 4 };

/// Removes null entries, and entries whose object's own flag is off or on, as `itemState` says.
struct UpdateList : ActionTask {
    Param<ListRef> list;
    ItemListState itemState = static_cast<ItemListState>(3);
    void OnExecute() override {
        if (GraphList* items = Items(list)) {
            std::erase_if(items->items, [this](const Value& entry) {
                SceneObject* object = ObjectOf(entry);
                if (!object) return HasFlag(itemState, ItemListState::Null);
                return object->IsActiveSelf() ? HasFlag(itemState, ItemListState::Enabled)
                                              : HasFlag(itemState, ItemListState::Disabled);
            });
        }
        EndAction(true);
    }
    FIELDS(UpdateList, ActionTask, list, itemState)
};

struct RemoveNullOrDisableList : ActionTask {
    Param<ListRef> list;
    void OnExecute() override {
        if (GraphList* items = Items(list)) {
            std::erase_if(items->items, [](const Value& entry) {
                SceneObject* object = ObjectOf(entry);
                return !object || !object->IsActiveSelf();
            });
        }
        EndAction(true);
    }
    std::string Label() const override { return "Remove Null or Disabled from " + Labels::Text(list); }
    FIELDS(RemoveNullOrDisableList, ActionTask, list)
};

/// The first of the nearest entries to the agent; fails on an empty list.
struct GetClosestPoint : ActionOn<Transform> {
    Param<ListRef> points;
    Param<int> outIndex;
    AnyParam outPoint;
    void OnExecute() override {
        GraphList* items = Items(points);
        if (!items || items->items.empty()) return EndAction(false);
        const Vector3 from = agent->Position();
        size_t best = 0;
        float bestDistance = INFINITY;
        for (size_t i = 0; i < items->items.size(); ++i) {
            SceneObject* object = ObjectOf(items->items[i]);
            const float distance = object ? (object->transform->Position() - from).SquaredLength() : INFINITY;
            if (i == 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        outIndex = static_cast<int>(best);
        outPoint.Set(items->items[best].GetPlace());
        EndAction(true);
    }
    FIELDS(GetClosestPoint, ActionOn<Transform>, points, outIndex, outPoint)
};

/// Writes the first component of the type argument on the object or below it, inactive ones included.
struct TryGetComponentInChildren : ConditionTask {
    Param<Ref<Transform>> transform;
    AnyParam returnedElement;
    bool OnCheck() override {
        const Type* type = TypeArgument();
        if (!GraphTypes::IsReference(*type)) return true;
        const Ref<Transform> from = transform.Get();
        Component* found = nullptr;
        if (from) {
            found = from->Search(
                ComponentSearch::Scope::Children, Inactive::Include,
                [](Component& c, void* wanted) { return static_cast<const Type*>(wanted)->cast(&c) != nullptr; },
                const_cast<Type*>(type));
        }
        Value result(*type);
        if (found) *static_cast<AnyRef*>(result.GetPlace().address) = type->ReferTo(found);
        returnedElement.Set(result.GetPlace());
        return found != nullptr;
    }
    std::string Label() const override { return DisplayName() + " of " + Labels::Text(transform); }
    FIELDS(TryGetComponentInChildren, ConditionTask, transform, returnedElement)
};

REGISTER_TASK(CheckNull);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Engine.SwitchVariables<T>", SwitchVariables);
REGISTER_TASK(CheckListCount);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Engine.UpdateList<T>", UpdateList);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Engine.RemoveNullOrDisableList<T>", RemoveNullOrDisableList);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Engine.Graphs.Engine.GetClosestPoint<T>", GetClosestPoint);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Engine.TryGetComponentInChildren<T>", TryGetComponentInChildren);

}  // namespace Morvaine::Graphs::Engine
