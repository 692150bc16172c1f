/*
 * Builds a graph's tree of nodes from its JSON and runs it. GraphNodes::Build starts from states
 * or a root; BuildNode picks a node by the one key that names its kind, builds the children
 * through itself, and takes an unknown kind as the name of a task. In a tick a parent ticks its
 * children and acts on Running, Success or Failure, while progress between ticks stays in the
 * nodes' own fields. Reset drops progress and interrupts actions under way. Nodes hold plain
 * pointers to tasks and variables, which must outlive them.
 */
#include <algorithm>

#include "engine/graph/nodes.hpp"

#include "engine/base/strings.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/content/references.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::inline Engine {
namespace {

using Node = std::unique_ptr<GraphNode>;
using enum NodeStatus;

void CollectAll(const std::vector<Node>& nodes, std::vector<ConditionTask*>& found) {
    for (const Node& node : nodes) node->CollectConditions(found);
}

struct ActionNode : GraphNode {
    ActionTask* task;
    explicit ActionNode(ActionTask& task) : task(&task) {}

    NodeStatus Tick(GraphInstance&) override {
        // A task that is switched off counts as done, so a sequence passes over it, while a
        // selector, which stops at a success, ends there.
        if (task->switchedOff) return Success;
        if (!task->IsRunning()) {
            // A result that waits while the task is not running comes from a run that ended
            // between ticks. It is handed over now, and the task begins again at a later tick at
            // the earliest.
            if (const auto ended = task->TakeResult()) return *ended ? Success : Failure;
            if (!task->Begin()) return Failure;
        } else {
            task->Update();
        }
        if (task->IsRunning()) return Running;
        const auto ended = task->TakeResult();
        // Begin and Update may end the task at once, so its result is taken in the same tick. An
        // ended task without a result counts as a failure.
        return ended.value_or(false) ? Success : Failure;
    }
    void Reset() override { task->Interrupt(); }
};

struct ConditionNode : GraphNode {
    ConditionTask* task;
    explicit ConditionNode(ConditionTask& task) : task(&task) {}

    NodeStatus Tick(GraphInstance&) override { return task->Check() ? Success : Failure; }
    void CollectConditions(std::vector<ConditionTask*>& found) override { found.push_back(task); }
};

/// A sequence goes on while its children succeed; a selector while they fail. A dynamic one checks the children
/// before the running one again at every tick, and leaves the running one when their answer changes.
struct Composite : GraphNode {
    std::vector<Node> children;
    NodeStatus goOn = Success;  // what lets it move to the next child
    bool dynamic = false;
    size_t current = 0;

    NodeStatus Tick(GraphInstance& graph) override {
        // A plain composite resumes at the running child. A dynamic one starts from the first, so
        // even an action before the running child is ticked again.
        for (size_t i = dynamic ? 0 : current; i < children.size(); ++i) {
            const NodeStatus status = children[i]->Tick(graph);
            // Once the graph is halted the child's status means nothing and no sibling may start,
            // so the nodes return at once. The same test follows a child's tick in the other nodes
            // that would go on to more work.
            if (graph.Halted()) return Failure;
            // In a dynamic selector with current at 2, child 0 turning to Success or Running lands
            // here: child 2 is reset first, and then the lines below act on child 0.
            if (dynamic && i < current && status != goOn) {
                children[current]->Reset();
                current = i;
            }
            if (status == Running) {
                current = i;
                return Running;
            }
            if (status != goOn) {
                Reset();
                return status;
            }
        }
        // Reached when no child stopped the walk, which includes an empty list: an empty sequence
        // succeeds and an empty selector fails.
        Reset();
        return goOn;
    }
    void Reset() override {
        for (Node& child : children) child->Reset();
        current = 0;
    }
    void CollectConditions(std::vector<ConditionTask*>& found) override { CollectAll(children, found); }
};

// BuildNode turns a name's position in its own list straight into one of these, so the two orders
// must stay the same.
enum class Policy { All, FirstSuccess, FirstFailure, FirstFinish };

struct Parallel : GraphNode {
    std::vector<Node> children;
    // How each child ended, empty while it has not. An ended child is not ticked again until Reset
    // clears this.
    std::vector<std::optional<NodeStatus>> finished;
    Policy policy = Policy::All;

    NodeStatus Tick(GraphInstance& graph) override {
        finished.resize(children.size());
        bool anyRunning = false, anyFailed = false;
        for (size_t i = 0; i < children.size(); ++i) {
            if (!finished[i]) {
                const NodeStatus status = children[i]->Tick(graph);
                if (graph.Halted()) return Failure;
                if (status != Running) finished[i] = status;
            }
            if (!finished[i]) {
                anyRunning = true;
                continue;
            }
            const NodeStatus status = *finished[i];
            // All stops at the first failure just as FirstFailure does. When a child decides the
            // outcome, those after it are not ticked in this tick, and Reset interrupts the ones
            // still running.
            const bool ends = policy == Policy::FirstFinish || (policy == Policy::FirstSuccess && status == Success) ||
                              ((policy == Policy::FirstFailure || policy == Policy::All) && status == Failure);
            if (ends) {
                Reset();
                return status;
            }
            anyFailed = anyFailed || status == Failure;
        }
        if (anyRunning) return Running;
        Reset();
        // All children have ended and none decided the outcome. Under FirstSuccess that means none
        // succeeded, hence Failure; under All and FirstFailure none failed, hence Success.
        // FirstFinish gets here only without children, and succeeds.
        return policy == Policy::FirstSuccess || anyFailed ? Failure : Success;
    }
    void Reset() override {
        for (Node& child : children) child->Reset();
        finished.assign(children.size(), std::nullopt);
    }
    void CollectConditions(std::vector<ConditionTask*>& found) override { CollectAll(children, found); }
};

/// A decorator over one child.
struct Decorator : GraphNode {
    // Must be set before the node is used: Reset and the ticks of the derived nodes do not test it
    // for null.
    Node child;
    void Reset() override { child->Reset(); }
    void CollectConditions(std::vector<ConditionTask*>& found) override { child->CollectConditions(found); }
};

struct Invert : Decorator {
    NodeStatus Tick(GraphInstance& graph) override {
        const NodeStatus status = child->Tick(graph);
        return status == Running ? Running : status == Success ? Failure : Success;
    }
};

struct ForceSuccess : Decorator {
    NodeStatus Tick(GraphInstance& graph) override { return child->Tick(graph) == Running ? Running : Success; }
};

/// Runs its child again and again: a number of times, forever, or until it gives the awaited result. A child that
/// ends at once repeats at the next tick, never in a loop within one.
struct Repeat : Decorator {
    int times = -1;  // forever
    std::optional<NodeStatus> until;
    int done = 0;

    NodeStatus Tick(GraphInstance& graph) override {
        const NodeStatus status = child->Tick(graph);
        if (graph.Halted() || status == Running) return status == Running ? Running : Failure;
        if (until && status == *until) {
            // Meeting the awaited result is a Success even when that result is Failure, so
            // "untilFailure" succeeds once its child fails.
            done = 0;
            return Success;
        }
        // With times at 3, the first two ends bring done to 1 and 2 and give Running; the third
        // returns the child's own last status. A negative count skips this test.
        if (times >= 0 && ++done >= times) {
            done = 0;
            return status;
        }
        return Running;
    }
    void Reset() override {
        child->Reset();
        done = 0;
    }
};

/// Guards its child with a condition checked before it starts.
struct If : Decorator {
    Node condition;
    // True while the child is under way, so that the condition is not asked again until the child
    // ends or the node is reset.
    bool started = false;

    NodeStatus Tick(GraphInstance& graph) override {
        if (!started) {
            if (condition->Tick(graph) != Success) return Failure;
            started = true;
        }
        const NodeStatus status = child->Tick(graph);
        if (status != Running) started = false;
        return status;
    }
    void Reset() override {
        child->Reset();
        condition->Reset();
        started = false;
    }
    void CollectConditions(std::vector<ConditionTask*>& found) override {
        condition->CollectConditions(found);
        child->CollectConditions(found);
    }
};

/// Fails its child the moment the condition holds.
struct Interrupt : If {
    // The condition is asked first in every tick, so one that already holds keeps the child from
    // starting at all. The condition member, Reset and the gathering of conditions come from If.
    NodeStatus Tick(GraphInstance& graph) override {
        if (condition->Tick(graph) == Success) {
            child->Reset();
            return Failure;
        }
        return child->Tick(graph);
    }
};

struct WaitUntil : GraphNode {
    Node condition;
    // A Failure of the condition means waiting here, so this node never fails.
    NodeStatus Tick(GraphInstance& graph) override { return condition->Tick(graph) == Success ? Success : Running; }
    void CollectConditions(std::vector<ConditionTask*>& found) override { condition->CollectConditions(found); }
};

struct Timeout : Decorator {
    Param<float> seconds;
    // Graph time of the child's first tick; empty while no child is under way, so that each start
    // gets the full time.
    std::optional<double> since;

    NodeStatus Tick(GraphInstance& graph) override {
        if (!since) since = graph.Time();
        // Tested before the child is ticked: with a limit of 2, a child begun at time 5 is reset
        // at time 7 without another tick. The limit is read anew each time, so a bound variable
        // can change it midway.
        if (graph.Time() - *since >= seconds.Get()) {
            Reset();
            return Failure;
        }
        const NodeStatus status = child->Tick(graph);
        if (status != Running) since.reset();
        return status;
    }
    void Reset() override {
        child->Reset();
        since.reset();
    }
};

struct Cooldown : Decorator {
    Param<float> seconds;
    // Graph time at which the child last ended. Reset leaves it alone, so a cooldown goes on
    // although a parent starts afresh.
    std::optional<double> endedAt;
    bool running = false;

    NodeStatus Tick(GraphInstance& graph) override {
        // Holds back a new start only, not a child under way. After an end at 10 with 3 seconds, a
        // tick at 12 fails and one at 13 starts the child.
        if (!running && endedAt && graph.Time() - *endedAt < seconds.Get()) return Failure;
        running = true;
        const NodeStatus status = child->Tick(graph);
        if (status != Running) {
            running = false;
            endedAt = graph.Time();
        }
        return status;
    }
    // An interruption from here starts no cooldown, since endedAt is written only in Tick.
    void Reset() override {
        child->Reset();
        running = false;
    }
};

/// Picks a case by an int or an enumeration when it starts; a value with no case fails.
struct Switch : GraphNode {
    Variable* variable = nullptr;
    int literal = 0;
    std::vector<std::pair<int, Node>> cases;
    // The case chosen at the start, not owned. While it is set the variable is not read, so a
    // change of value midway does not switch cases.
    GraphNode* running = nullptr;

    NodeStatus Tick(GraphInstance& graph) override {
        if (!running) {
            int value = literal;
            if (variable) {
                const Place place = variable->Get();
                if (!place) return Failure;
                // An enumeration is read as an int too. The cast relies on BuildNode, which turns
                // away variables of other types.
                value = *static_cast<const int*>(place.address);
            }
            const auto found = std::ranges::find(cases, value, &std::pair<int, Node>::first);
            if (found == cases.end()) return Failure;
            running = found->second.get();
        }
        const NodeStatus status = running->Tick(graph);
        if (status != Running) running = nullptr;
        return status;
    }
    void Reset() override {
        if (running) running->Reset();
        running = nullptr;
    }
    void CollectConditions(std::vector<ConditionTask*>& found) override {
        // The conditions of all the cases are gathered, since the choice is not known until the
        // node runs.
        for (auto& [value, node] : cases) node->CollectConditions(found);
    }
};

/// Runs its child once for each element of a list, with the element in a variable.
struct ForEach : Decorator {
    Variable* list = nullptr;
    Variable* item = nullptr;
    size_t index = 0;
    // Tells a child that goes on from one about to start. The element is written to item only once
    // for each run, so what the child puts there is not overwritten at the next tick.
    bool inChild = false;

    NodeStatus Tick(GraphInstance& graph) override {
        const Place place = list->Get();
        const ListRef items = place ? *static_cast<const ListRef*>(place.address) : nullptr;
        // Children that end at once let several elements pass in a single tick, unlike Repeat. A
        // list that is not set skips the loop and succeeds.
        while (items && index < items->items.size()) {
            if (!inChild) {
                GraphTypes::Convert(items->items[index].GetPlace(), item->Get());
                inChild = true;
            }
            const NodeStatus status = child->Tick(graph);
            if (graph.Halted()) return Failure;
            if (status == Running) return Running;
            // Success and Failure both lead to the next element; the child's result does not
            // affect the node's.
            inChild = false;
            ++index;
        }
        index = 0;
        return Success;
    }
    void Reset() override {
        child->Reset();
        index = 0;
        inChild = false;
    }
};

/// A sub-graph's nodes, built in place with their own variables.
struct Subgraph : Decorator {
    NodeStatus Tick(GraphInstance& graph) override { return child->Tick(graph); }
};

struct Transition {
    Node condition;
    size_t target = 0;
};

/// States with their trees, ordered transitions, a state to go to when a state's tree ends, transitions from any
/// state, and a tree that runs beside them all. A state's conditions listen while the state is active.
struct StateMachine : GraphNode {
    struct State {
        std::string name;
        Node body;
        std::vector<Transition> transitions;
        // Where to go once the tree has ended. Without it the state stays active, its tree at
        // rest, until a transition is taken.
        std::optional<size_t> then;
        bool finished = false;
        /// The conditions of its tree and its transitions, gathered on first entry; the tree never changes.
        std::vector<ConditionTask*> conditions;
        bool gathered = false;
    };
    std::vector<State> states;
    std::vector<Transition> anyState;
    Node concurrent;
    // Empty before the first tick and after a reset; Tick then enters state 0, the first that the
    // graph lists.
    std::optional<size_t> current;

    // The exchange returns the old flag, so only the first call gathers and later ones reuse the
    // list. Enter and Leave must come in pairs, or conditions would go on listening for a state
    // that is no longer active.
    static void Each(State& state, void (ConditionTask::*call)()) {
        if (!std::exchange(state.gathered, true)) {
            if (state.body) state.body->CollectConditions(state.conditions);
            for (Transition& transition : state.transitions) transition.condition->CollectConditions(state.conditions);
        }
        for (ConditionTask* condition : state.conditions) (condition->*call)();
    }
    // Expects that no state is active: callers have gone through Leave, or current was empty. The
    // conditions are enabled before the state's tree or transitions are ticked.
    void Enter(size_t index) {
        current = index;
        states[index].finished = false;
        Each(states[index], &ConditionTask::Enable);
    }
    // The tree and the transitions are reset while their conditions still listen, and only then
    // are these disabled. A second call finds current empty and does nothing.
    void Leave() {
        if (!current) return;
        State& state = states[*current];
        if (state.body) state.body->Reset();
        for (Transition& transition : state.transitions) transition.condition->Reset();
        Each(state, &ConditionTask::Disable);
        current.reset();
    }
    // The first transition whose condition succeeds is taken, so the order in the graph is the
    // priority. A transition to the active state leaves and enters it again, which starts its tree
    // afresh. True means moved or halted.
    bool Follow(GraphInstance& graph, std::vector<Transition>& transitions) {
        for (Transition& transition : transitions) {
            if (transition.condition->Tick(graph) != Success) continue;
            // Checking the condition may itself have halted the graph. No state may be entered
            // then, and returning true keeps Tick from trying the next list.
            if (graph.Halted()) return true;
            Leave();
            Enter(transition.target);
            return true;
        }
        return false;
    }

    // In one tick the concurrent tree comes first, then the transitions from any state, then the
    // state's own if none of those was taken, and last the tree of the state now active. A state
    // entered by a transition therefore runs at once, while one entered through "then" waits for
    // the next tick. The machine does not end by itself: it gives Running, or Failure when halted.
    NodeStatus Tick(GraphInstance& graph) override {
        if (!current) Enter(0);
        // The status is dropped, so this tree cannot move or end the states, and it is ticked
        // again even after it has ended.
        if (concurrent) concurrent->Tick(graph);
        if (graph.Halted()) return Failure;
        if (!Follow(graph, anyState)) Follow(graph, states[*current].transitions);
        if (graph.Halted()) return Failure;
        State& state = states[*current];
        if (state.body && !state.finished) {
            const NodeStatus status = state.body->Tick(graph);
            if (graph.Halted()) return Failure;
            if (status != Running) {
                state.finished = true;
                if (state.then) {
                    Leave();
                    Enter(*state.then);
                }
            }
        }
        return Running;
    }
    void Reset() override {
        Leave();
        if (concurrent) concurrent->Reset();
        for (Transition& transition : anyState) transition.condition->Reset();
    }
    // The states are left out on purpose: Enter and Leave switch their conditions. Gathered here,
    // they would be treated as listening for as long as the caller's list does, whichever state is
    // active.
    void CollectConditions(std::vector<ConditionTask*>& found) override {
        if (concurrent) concurrent->CollectConditions(found);
        for (Transition& transition : anyState) transition.condition->CollectConditions(found);
    }
};

// Building ---------------------------------------------------------------------------------------------------------

const std::vector<std::string> kinds = {"sequence",  "selector",  "parallel", "switch",  "repeat",  "forEach",
                                        "if",        "interrupt", "invert",   "succeed", "timeout", "cooldown",
                                        "waitUntil", "wait",      "actions",  "all",     "any",     "subgraph"};
// Keys that may stand beside the one that names the kind. A new option must be added here, or
// BuildNode takes it for a second kind and fails.
const std::vector<std::string> extras = {"invert", "off", "agent", "label", "dynamic",
                                         "policy", "do",  "cases", "as",    "with"};

Node BuildNode(GraphBuilder& builder, const Reader& reader);

std::vector<Node> BuildList(GraphBuilder& builder, const Reader& reader) {
    if (!reader.json.IsArray()) reader.Expected("a list of nodes");
    std::vector<Node> nodes;
    for (size_t i = 0; i < reader.Count(); ++i) nodes.push_back(BuildNode(builder, reader[i]));
    return nodes;
}

template <class T>
std::unique_ptr<T> Around(GraphBuilder& builder, const Reader& reader) {
    auto node = std::make_unique<T>();
    if (!reader.Has("do")) reader.Fail("this node needs \"do\": the node that it runs");
    node->child = BuildNode(builder, reader["do"]);
    return node;
}

template <class T>
void ReadParam(GraphBuilder& builder, Param<T>& param, const Reader& reader) {
    // Read is given only the reader, so the scope and the validating flag are passed through
    // GraphLoading::Current. The outer context is put back on both ways out, since this one ends
    // with the function.
    GraphLoading::Context context{builder.scope, nullptr, builder.validating};
    GraphLoading::Context* outer = std::exchange(GraphLoading::Current(), &context);
    try {
        param.Read(reader);
    } catch (...) {
        GraphLoading::Current() = outer;
        throw;
    }
    GraphLoading::Current() = outer;
}

// Looks in the builder's present scope alone, so a sub-graph sees a caller's variable only if
// BuildSubgraph has put it there. "$target" is looked up as "target".
Variable* NamedVariable(GraphBuilder& builder, const Reader& reader) {
    if (!reader.json.IsString() || !reader.json.AsString().starts_with('$')) reader.Expected("a variable, as $name");
    const std::string name = reader.json.AsString().substr(1);
    const auto found = builder.scope->find(name);
    if (found == builder.scope->end()) reader.Fail("there is no variable $" + name);
    return found->second;
}

Node BuildTask(GraphBuilder& builder, const std::string& name, const Reader& reader) {
    Task& task = builder.MakeTask(name, reader[name]);
    task.switchedOff = reader["off"].json.AsBool();
    if (reader.Has("agent")) {
        const Reader agent = reader["agent"];
        const std::string text = agent.As<std::string>();
        if (text.starts_with('$')) {
            // The variable itself is kept, not what it holds now. An agent given by name is
            // instead resolved once, below, and a component stands for the object that it sits on.
            task.agentVariable = NamedVariable(builder, agent);
            if (!GraphTypes::IsReference(*task.agentVariable->type)) agent.Fail("an agent is an object or a component");
        } else if (!builder.validating) {
            // Skipped while validating, since that build has no owner from whose object a name
            // could be looked for.
            Object* found = NamedObjects(text, agent).front();
            auto* object = dynamic_cast<SceneObject*>(found);
            if (auto* component = dynamic_cast<Component*>(found)) object = component->sceneObject;
            task.agentOverride = object;
        }
    }
    if (auto* condition = dynamic_cast<ConditionTask*>(&task)) {
        condition->inverted = reader["invert"].json.AsBool();
        return std::make_unique<ConditionNode>(*condition);
    }
    // The cast is unchecked: whatever is not a condition is taken as an action, so a third sort of
    // task would need its own branch before this.
    Node node = std::make_unique<ActionNode>(static_cast<ActionTask&>(task));
    if (reader["invert"].json.AsBool()) {
        auto inverted = std::make_unique<Invert>();
        inverted->child = std::move(node);
        node = std::move(inverted);
    }
    return node;
}

Node BuildSubgraph(GraphBuilder& builder, const Reader& reader) {
    const std::string address = reader["subgraph"].As<std::string>();
    // Without a limit, a graph that runs itself, directly or through others, would be built
    // without end.
    if (builder.depth > 16) reader.Fail("sub-graphs nest too deeply: does " + address + " call itself?");
    const Graph* graph = nullptr;
    try {
        graph = dynamic_cast<const Graph*>(&Catalogue::Load(address));
    } catch (const ContentError& error) {
        reader["subgraph"].Fail(error.what());
    }
    if (!graph) reader["subgraph"].Fail(address + " is not a graph");

    // Reading goes on under the sub-graph's own file, but with the same object as the caller.
    ReadContext context{graph->file, nullptr, builder.context.object};
    const Reader sub(graph->source, context);
    Scope scope;
    Scope* outer = builder.scope;
    const std::string prefix = builder.prefix + reader.Where() + "/";
    // Parameters: bound by "with", else the caller's variable of the same name, else their own default.
    const Reader with = reader["with"];
    if (!with.json.IsNull() && !with.json.IsObject()) with.Expected("an object of parameters");
    if (with.json.IsObject()) {
        with.ForEachMember([&](const std::string& name, const Reader& value) {
            bool known = false;
            // An input's key is its type, a space and its name: in "float speed" the name is
            // "speed".
            if (sub.Has("inputs"))
                sub["inputs"].ForEachMember(
                    [&](const std::string& key, const Reader&) { known = known || key.ends_with(" " + name); });
            if (!known) value.Fail(address + " has no parameter " + name);
        });
    }
    if (sub.Has("inputs")) {
        sub["inputs"].ForEachMember([&](const std::string& key, const Reader& value) {
            const std::string name = key.substr(key.rfind(' ') + 1);
            const Reader given = with[name];
            if (given.json.IsString() && given.json.AsString().starts_with('$')) {
                Variable* bound = NamedVariable(builder, given);
                const Type* declared = GraphTypes::Parse(key.substr(0, key.rfind(' ')));
                // The types must be the same, except that two references or two lists pass
                // whatever they hold. A declared type that Parse does not know is not compared.
                if (declared && bound->type != declared &&
                    !(GraphTypes::IsReference(*declared) && GraphTypes::IsReference(*bound->type)) &&
                    !(GraphTypes::IsList(*declared) && GraphTypes::IsList(*bound->type)))
                    given.Fail("$" + bound->name + " is a " + GraphTypes::Name(bound->type) + ", and " + name + " a " +
                               GraphTypes::Name(declared));
                // The caller's own variable goes into the new scope, so what the sub-graph writes
                // to it is seen by the caller.
                scope[name] = bound;
                return;
            }
            // A null under "with" counts as left out.
            if (given.json.IsNull() && outer->contains(name)) {
                scope[name] = outer->at(name);
                return;
            }
            // DeclareVariables takes an object of declarations, so one is made with a single
            // member: "speed" given as 3 for the input "float speed" becomes {"float speed": 3}.
            Json single = Json::MakeObject();
            single[key] = given.json.IsNull() ? value.json : given.json;
            const Reader one(single, given.json.IsNull() ? value : given, "");
            builder.DeclareVariables(one, scope, prefix);
        });
    }
    builder.DeclareVariables(sub["variables"], scope, prefix);

    auto node = std::make_unique<Subgraph>();
    const auto usings = builder.usings;
    // The builder changes scope only here, because the $ names under "with" belong to the caller.
    // The new scope is a local, so the outer one must be back in place before this returns; the
    // nodes keep the variables, not the scope.
    builder.scope = &scope;
    ++builder.depth;
    // The caller's usings do not carry over: the sub-graph starts from the stock ones and adds its
    // own.
    builder.usings = {"Morvaine.Graphs.Stock"};
    if (sub.Has("using")) {
        for (const std::string& name : sub["using"].As<std::vector<std::string>>()) builder.usings.push_back(name);
    }
    node->child = GraphNodes::Build(builder, sub);
    builder.usings = usings;
    --builder.depth;
    builder.scope = outer;
    return node;
}

Node BuildStateMachine(GraphBuilder& builder, const Reader& reader) {
    auto machine = std::make_unique<StateMachine>();
    std::vector<std::string> names;
    // The names are gathered before any state is built, so that a transition can lead to a state
    // listed later.
    reader["states"].ForEachMember([&](const std::string& name, const Reader&) { names.push_back(name); });
    if (names.empty()) reader["states"].Fail("a state machine needs a state");
    const auto target = [&](const Reader& at) {
        const std::string name = at.As<std::string>();
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) at.Fail("there is no state " + name + "; there are " + Join(names, ", "));
        // This position also serves as the index in machine->states, since both are filled in the
        // order of the same object: of Idle and Walk, Walk is 1.
        return static_cast<size_t>(found - names.begin());
    };
    const auto transitions = [&](const Reader& list) {
        std::vector<Transition> built;
        if (list.json.IsNull()) return built;
        for (size_t i = 0; i < list.Count(); ++i) {
            const Reader one = list[i];
            one.ForEachMember([&](const std::string& key, const Reader& at) {
                if (key != "if" && key != "go" && key != "label") at.Fail("a transition has \"if\" and \"go\"");
            });
            if (!one.Has("if") || !one.Has("go")) one.Fail("a transition has \"if\" and \"go\"");
            built.push_back({BuildNode(builder, one["if"]), target(one["go"])});
        }
        return built;
    };
    reader["states"].ForEachMember([&](const std::string& name, const Reader& at) {
        StateMachine::State state;
        state.name = name;
        at.ForEachMember([&](const std::string& key, const Reader& member) {
            if (key != "do" && key != "to" && key != "then" && key != "label")
                member.Fail("a state has \"do\", \"to\" and \"then\"");
        });
        if (at.Has("do")) state.body = BuildNode(builder, at["do"]);
        state.transitions = transitions(at["to"]);
        if (at.Has("then")) state.then = target(at["then"]);
        machine->states.push_back(std::move(state));
    });
    machine->anyState = transitions(reader["anyState"]);
    if (reader.Has("concurrent")) machine->concurrent = BuildNode(builder, reader["concurrent"]);
    return machine;
}

Node BuildNode(GraphBuilder& builder, const Reader& reader) {
    if (!reader.json.IsObject()) reader.Expected("a node: an object such as {\"sequence\": [...]}");
    std::string kind;
    reader.ForEachMember([&](const std::string& key, const Reader& at) {
        // "invert" has two uses: with a flag it is an option beside another kind, and with
        // anything else it is the kind itself, holding the node to invert.
        const bool extra = std::ranges::find(extras, key) != extras.end() && !(key == "invert" && !at.json.IsBool());
        if (extra) return;
        if (!kind.empty()) at.Fail("a node has one kind, and this one has " + kind + " and " + key);
        kind = key;
    });
    if (kind.empty()) reader.Fail("this node has no kind: " + Join(kinds, ", ") + ", or a task");
    const Reader value = reader[kind];
    if (kind == "sequence" || kind == "selector" || kind == "actions" || kind == "all" || kind == "any") {
        auto node = std::make_unique<Composite>();
        node->children = BuildList(builder, value);
        // This is the whole difference between the five kinds: "any" works as a selector, "all"
        // and "actions" as a sequence.
        node->goOn = kind == "selector" || kind == "any" ? Failure : Success;
        node->dynamic = reader["dynamic"].json.AsBool();
        return node;
    }
    if (kind == "parallel") {
        auto node = std::make_unique<Parallel>();
        node->children = BuildList(builder, value);
        if (reader.Has("policy")) {
            const std::string policy = reader["policy"].As<std::string>();
            // Keep this in the order of Policy, as the position is cast to it: "FirstFailure" is
            // at 2 in both.
            const std::vector<std::string> names = {"All", "FirstSuccess", "FirstFailure", "FirstFinish"};
            const auto found = std::ranges::find(names, policy);
            if (found == names.end()) reader["policy"].Expected(Join(names, ", "));
            node->policy = static_cast<Policy>(found - names.begin());
        }
        return node;
    }
    if (kind == "repeat") {
        auto node = Around<Repeat>(builder, reader);
        if (value.json.IsNumber()) {
            node->times = value.As<int>();
        } else {
            const std::string mode = value.As<std::string>();
            if (mode == "untilSuccess") node->until = Success;
            if (mode == "untilFailure") node->until = Failure;
            // "forever" sets nothing, as times is already -1 and until empty; any other word is
            // refused.
            if (mode != "forever" && !node->until)
                value.Expected("a count, \"forever\", \"untilSuccess\" or \"untilFailure\"");
        }
        return node;
    }
    if (kind == "if" || kind == "interrupt") {
        std::unique_ptr<If> node = kind == "if" ? Around<If>(builder, reader) : Around<Interrupt>(builder, reader);
        node->condition = BuildNode(builder, value);
        return node;
    }
    if (kind == "invert" || kind == "succeed") {
        std::unique_ptr<Decorator> node;
        if (kind == "invert") node = std::make_unique<Invert>();
        if (kind == "succeed") node = std::make_unique<ForceSuccess>();
        node->child = BuildNode(builder, value);
        return node;
    }
    if (kind == "timeout" || kind == "cooldown") {
        if (kind == "timeout") {
            auto node = Around<Timeout>(builder, reader);
            ReadParam(builder, node->seconds, value);
            return node;
        }
        auto node = Around<Cooldown>(builder, reader);
        ReadParam(builder, node->seconds, value);
        return node;
    }
    if (kind == "waitUntil") {
        auto node = std::make_unique<WaitUntil>();
        node->condition = BuildNode(builder, value);
        return node;
    }
    if (kind == "wait") {
        // A short form: {"wait": 2} is rewritten as the stock Wait task with {"seconds": 2}. The
        // task's full name is used, so the graph's usings need not cover it.
        Json parameters = Json::MakeObject();
        parameters["seconds"] = value.json;
        Json wrapper = Json::MakeObject();
        wrapper["Morvaine.Graphs.Stock.Wait"] = parameters;
        const Reader waitReader(wrapper, reader, kind);
        return BuildTask(builder, "Morvaine.Graphs.Stock.Wait", waitReader);
    }
    if (kind == "switch") {
        auto node = std::make_unique<Switch>();
        const Type* enumType = nullptr;
        if (value.json.IsString()) {
            node->variable = NamedVariable(builder, value);
            const Type& type = *node->variable->type;
            if (type.kind == Type::Kind::Enum) enumType = &type;
            // Types are compared by address, which relies on TypeOf giving the same object for a
            // type each time.
            if (&type != &TypeOf<int>() && !enumType) value.Fail("a switch takes an int or an enumeration");
        } else {
            node->literal = value.As<int>();
        }
        const Reader cases = reader["cases"];
        if (cases.json.IsArray()) {
            // Cases given as a list are numbered from 0, so the second one answers the value 1.
            for (size_t i = 0; i < cases.Count(); ++i)
                node->cases.emplace_back(static_cast<int>(i), BuildNode(builder, cases[i]));
        } else {
            cases.ForEachMember([&](const std::string& name, const Reader& at) {
                int key = 0;
                if (enumType) {
                    // The graph names an enumeration's cases, while Switch compares numbers, so
                    // each name is turned into its value here.
                    const auto entry = std::ranges::find(enumType->enumEntries, name, &EnumEntry::name);
                    if (entry == enumType->enumEntries.end()) at.Fail(enumType->name + " has no " + name);
                    key = entry->value;
                } else {
                    key = std::stoi(name);
                }
                node->cases.emplace_back(key, BuildNode(builder, at));
            });
        }
        return node;
    }
    if (kind == "forEach") {
        auto node = Around<ForEach>(builder, reader);
        node->list = NamedVariable(builder, value);
        if (!GraphTypes::IsList(*node->list->type)) value.Fail("forEach takes a list");
        // The variable for the element must already be declared; this node does not make one.
        node->item = NamedVariable(builder, reader["as"]);
        return node;
    }
    if (kind == "subgraph") return BuildSubgraph(builder, reader);
    // Whatever matched no kind above is taken as a task's name, so a misspelt kind gets here too.
    return BuildTask(builder, kind, reader);
}

}  // namespace

// Serves a whole graph and, through BuildSubgraph, one inside another. If a graph has both
// "states" and "root", the states are built and the root is not read.
std::unique_ptr<GraphNode> GraphNodes::Build(GraphBuilder& builder, const Reader& reader) {
    if (reader.Has("states")) return BuildStateMachine(builder, reader);
    if (!reader.Has("root")) reader.Fail("a graph needs a root or states");
    return BuildNode(builder, reader["root"]);
}

}  // namespace Morvaine::inline Engine
