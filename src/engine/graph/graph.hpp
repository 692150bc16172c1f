#pragma once

#include "engine/content/asset.hpp"
#include "engine/content/json.hpp"
#include "engine/graph/event_router.hpp"
#include "engine/graph/task.hpp"

namespace Morvaine::inline Engine {

struct GraphNode;

/// A behaviour tree or a state machine, as content writes it. Each owner runs its own copy of its tasks.
class Graph : public Asset {
public:
    /// The file's own JSON, "extends" worked in.
    Json source;
    std::string file;

    void Read(const Reader& reader);
    /// Builds it once with no owner, so that a faulty graph fails as it loads.
    void OnValidate() override;

    FIELDS(Graph, Asset)
};

/// One owner's running copy of a graph: its blackboard, its tasks and its clock.
class GraphInstance {
public:
    /// Builds the graph for `owner`; "#Name" in the graph is looked for from the owner's object. Throws ContentError.
    GraphInstance(const Graph& graph, Component* owner, bool validating = false);
    ~GraphInstance();

    void Start();
    /// One update, a fixed step long.
    void Tick();
    /// Interrupts whatever runs and disables the conditions. Safe from inside a task.
    void Stop();
    bool IsRunning() const { return running; }
    /// True once Stop has been asked for during the present tick: the nodes unwind.
    bool Halted() const { return halted; }

    /// Seconds of graph time since the start.
    double Time() const { return time; }
    Blackboard& Variables() { return blackboard; }
    Component* Owner() const { return owner; }
    SceneObject* AgentObject() const;
    const Graph& Source() const { return graph; }
    /// Every task of this copy, in the order that the file gives them.
    const std::vector<std::unique_ptr<Task>>& Tasks() const { return tasks; }

    /// What the log calls a place in it.
    std::string Where(const std::string& place) const;
    /// One owner's initial values, read as content seen from `from`.
    void ApplyOverrides(const Json& values, SceneObject* from);

private:
    friend struct GraphBuilder;
    const Graph& graph;
    Ref<Component> owner;
    Blackboard blackboard;
    std::vector<std::unique_ptr<Task>> tasks;
    std::unique_ptr<GraphNode> root;
    /// What listens while the graph runs, gathered once, so that starting and stopping allocate nothing.
    std::vector<ConditionTask*> conditions;
    double time = 0;
    bool running = false, halted = false, ticking = false, repeat = false, gathered = false;
};

/// Initial values that one owner gives a shared graph's variables, kept as content so that names resolve in the copy.
struct VariableOverrides {
    Json values;

    void Read(const Reader& reader);
    void CopyFrom(const VariableOverrides& other, const Remap&) { values = other.values; }
};

/// Runs a graph on its object in the fixed step. It starts with the component, stops its tasks as the object is
/// disabled (while the tree can still be read) and starts afresh when enabled again.
class GraphOwner : public Component {
public:
    Ref<Graph> graph;
    VariableOverrides variables;

    bool IsRunning() const { return instance && instance->IsRunning(); }
    /// Null before the owner is created, or without a graph.
    GraphInstance* Instance() const { return instance.get(); }
    /// A variable of the running graph, or null.
    Variable* GetVariable(std::string_view name) const;
    template <class T>
    void SetVariable(std::string_view name, const T& value) {
        if (Variable* variable = GetVariable(name))
            GraphTypes::Convert(PlaceOfValue(const_cast<T&>(value)), variable->Get());
    }
    /// A custom event to the router of the graph's agent object; ignored without a graph or a router.
    void SendEvent(const std::string& name, const EventValue& value = {});
    /// Builds and starts the graph again, as for a pooled object.
    void Restart();

    FIELDS(GraphOwner, Component, graph, variables)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void FixedUpdate() override;
    void Build();

    std::unique_ptr<GraphInstance> instance;
    std::vector<std::unique_ptr<GraphInstance>> retired;  // replaced during a tick, so kept to its end
    bool started = false;
};

}  // namespace Morvaine::inline Engine
