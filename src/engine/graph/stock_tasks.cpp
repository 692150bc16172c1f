// The tasks that every graph may use by their short names: waiting, variables, numbers, lists, objects, events,
// animators, contacts and reflection.

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/graph/operations.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::Stock {
namespace {

using namespace Morvaine::Engine;

// Decides equality for CheckVariable and the list tasks. Two empty places are equal, and an empty
// one never equals a filled one. The order of the tests matters: references and lists are settled
// by their own rules before the strict type test is reached.
bool SameValue(Place a, Place b) {
    if (!a || !b) return !a && !b;
    // References match when they lead to the same object, even if their declared types differ, so
    // a variable of a base type can equal one of a derived type.
    if (GraphTypes::IsReference(*a.type) && GraphTypes::IsReference(*b.type))
        return GraphTypes::ObjectOf(a) == GraphTypes::ObjectOf(b);
    // Compares the two ListRef handles; nothing here walks through the items.
    if (GraphTypes::IsList(*a.type) && GraphTypes::IsList(*b.type))
        return *static_cast<const ListRef*>(a.address) == *static_cast<const ListRef*>(b.address);
    // Everything else needs the very same type and an equality function for it. Nothing is
    // converted, so an int 1 and a float 1 are different values.
    if (a.type != b.type || !a.type->equal) return false;
    return a.type->equal(a.address, b.address);
}

// The list behind a parameter, or null when it has none. The local handle is gone on return, so
// the raw pointer lasts only while something else, such as the variable, still holds the list. Use
// it within the call that asked for it and don't store it.
GraphList* ListOf(const Param<ListRef>& list) {
    const ListRef shared = list.Get();
    return shared.get();
}

// Maps a component to the object it sits on and returns a scene object as it is. Any other kind of
// object gives null, and so does a null pointer, because dynamic_cast passes null through.
SceneObject* ObjectIn(const Object* object) {
    if (auto* component = dynamic_cast<const Component*>(object)) return component->sceneObject;
    return dynamic_cast<SceneObject*>(const_cast<Object*>(object));
}

}  // namespace

// Time ------------------------------------------------------------------------------------------------------------

/// Ends once so many graph seconds have passed since it started.
struct Wait : ActionTask {
    Param<float> seconds = 1;
    void OnUpdate() override {
        // The small margin keeps a sum of frame times that lands a hair short from costing one
        // more tick: with 1 second, the wait ends from 0.9999 on. The parameter is read again at
        // each update, so changing its variable moves the end of a running wait. Zero or less ends
        // at the first update.
        if (ElapsedTime() >= seconds - 1e-4f) EndAction(true);
    }
    std::string Label() const override { return "Wait " + Labels::Text(seconds) + " sec."; }
    FIELDS(Wait, ActionTask, seconds)
};

struct Log : ActionTask {
    Param<std::string> text;
    void OnExecute() override {
        // The logger is spelled out with its namespace because plain Log inside this struct names
        // the task itself.
        Morvaine::Log::Info("{}: {}", Describe(), text.Get());
        EndAction(true);
    }
    FIELDS(Log, ActionTask, text)
};

// Variables ---------------------------------------------------------------------------------------------------------

struct SetVariable : ActionTask {
    AnyParam variable, value;
    void OnExecute() override {
        // The place refers to storage of what value.Get() returned, so it is used within the same
        // statement. To keep it longer, hold the Value in a local first, as ListAdd does.
        variable.Set(value.Get().GetPlace());
        EndAction(true);
    }
    std::string Label() const override { return Labels::Text(variable) + " = " + Labels::Text(value); }
    FIELDS(SetVariable, ActionTask, variable, value)
};

// Follows SameValue: a and b must have the same type unless both are references, and two values
// that are both empty count as equal.
struct CheckVariable : ConditionTask {
    AnyParam a, b;
    bool OnCheck() override { return SameValue(a.Get().GetPlace(), b.Get().GetPlace()); }
    std::string Label() const override { return Labels::Text(a) + " == " + Labels::Text(b); }
    FIELDS(CheckVariable, ConditionTask, a, b)
};

struct CheckBool : ConditionTask {
    Param<bool> value;
    bool OnCheck() override { return value; }
    std::string Label() const override { return Labels::Text(value); }
    FIELDS(CheckBool, ConditionTask, value)
};

struct SetBool : ActionTask {
    Param<bool> variable;
    BooleanSetMode mode = BooleanSetMode::True;
    void OnExecute() override {
        // The present value is read before the write and matters only to Toggle: false becomes
        // true and true becomes false. The other two modes give the same result whatever was
        // there.
        variable = SetBoolean(variable, mode);
        EndAction(true);
    }
    std::string Label() const override {
        if (mode == BooleanSetMode::Toggle) return "Toggle " + Labels::Text(variable);
        return Labels::Text(variable) + (mode == BooleanSetMode::True ? " = true" : " = false");
    }
    FIELDS(SetBool, ActionTask, variable, mode)
};

struct CheckInt : ConditionTask {
    Param<int> a, b;
    CompareMethod comparison = CompareMethod::EqualTo;
    // Compare ignores its tolerance for ints, so EqualTo is exact here.
    bool OnCheck() override { return Compare(a.Get(), comparison, b.Get()); }
    std::string Label() const override { return Labels::Text(a) + Labels::Sign(comparison) + Labels::Text(b); }
    FIELDS(CheckInt, ConditionTask, a, comparison, b)
};

struct CheckFloat : ConditionTask {
    Param<float> a, b;
    CompareMethod comparison = CompareMethod::EqualTo;
    // Counts only for EqualTo. With 0.05, the values 1.04 and 1 are equal, yet GreaterThan also
    // holds for them, since the ordered comparisons use the plain numbers.
    float tolerance = 0.05f;
    bool OnCheck() override { return Compare(a.Get(), comparison, b.Get(), tolerance); }
    std::string Label() const override { return Labels::Text(a) + Labels::Sign(comparison) + Labels::Text(b); }
    FIELDS(CheckFloat, ConditionTask, a, comparison, b, tolerance)
};

struct SetInt : ActionTask {
    Param<int> variable, value;
    OperationMethod operation = OperationMethod::Set;
    void OnExecute() override {
        // Integer division by zero is undefined in C++, so that case writes the variable's own
        // value back and the action still succeeds. Other divisions drop the fraction towards
        // zero: 7 by 2 gives 3, and -7 by 2 gives -3.
        variable = operation == OperationMethod::Divide && value == 0 ? variable.Get()
                                                                      : Operate(variable.Get(), operation, value.Get());
        EndAction(true);
    }
    std::string Label() const override {
        return Labels::Text(variable) + Labels::Sign(operation) + Labels::Text(value);
    }
    FIELDS(SetInt, ActionTask, variable, operation, value)
};

struct SetFloat : ActionTask {
    Param<float> variable, value;
    OperationMethod operation = OperationMethod::Set;
    void OnExecute() override {
        // Unlike SetInt, a division keeps its fraction: 7 by 2 gives 3.5.
        variable = Operate(variable.Get(), operation, value.Get());
        EndAction(true);
    }
    std::string Label() const override {
        return Labels::Text(variable) + Labels::Sign(operation) + Labels::Text(value);
    }
    FIELDS(SetFloat, ActionTask, variable, operation, value)
};

/// A whole number from min up to, but not including, max.
struct RandomInt : ActionTask {
    Param<int> min = 0, max = 2, result;
    void OnExecute() override {
        // An empty or reversed range gives min and never reaches Random::Range: min 5 with max 5,
        // or with max 3, gives 5. The defaults 0 and 2 give 0 or 1.
        result = max <= min ? min.Get() : Random::Range(min.Get(), max.Get());
        EndAction(true);
    }
    FIELDS(RandomInt, ActionTask, min, max, result)
};

struct RandomFloat : ActionTask {
    Param<float> min = 0, max = 1, result;
    void OnExecute() override {
        result = Random::Range(min.Get(), max.Get());
        EndAction(true);
    }
    FIELDS(RandomFloat, ActionTask, min, max, result)
};

struct SplitVector : ActionTask {
    Param<Vector3> vector;
    Param<float> x, y, z;
    void OnExecute() override {
        // Reads the vector once, so that all three outputs come from the same reading, even if
        // writing one of them changes what the parameter would return next.
        const Vector3 v = vector;
        x = v.x;
        y = v.y;
        z = v.z;
        EndAction(true);
    }
    FIELDS(SplitVector, ActionTask, vector, x, y, z)
};

struct ComposeVector : ActionTask {
    Param<float> x, y, z;
    Param<Vector3> result;
    void OnExecute() override {
        result = Vector3(x, y, z);
        EndAction(true);
    }
    FIELDS(ComposeVector, ActionTask, x, y, z, result)
};

struct GetDistance : ActionTask {
    Param<Vector3> a, b;
    Param<float> result;
    void OnExecute() override {
        // The length of the difference, so the order of a and b doesn't matter: (0, 0, 0) and (3,
        // 4, 0) give 5.
        result = (a.Get() - b.Get()).Length();
        EndAction(true);
    }
    FIELDS(GetDistance, ActionTask, a, b, result)
};

struct CheckDistance : ConditionTask {
    Param<Vector3> a, b;
    Param<float> distance = 1;
    CompareMethod comparison = CompareMethod::LessOrEqualTo;
    // The fixed tolerance of 0.05 reaches only EqualTo. For points 1.03 apart and a distance of 1,
    // EqualTo is true, while the default LessOrEqualTo is false.
    bool OnCheck() override { return Compare((a.Get() - b.Get()).Length(), comparison, distance.Get(), 0.05f); }
    FIELDS(CheckDistance, ConditionTask, a, b, distance, comparison)
};

// Lists -------------------------------------------------------------------------------------------------------------

struct ListAdd : ActionTask {
    Param<ListRef> list;
    AnyParam item;
    bool unique = false;
    void OnExecute() override {
        GraphList* target = ListOf(list);
        if (!target) return EndAction(false);
        const Value value = item.Get();
        const bool present = std::ranges::any_of(
            target->items, [&](const Value& v) { return SameValue(v.GetPlace(), value.GetPlace()); });
        if (!unique || !present) {
            // A list with an element type gets a new entry of that type, into which the value is
            // then converted, so that its entries share one type. A list without one stores the
            // value with whatever type it came with. The reference `added` holds only until the
            // list grows again.
            Value& added = target->items.emplace_back(target->element ? Value(*target->element) : value);
            if (target->element) GraphTypes::Convert(value.GetPlace(), added.GetPlace());
        }
        EndAction(true);
    }
    FIELDS(ListAdd, ActionTask, list, item, unique)
};

struct ListRemove : ActionTask {
    Param<ListRef> list;
    AnyParam item;
    void OnExecute() override {
        GraphList* target = ListOf(list);
        if (!target) return EndAction(false);
        const Value value = item.Get();
        // Finds only the first match, so taking 2 from [2, 5, 2] leaves [5, 2]. The entries behind
        // it move down one index.
        const auto found = std::ranges::find_if(
            target->items, [&](const Value& v) { return SameValue(v.GetPlace(), value.GetPlace()); });
        // Erasing at end() is undefined, so the test is needed. Finding nothing still counts as
        // success; only a missing list fails.
        if (found != target->items.end()) target->items.erase(found);
        EndAction(true);
    }
    FIELDS(ListRemove, ActionTask, list, item)
};

struct ListClear : ActionTask {
    Param<ListRef> list;
    void OnExecute() override {
        // A missing list counts as already empty and succeeds, where ListAdd and ListRemove fail.
        // The list itself is emptied, not replaced, so every other holder of the same ListRef sees
        // it empty too.
        if (GraphList* target = ListOf(list)) target->items.clear();
        EndAction(true);
    }
    FIELDS(ListClear, ActionTask, list)
};

/// Fails for an index outside the list.
struct ListGet : ActionTask {
    Param<ListRef> list;
    Param<int> index;
    AnyParam result;
    void OnExecute() override {
        GraphList* target = ListOf(list);
        // The test for a list has to come first, as the size is read through it. A list of 3
        // accepts the indices 0 to 2, an empty one accepts none, and on failure the result isn't
        // written.
        if (!target || index < 0 || static_cast<size_t>(index.Get()) >= target->items.size()) return EndAction(false);
        result.Set(target->items[static_cast<size_t>(index.Get())].GetPlace());
        EndAction(true);
    }
    FIELDS(ListGet, ActionTask, list, index, result)
};

struct ListCount : ActionTask {
    Param<ListRef> list;
    Param<int> result;
    void OnExecute() override {
        GraphList* target = ListOf(list);
        // A missing list counts as 0, so this action has no failing case.
        result = target ? static_cast<int>(target->items.size()) : 0;
        EndAction(true);
    }
    FIELDS(ListCount, ActionTask, list, result)
};

struct ListContains : ConditionTask {
    Param<ListRef> list;
    AnyParam item;
    bool OnCheck() override {
        GraphList* target = ListOf(list);
        const Value value = item.Get();
        // A missing list contains nothing. Items match by SameValue, so an int is not found among
        // floats.
        return target && std::ranges::any_of(target->items,
                                             [&](const Value& v) { return SameValue(v.GetPlace(), value.GetPlace()); });
    }
    FIELDS(ListContains, ConditionTask, list, item)
};

// Objects -----------------------------------------------------------------------------------------------------------

struct GetSelf : ActionTask {
    Param<Ref<SceneObject>> result;
    void OnExecute() override {
        result = AgentObject();
        EndAction(true);
    }
    FIELDS(GetSelf, ActionTask, result)
};

/// A descendant by name or path; fails when there is none.
struct GetChild : ActionTask {
    Param<std::string> name;
    Param<Ref<SceneObject>> result;
    void OnExecute() override {
        // The search starts at the agent's own transform. On failure the result keeps its former
        // value.
        const Ref<Transform> child = AgentObject()->transform->Find(name.Get());
        if (!child) return EndAction(false);
        result = child->sceneObject;
        EndAction(true);
    }
    FIELDS(GetChild, ActionTask, name, result)
};

/// The component of the type argument on the agent object; fails when there is none.
struct GetComponent : ActionTask {
    AnyParam result;
    void OnExecute() override {
        const Type* type = TypeArgument();
        Object* found = nullptr;
        // The first component whose cast to the type succeeds wins; the loop runs on, but `!found`
        // skips the rest. A type without a cast function matches nothing, so the action then
        // fails.
        for (Component* component : AgentObject()->Components())
            if (!found && type->cast && type->cast(component)) found = component;
        if (!found) return EndAction(false);
        // Set takes a place rather than a pointer, so the component is wrapped first: a Value of
        // the type supplies the storage, and ReferTo's reference is written into it. The type
        // argument must therefore be one whose values are stored as an AnyRef.
        Value value(*type);
        *static_cast<AnyRef*>(value.GetPlace().address) = type->ReferTo(found);
        result.Set(value.GetPlace());
        EndAction(true);
    }
    FIELDS(GetComponent, ActionTask, result)
};

/// The first object of that name or path in any loaded scene, as a room finds the gameplay's screens; fails when
/// there is none.
struct FindObject : ActionTask {
    Param<std::string> path;
    Param<Ref<SceneObject>> result;
    void OnExecute() override {
        // Inactive objects are searched as well, so a hidden one can be found.
        const Ref<SceneObject> found = Scenes::FindObject(path.Get(), Inactive::Include);
        if (!found) return EndAction(false);
        result = found;
        EndAction(true);
    }
    FIELDS(FindObject, ActionTask, path, result)
};

struct DestroyObject : ActionTask {
    Param<Ref<SceneObject>> target;
    Param<float> delay = 0;
    void OnExecute() override {
        // The agent stands in only when the target is neither defined nor filled. A defined target
        // that is empty at the moment gives null, which keeps the agent from being destroyed in
        // its place.
        SceneObject* object = target.IsDefined() || target.Get() ? target.Get().Get() : AgentObject();
        // The action ends first because the object may be the agent whose graph is running this
        // task. Nothing here touches the task once Destroy has been called.
        EndAction(true);
        if (delay > 0) {
            Destroy(object, delay);
        } else {
            Destroy(object);
        }
    }
    FIELDS(DestroyObject, ActionTask, target, delay)
};

struct SetActive : ActionTask {
    Param<Ref<SceneObject>> target;
    Param<bool> active;
    void OnExecute() override {
        // Any empty target means the agent, even a defined one, unlike in DestroyObject.
        SceneObject* object = target.Get() ? target.Get().Get() : AgentObject();
        // Ended before the switch, since deactivating the agent may interrupt the graph that runs
        // this very task.
        EndAction(true);
        if (object) object->SetActive(active);
    }
    FIELDS(SetActive, ActionTask, target, active)
};

// Events ------------------------------------------------------------------------------------------------------------

/// Sends a custom event to the graphs of the agent object, of another object, or of every object in a list.
struct SendEvent : ActionTask {
    Param<std::string> eventName;
    Param<Ref<SceneObject>> target;
    Param<ListRef> targets;
    AnyParam value;

    // Accepts a scene object or a component, which stands for its object. A receiver without a
    // router is passed over silently, and so is null.
    void Deliver(Object* object, const EventValue& event) {
        if (SceneObject* receiver = ObjectIn(object))
            if (EventRouter* router = EventRouter::Find(*receiver)) router->Send(eventName, event);
    }
    void OnExecute() override {
        EventValue event;
        // Only the typed form fills the event, with the type, the value and the agent object.
        // Without a type argument the event stays as constructed and `value` is ignored.
        if (TypeArgument()) event = {TypeArgument(), value.Get(), AgentObject()};
        // A list takes precedence over `target`. If it exists but is empty, nobody receives the
        // event; there is no fallback to the agent.
        if (GraphList* list = targets.Get().get()) {
            // Works on a copy, because a graph that hears the event may add to or remove from this
            // same list, which would invalidate the iteration.
            const auto items = list->items;
            for (const Value& item : items) Deliver(GraphTypes::ObjectOf(item.GetPlace()), event);
        } else {
            Deliver(target.Get() ? target.Get().Get() : AgentObject(), event);
        }
        EndAction(true);
    }
    FIELDS(SendEvent, ActionTask, eventName, target, targets, value)
};

/// Ends when its object's router hears the event; with a type argument, only a value sent as exactly that type.
struct WaitEvent : ActionTask {
    Param<std::string> eventName;
    AnyParam received;
    void OnExecute() override {
        // The handler captures this task, which is also the key of the subscription. OnStop must
        // remove it under the same key, or the router would go on calling a task that has stopped.
        Router().onCustomEvent.Subscribe(this, [this](const std::string& name, const EventValue& event) {
            // An event may still arrive between the end of the action and its unsubscribing; the
            // running test ignores it. The name is read at each event, so a changed variable
            // applies at once.
            if (!IsRunning() || !SameEventName(name, eventName.Get())) return;
            if (TypeArgument() && event.declared != TypeArgument()) return;
            // Written before EndAction, so that whatever runs next already finds the value.
            if (TypeArgument()) received.Set(event.value.GetPlace());
            EndAction(true);
        });
    }
    void OnStop() override {
        // Looks up both object and router again and skips the work if either is gone, as can
        // happen while an object is being torn down.
        if (SceneObject* object = AgentObject())
            if (EventRouter* router = EventRouter::Find(*object)) router->onCustomEvent.UnsubscribeAll(this);
    }
    FIELDS(WaitEvent, ActionTask, eventName, received)
};

// Contacts ----------------------------------------------------------------------------------------------------------

enum class ContactMode { Enter, Stay, Exit };

/// True once something has touched the agent's triggers in the chosen way since the last check; `layers` filters.
struct CheckTrigger : ConditionTask {
    ContactMode mode = ContactMode::Enter;
    LayerMask layers = LayerMask::Everything();
    Param<Ref<SceneObject>> other;
    // Remembers a contact between two checks, because events arrive at their own time and OnCheck
    // is asked later.
    bool heard = false;
    Ref<SceneObject> last;

    // The layer filter comes first, so a contact it rejects changes neither field. Of several
    // accepted contacts before a check, the latest one stays in `last`.
    void Hear(Collider& collider) {
        if (!layers.Contains(collider.sceneObject->GetLayer())) return;
        heard = true;
        last = collider.sceneObject;
    }
    void OnEnable() override {
        EventRouter& router = Router();
        // Must be a reference: subscribing to a copy of the event would never hear the router.
        auto& event = mode == ContactMode::Enter  ? router.onTriggerEnter
                      : mode == ContactMode::Stay ? router.onTriggerStay
                                                  : router.onTriggerExit;
        event.Subscribe(this, &CheckTrigger::Hear);
    }
    void OnDisable() override {
        if (SceneObject* object = AgentObject())
            if (EventRouter* router = EventRouter::Find(*object)) {
                // Leaves all three events rather than the one chosen by `mode`, so it works even
                // if the mode has changed since OnEnable.
                router->onTriggerEnter.UnsubscribeAll(this);
                router->onTriggerStay.UnsubscribeAll(this);
                router->onTriggerExit.UnsubscribeAll(this);
            }
        // A contact heard but not yet checked is dropped, so it can't make the condition true when
        // it is enabled again.
        heard = false;
    }
    bool OnCheck() override {
        // Reads and clears the flag in one step, so each contact is reported once. If A and then B
        // enter, the next check is true with B in `other`, and the one after is false until
        // something new touches.
        if (!std::exchange(heard, false)) return false;
        other = last;
        return true;
    }
    // `heard` and `last` are left out, being progress of the running condition rather than
    // parameters.
    FIELDS(CheckTrigger, ConditionTask, mode, layers, other)
};

// Animators ---------------------------------------------------------------------------------------------------------

struct SetAnimatorParameter : ActionOn<Animator> {
    Param<std::string> parameter;
    Param<float> value = 1;
    // Chooses between the two calls; when set, `value` is unused.
    bool trigger = false;
    void OnExecute() override {
        if (trigger) {
            agent->SetTrigger(parameter.Get());
        } else {
            agent->SetFloat(parameter.Get(), value);
        }
        EndAction(true);
    }
    FIELDS(SetAnimatorParameter, ActionOn<Animator>, parameter, value, trigger)
};

struct SetAnimatorSpeed : ActionOn<Animator> {
    Param<float> speed = 1;
    void OnExecute() override {
        // Nothing here restores the former speed, so the new one remains after the action has
        // ended.
        agent->speed = speed;
        EndAction(true);
    }
    FIELDS(SetAnimatorSpeed, ActionOn<Animator>, speed)
};

/// Plays a state; with `wait`, runs until the animator has left it or it has played once.
struct PlayAnimation : ActionOn<Animator> {
    Param<std::string> state;
    bool wait = false;
    void OnExecute() override {
        agent->Play(state.Get());
        // With `wait` the action stays open, and OnUpdate decides when it ends.
        if (!wait) EndAction(true);
    }
    void OnUpdate() override {
        // Passes over an update at time zero, when the animator may still report the state from
        // before Play. The name test would then take that for having left the state and end the
        // wait at once.
        if (ElapsedTime() > 0 &&
            (!agent->CurrentState().IsName(state.Get()) || agent->CurrentState().normalizedTime >= 1))
            EndAction(true);
    }
    FIELDS(PlayAnimation, ActionOn<Animator>, state, wait)
};

// Reflection --------------------------------------------------------------------------------------------------------

/// Reads a listed field of an object or component ("speed", "color.a") into a variable.
struct GetField : ActionTask {
    Param<Ref<Object>> target;
    Param<std::string> field;
    AnyParam result;
    void OnExecute() override {
        // An empty target means the agent object, as in SetField and CallMethod. To reach a
        // component's field, the target must be that component, since this task doesn't search the
        // object's components.
        Object* object = target.Get() ? target.Get().AsObject() : AgentObject();
        const Place place = object ? PlaceOf(*object).Field(field.Get()) : Place{};
        if (!place) return EndAction(false);
        result.Set(place);
        EndAction(true);
    }
    FIELDS(GetField, ActionTask, target, field, result)
};

struct SetField : ActionTask {
    Param<Ref<Object>> target;
    Param<std::string> field;
    AnyParam value;
    void OnExecute() override {
        Object* object = target.Get() ? target.Get().AsObject() : AgentObject();
        const Place place = object ? PlaceOf(*object).Field(field.Get()) : Place{};
        // Convert writes straight into the field, turning the value into the field's type. A
        // missing field, or a value that can't be converted, fails before the object is notified.
        if (!place || !GraphTypes::Convert(value.Get().GetPlace(), place)) return EndAction(false);
        // Must follow the write, so that the object sees the new value when it reacts.
        object->OnFieldWritten(place.address);
        EndAction(true);
    }
    FIELDS(SetField, ActionTask, target, field, value)
};

/// Calls a registered method without an argument, or with the value of the type argument.
struct CallMethod : ActionTask {
    Param<Ref<Object>> target;
    Param<std::string> method;
    AnyParam argument;
    void OnExecute() override {
        Object* object = target.Get() ? target.Get().AsObject() : AgentObject();
        const Method* found = nullptr;
        // The object the method will be called on; it changes when a component supplies the
        // method.
        Object* owner = object;
        if (object) found = PlaceOf(*object).type->FindMethod(method.Get());
        // The target's own methods come first. Only a scene object is searched further, through
        // its components in order, and the first with the method wins. If the target is a
        // component, its neighbours aren't tried.
        if (auto* sceneObject = dynamic_cast<SceneObject*>(object); sceneObject && !found) {
            for (Component* component : sceneObject->Components()) {
                if (!found && (found = PlaceOf(*component).type->FindMethod(method.Get()))) owner = component;
            }
        }
        if (!found) return EndAction(false);
        // Held in a local because the call below receives a pointer into it.
        const Value given = argument.Get();
        // Converts only when the types differ, for instance an int given to a method that takes a
        // float. If that fails, the method isn't called.
        if (found->parameter && given.GetType() != found->parameter) {
            Value converted(*found->parameter);
            if (!GraphTypes::Convert(given.GetPlace(), converted.GetPlace())) return EndAction(false);
            found->call(*owner, converted.GetPlace().address);
        } else {
            // A method without a parameter gets null, and any argument given is ignored.
            found->call(*owner, found->parameter ? given.GetPlace().address : nullptr);
        }
        EndAction(true);
    }
    FIELDS(CallMethod, ActionTask, target, method, argument)
};

/// Lets an animation's `call` reach the graphs of its object: "call": ["RaiseGraphEvent", "Bite"].
class AnimationEvents : public Component {
public:
    // Goes to the router of the component's own object, with just the name and no value.
    void RaiseGraphEvent(std::string name) { EventRouter::Of(*sceneObject).Send(name); }
    FIELDS(AnimationEvents, Component)
};

}  // namespace Morvaine::Graphs::Stock

namespace Morvaine::Graphs::Stock {
REGISTER_TASK(Wait);
REGISTER_TASK(Log);
// Generic tasks are registered under a name ending in <T>; the task reads the type given there
// through TypeArgument().
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.SetVariable<T>", SetVariable);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.CheckVariable<T>", CheckVariable);
REGISTER_TASK(CheckBool);
REGISTER_TASK(SetBool);
REGISTER_TASK(CheckInt);
REGISTER_TASK(CheckFloat);
REGISTER_TASK(SetInt);
REGISTER_TASK(SetFloat);
REGISTER_TASK(RandomInt);
REGISTER_TASK(RandomFloat);
REGISTER_TASK(SplitVector);
REGISTER_TASK(ComposeVector);
REGISTER_TASK(GetDistance);
REGISTER_TASK(CheckDistance);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.ListAdd<T>", ListAdd);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.ListRemove<T>", ListRemove);
REGISTER_TASK(ListClear);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.ListGet<T>", ListGet);
REGISTER_TASK(ListCount);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.ListContains<T>", ListContains);
REGISTER_TASK(GetSelf);
REGISTER_TASK(GetChild);
// Has no plain form, because OnExecute uses its type argument without testing for null.
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.GetComponent<T>", GetComponent);
REGISTER_TASK(FindObject);
REGISTER_TASK(DestroyObject);
REGISTER_TASK(SetActive);
// Registered twice, plain and generic, for one struct: a null TypeArgument() tells it that it was
// made by the plain name. WaitEvent does the same.
REGISTER_TASK(SendEvent);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.SendEvent<T>", SendEvent);
REGISTER_TASK(WaitEvent);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.WaitEvent<T>", WaitEvent);
REGISTER_TASK(CheckTrigger);
REGISTER_TASK(SetAnimatorParameter);
REGISTER_TASK(SetAnimatorSpeed);
REGISTER_TASK(PlayAnimation);
REGISTER_TASK(GetField);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.GetField<T>", GetField);
REGISTER_TASK(SetField);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.SetField<T>", SetField);
REGISTER_TASK(CallMethod);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Stock.CallMethod<T>", CallMethod);
// Lists the method as well, so that it can be called by its name.
REGISTER(AnimationEvents, &AnimationEvents::RaiseGraphEvent);
}  // namespace Morvaine::Graphs::Stock
