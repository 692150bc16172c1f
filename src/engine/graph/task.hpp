#pragma once

#include "engine/base/errors.hpp"
#include "engine/base/routine.hpp"
#include "engine/graph/variables.hpp"

/// In a .cpp: lets graphs name a task by its full C++ name, "Morvaine.Graphs.Utils.WaitUntilEvent".
#define REGISTER_TASK(Class, ...) REGISTER_AS(::Morvaine::FullTypeName(typeid(Class)), Class __VA_OPT__(, ) __VA_ARGS__)
/// A task over a type argument, which graphs name as "Ns.Name<int>": registered as `name`, ending in "<T>".
#define REGISTER_GENERIC_TASK(name, Class) REGISTER_AS(name, Class)

namespace Morvaine::inline Engine {

class Component;
class EventRouter;
class GraphInstance;
class SceneObject;

namespace GraphLoading {
/// What the task being read binds its parameters to.
struct Context {
    std::map<std::string, Variable*, std::less<>>* scope = nullptr;
    const Type* typeArgument = nullptr;
    bool validating = false;
};
Context*& Current();
/// Finds `$name` in the scope; fails at the reader's place when it is unknown or of a type that cannot convert.
Variable* Bind(const Reader& reader, const Type& wanted);
}  // namespace GraphLoading

/// What every parameter shares: whether it is bound, unset or literal.
class ParamBase {
public:
    bool IsDefined() const { return variable != nullptr; }
    bool IsUnset() const { return unset; }
    /// The name of the variable, or empty.
    const std::string& VariableName() const;

protected:
    /// Reads null as unset and "$name" as bound; false when it is a literal for the caller to read.
    bool ReadBinding(const Reader& reader, const Type& wanted);

    Variable* variable = nullptr;
    bool unset = false;
};

/// A task's parameter: a literal T, a bound variable, or unset (reads as zero and ignores writes).
template <class T>
class Param : public ParamBase {
public:
    Param() = default;
    Param(T value) : literal(std::move(value)) {}

    T Get() const {
        if (unset) return T{};
        if (!variable) return literal;
        const Place place = variable->Get();
        if (!place) return T{};
        if (place.type == &TypeOf<T>()) return *static_cast<const T*>(place.address);
        T converted{};
        GraphTypes::Convert(place, PlaceOfValue(converted));
        return converted;
    }
    operator T() const { return Get(); }
    T operator*() const { return Get(); }
    /// Into the variable when bound, else into the literal, which then sticks.
    void Set(const T& value) {
        if (unset) return;
        if (!variable) {
            literal = value;
            return;
        }
        const Place place = variable->Get();
        if (!place) return;
        if (place.type == &TypeOf<T>()) {
            *static_cast<T*>(place.address) = value;
        } else if (!GraphTypes::Convert(PlaceOfValue(const_cast<T&>(value)), place)) {
            throw InvalidCastError("Cannot write " + GraphTypes::Name(&TypeOf<T>()) + " into $" + variable->name);
        }
        if (variable->boundObject) variable->boundObject->OnFieldWritten(place.address);
    }
    Param& operator=(const T& value) {
        Set(value);
        return *this;
    }
    /// Unset, or holding nothing.
    bool IsNullOrUnset() const {
        if constexpr (requires(const T& v) { v.IsSet(); }) {
            return unset || !Get().IsSet() || !Get().AsObject();
        } else if constexpr (requires(const T& v) { v == nullptr; }) {
            return unset || Get() == nullptr;
        } else {
            return unset;
        }
    }

    void Read(const Reader& reader) {
        if (!ReadBinding(reader, TypeOf<T>())) GraphTypes::Read(PlaceOfValue(literal), reader, Validating());
    }

private:
    static bool Validating() { return GraphLoading::Current() && GraphLoading::Current()->validating; }

    T literal{};
};

/// A parameter of the task's type argument.
class AnyParam : public ParamBase {
public:
    /// Its value as it stands; an empty Value when unset.
    Value Get() const;
    /// Its value in place, to read or change; empty when unset.
    Place GetPlace() const;
    void Set(Place value);
    const Type* GetType() const { return type; }

    void Read(const Reader& reader);

private:
    const Type* type = nullptr;
    Value literal;
};

/// An action or a condition of a graph. One object serves its place in the graph for the graph's whole life.
class Task : public Object {
public:
    /// Once for each agent object. Returns a message when the task cannot run there.
    virtual std::string OnInit() { return {}; }

    /// The object that the task acts on: its graph owner's, or the one its place names.
    SceneObject* AgentObject() const;
    /// The component of this kind on the agent object (class, base or interface); null when it has none.
    template <class T>
    T* Agent() const {
        return FindOnAgent<T>();
    }
    /// The event router of the agent object, added the first time it is asked for.
    EventRouter& Router() const;
    GraphInstance& Graph() const { return *graph; }
    /// The T of a generic task.
    const Type* TypeArgument() const { return typeArgument; }
    /// Runs the routine for this task; it goes on after the task ends, unless it is stopped.
    RoutineHandle StartRoutine(Routine routine);
    /// The text that names the task on its node and in the log; without one of its own, its display name.
    virtual std::string Label() const { return DisplayName(); }
    /// Its class's short name in words: "StopSound" shows "Stop Sound".
    virtual std::string DisplayName() const;
    /// "<b>Self</b>" on the graph's own agent object, else the text of what names the other object.
    std::string AgentText() const;
    /// Where it is in its graph, its label, and the object it acts on.
    std::string Describe() const override;

    // The framework's side.
    virtual bool IsCondition() const = 0;
    /// Finds the agent of the task's kind; false when it is missing.
    virtual bool FindAgent() { return true; }
    /// Finds the agent and runs OnInit when the agent object is new; false when the task cannot run.
    bool Prepare();
    void Attach(GraphInstance& owner, std::string where, const Type* argument);
    Ref<SceneObject> agentOverride;
    Variable* agentVariable = nullptr;
    bool switchedOff = false;

    FIELDS(Task, void)

protected:
    template <class T>
    T* FindOnAgent() const;

private:
    GraphInstance* graph = nullptr;
    const Type* typeArgument = nullptr;
    std::string place;
    ObjectId initialisedFor;
    bool initialised = false;
};

/// A task that runs from its start until it ends or is stopped.
class ActionTask : public Task {
public:
    virtual void OnExecute() {}
    /// In the step of the start if still running, then once a graph update.
    virtual void OnUpdate() {}
    /// Once per run: when it ends, or when the graph interrupts it.
    virtual void OnStop() {}

    /// Ends a running task and stops it at once. Does nothing when it is not running.
    void EndAction(bool success);
    bool IsRunning() const { return running; }
    /// Graph seconds since it started: 0 at its first update.
    float ElapsedTime() const;

    // The framework's side.
    bool IsCondition() const final { return false; }
    /// Starts it, and updates it once if it still runs. False when it could not start.
    bool Begin();
    void Update();
    /// Stops it without a result of its own.
    void Interrupt();
    /// The result of the run that has ended, once; empty while running or idle.
    std::optional<bool> TakeResult() { return std::exchange(result, std::nullopt); }

    FIELDS(ActionTask, Task)

private:
    double startTime = 0;
    bool running = false;
    std::optional<bool> result;
};

/// A task that answers true or false each time it is checked.
class ConditionTask : public Task {
public:
    virtual void OnEnable() {}
    virtual bool OnCheck() = 0;
    virtual void OnDisable() {}

    // The framework's side.
    bool IsCondition() const final { return true; }
    void Enable();
    void Disable();
    /// Its answer, inverted as the graph says; false when switched off or missing its agent.
    bool Check();
    bool inverted = false;

    FIELDS(ConditionTask, Task)

private:
    bool enabled = false;
};

namespace Detail {
/// Which object a task last searched for its agent, and how its components stood: a condition is checked in every
/// step, and its agent stays the same until the object or its components change.
struct AgentSearch {
    SceneObject* object = nullptr;
    ObjectId id;
    std::uint32_t componentsVersion = 0;

    bool StillHolds(SceneObject* now) const;
    void Remember(SceneObject* now);
    /// The agent known, while it still holds; else what `find` finds now.
    template <class T, class Find>
    T* Keep(T* known, SceneObject* now, Find find) {
        if (StillHolds(now)) return known;
        T* found = find();
        Remember(now);
        return found;
    }
};
}  // namespace Detail

/// An action whose agent is a component of this kind: `agent` is set while it runs.
template <class T>
class ActionOn : public ActionTask {
public:
    bool FindAgent() override {
        agent = search.Keep(agent, AgentObject(), [this] { return FindOnAgent<T>(); });
        return agent != nullptr;
    }
    FIELDS(ActionOn, ActionTask)

protected:
    T* agent = nullptr;

private:
    Detail::AgentSearch search;
};

template <class T>
class ConditionOn : public ConditionTask {
public:
    bool FindAgent() override {
        agent = search.Keep(agent, AgentObject(), [this] { return FindOnAgent<T>(); });
        return agent != nullptr;
    }
    FIELDS(ConditionOn, ConditionTask)

protected:
    T* agent = nullptr;

private:
    Detail::AgentSearch search;
};

namespace Detail {
Component* FindComponentOn(SceneObject* object, bool (*accept)(Component&));
}

template <class T>
T* Task::FindOnAgent() const {
    Component* found =
        Detail::FindComponentOn(AgentObject(), [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
    return found ? dynamic_cast<T*>(found) : nullptr;
}

}  // namespace Morvaine::inline Engine
