/*
 * Builds a running graph from the JSON that a Graph keeps, advances it in fixed steps and ties it
 * to its owning component. The GraphInstance constructor declares variables first and then builds
 * the node tree, with GraphBuilder::MakeTask creating tasks; GraphLoading::Current tells their
 * parameters which variables and type argument apply. GraphOwner builds an instance on creation,
 * starts it in OnStarted and ticks it from FixedUpdate. Tasks run their handlers through Guarded,
 * so a failing handler becomes a failed result. A replaced instance is kept until the next
 * FixedUpdate, since one of its own tasks may have asked for the rebuild.
 */
#include "engine/graph/graph.hpp"

#include "engine/graph/labels.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/base/time.hpp"
#include "engine/content/asset_release.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/content/references.hpp"
#include "engine/graph/nodes.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::inline Engine {

// Loading ---------------------------------------------------------------------------------------------------------

GraphLoading::Context*& GraphLoading::Current() {
    // MakeTask points this at its own context while it reads a task and puts the previous value
    // back afterwards.
    static Context* current = nullptr;
    return current;
}

Variable* GraphLoading::Bind(const Reader& reader, const Type& wanted) {
    const std::string name = reader.json.AsString().substr(1);
    Context* context = Current();
    if (!context || !context->scope) reader.Fail("only a graph can name a variable");
    const auto found = context->scope->find(name);
    if (found == context->scope->end()) {
        std::vector<std::string> known;
        for (const auto& [known_name, variable] : *context->scope) known.push_back(known_name);
        reader.Fail("there is no variable $" + name + "; the graph has " +
                    (known.empty() ? "none" : Join(known, ", ")));
    }
    Variable* variable = found->second;
    // A conversion in either direction is enough, since loading does not know whether the
    // parameter will be read or written. AnyParam::Set throws if the direction it needs is
    // missing.
    if (!GraphTypes::CanConvert(*variable->type, wanted) && !GraphTypes::CanConvert(wanted, *variable->type))
        reader.Fail("$" + name + " is a " + GraphTypes::Name(variable->type) + ", which cannot serve as a " +
                    GraphTypes::Name(&wanted));
    return variable;
}

const std::string& ParamBase::VariableName() const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    return variable ? variable->name : none;
}

bool ParamBase::ReadBinding(const Reader& reader, const Type& wanted) {
    variable = nullptr;
    // For a reference type null is a proper value and is left to the caller to read. For other
    // types it marks the parameter as unset.
    unset = reader.json.IsNull() && !GraphTypes::IsReference(wanted);
    if (unset) return true;
    if (reader.json.IsString() && reader.json.AsString().starts_with('$')) {
        variable = GraphLoading::Bind(reader, wanted);
        return true;
    }
    // False means that the JSON is a literal, which the caller must read itself.
    return false;
}

Value AnyParam::Get() const {
    if (unset || !type) return {};
    if (!variable) return literal;
    const Place place = variable->Get();
    if (place.type == type) return Value(place);
    // Convert writes into an existing value, so a default one of the wanted type is made first.
    Value converted(*type);
    GraphTypes::Convert(place, converted.GetPlace());
    return converted;
}

Place AnyParam::GetPlace() const {
    if (unset || !type) return {};
    // Unlike Get, this does not convert: a variable's place has the variable's own type, which may
    // differ from `type`.
    return variable ? variable->Get() : literal.GetPlace();
}

void AnyParam::Set(Place value) {
    if (unset || !type) return;
    // Without a variable the parameter acts as its own storage, created on the first write if no
    // literal was read.
    if (!variable) {
        if (literal.IsEmpty()) literal = Value(*type);
        GraphTypes::Convert(value, literal.GetPlace());
        return;
    }
    const Place place = variable->Get();
    // A variable that has no place at the moment is passed over silently; a value that cannot be
    // converted is an error.
    if (place && !GraphTypes::Convert(value, place))
        throw InvalidCastError("Cannot write " + GraphTypes::Name(value.type) + " into $" + variable->name);
}

void AnyParam::Read(const Reader& reader) {
    const auto* context = GraphLoading::Current();
    type = context ? context->typeArgument : nullptr;
    // Covers both a task written without a type argument and a parameter read outside MakeTask,
    // where there is no context.
    if (!type) reader.Fail("this parameter needs the task's type argument, as in Name<int>");
    if (ReadBinding(reader, *type)) return;
    literal = Value(*type);
    GraphTypes::Read(literal.GetPlace(), reader, context->validating);
}

// Tasks -----------------------------------------------------------------------------------------------------------

Component* Detail::FindComponentOn(SceneObject* object, bool (*accept)(Component&)) {
    if (!object) return nullptr;
    for (Component* component : object->Components())
        if (component->IsAlive() && accept(*component)) return component;
    return nullptr;
}

bool Detail::AgentSearch::StillHolds(SceneObject* now) const {
    // The cached search holds only for the same live object with an unchanged component version.
    // The id is compared as well because a new object may occupy the address of an old one.
    return now && now == object && now->IsAlive() && now->Id() == id && now->ComponentsVersion() == componentsVersion;
}

void Detail::AgentSearch::Remember(SceneObject* now) {
    object = now;
    id = now ? now->Id() : ObjectId{};
    componentsVersion = now ? now->ComponentsVersion() : 0;
}

// The agent variable comes first, then the override, then the graph's owner. Once an agent
// variable is set there is no falling back: if it holds neither a component nor a scene object the
// result is null, and Prepare refuses to run the task.
SceneObject* Task::AgentObject() const {
    if (agentVariable) {
        Object* object = GraphTypes::ObjectOf(agentVariable->Get());
        if (auto* component = dynamic_cast<Component*>(object)) return component->sceneObject;
        return dynamic_cast<SceneObject*>(object);
    }
    if (agentOverride.IsSet()) return agentOverride.Get();
    return graph ? graph->AgentObject() : nullptr;
}

EventRouter& Task::Router() const {
    SceneObject* object = AgentObject();
    if (!object) throw NullReferenceError("The task has no agent object");
    return EventRouter::Of(*object);
}

RoutineHandle Task::StartRoutine(Routine routine) { return StartDetached(std::move(routine), this); }

std::string Task::DisplayName() const {
    const Type* type = Type::Find(typeid(*this));
    return Labels::Words(type ? type->name : ShortTypeName(typeid(*this)));
}

std::string Task::AgentText() const {
    if (agentVariable) return "<b>$" + agentVariable->name + "</b>";
    if (agentOverride.IsSet()) return "<b>" + agentOverride->name + "</b>";
    return "<b>Self</b>";
}

std::string Task::Describe() const {
    std::string label;
    try {
        label = Labels::Plain(Label());
    } catch (const std::exception&) {
        label = DisplayName();  // the log must not fail while it tells of a failure
    }
    const std::string where = (graph ? graph->Where(place) : place) + " (" + label + ")";
    SceneObject* object = AgentObject();
    return object ? where + " on " + object->Path() : where;
}

void Task::Attach(GraphInstance& owner, std::string where, const Type* argument) {
    graph = &owner;
    place = std::move(where);
    typeArgument = argument;
}

// Has to succeed before a task runs. OnInit is called once per agent object, so a task whose agent
// variable comes to name another object is initialised again. A failure is not recorded, and the
// next call tries once more.
bool Task::Prepare() {
    SceneObject* object = AgentObject();
    if (!object || !object->IsAlive() || !FindAgent()) return false;
    if (initialised && initialisedFor == object->Id()) return true;
    std::string problem;
    // OnInit can fail in two ways, by throwing or by returning a text that is not empty.
    if (!Guarded(this, [&] { problem = OnInit(); }) || !problem.empty()) return false;
    initialised = true;
    initialisedFor = object->Id();
    return true;
}

// Uses the graph's clock, which Start sets to 0 and Tick advances, so time during which the graph
// does not tick is not counted.
float ActionTask::ElapsedTime() const { return static_cast<float>(Graph().Time() - startTime); }

bool ActionTask::Begin() {
    result.reset();
    if (!Prepare()) return false;
    // Must be set before OnExecute: an EndAction called from there would otherwise return at once
    // and its result would be lost.
    running = true;
    startTime = Graph().Time();
    if (!Guarded(this, [this] { OnExecute(); })) EndAction(false);
    // The first update follows in the same tick, unless OnExecute has already ended the action or
    // the graph was halted.
    if (running && !Graph().Halted()) Update();
    // True means only that the action was begun. It may already have ended, in which case `result`
    // holds the outcome.
    return true;
}

void ActionTask::Update() {
    if (running && !Guarded(this, [this] { OnUpdate(); })) EndAction(false);
}

void ActionTask::EndAction(bool success) {
    if (!running) return;
    // Cleared before OnStop, so an EndAction or Interrupt called from that handler does nothing.
    running = false;
    result = success;
    Guarded(this, [this] { OnStop(); });
}

// Unlike EndAction this leaves no result, even if the action had already finished. OnStop runs
// only if the action was still running.
void ActionTask::Interrupt() {
    result.reset();
    if (!running) return;
    running = false;
    Guarded(this, [this] { OnStop(); });
}

void ConditionTask::Enable() {
    if (enabled || switchedOff || !Prepare()) return;
    // Set before the handler runs, so OnDisable is still called later if OnEnable throws.
    enabled = true;
    Guarded(this, [this] { OnEnable(); });
}

void ConditionTask::Disable() {
    if (!enabled) return;
    enabled = false;
    Guarded(this, [this] { OnDisable(); });
}

bool ConditionTask::Check() {
    if (switchedOff) return false;
    // Tries again at every check, so a condition whose agent was missing at the start is enabled
    // as soon as it can be prepared.
    Enable();
    if (!enabled || !FindAgent()) return false;
    bool answer = false;
    if (!Guarded(this, [&] { answer = OnCheck(); })) return false;
    // Inversion applies only to a real answer. A condition that is switched off, has no agent or
    // throws yields false whether it is inverted or not.
    return answer != inverted;
}

// The graph asset ---------------------------------------------------------------------------------------------------

void Graph::Read(const Reader& reader) {
    if (!reader.json.IsObject()) reader.Expected("a graph");
    source = reader.json;
    // The class name has done its work by now, and the GraphInstance constructor would reject it
    // as an unknown member.
    source.Take("type");
    file = reader.context.file;
}

// Builds an instance without an owner and throws it away, so that mistakes in variables and tasks
// are reported when the asset is validated and not when a graph first runs.
void Graph::OnValidate() { GraphInstance(*this, nullptr, true); }

// The builder ------------------------------------------------------------------------------------------------------

void GraphBuilder::DeclareVariables(const Reader& reader, Scope& into, const std::string& namePrefix) {
    if (reader.json.IsNull()) return;
    reader.ForEachMember([&](const std::string& key, const Reader& value) {
        // The last space divides type from name, so "float speed" gives "float" and "speed", and a
        // type may itself contain spaces.
        const size_t space = key.rfind(' ');
        if (space == std::string::npos) value.Fail("write a variable as \"type name\", such as \"float speed\"");
        const std::string typeName = key.substr(0, space), name = key.substr(space + 1);
        const Type* type = GraphTypes::Parse(typeName);
        if (!type) value.Fail("there is no type " + typeName);
        if (into.contains(name)) value.Fail("$" + name + " is declared twice");
        // The blackboard stores the prefixed name, while the scope maps the short one that "$name"
        // uses in content.
        Variable& variable = instance.Variables().Add(namePrefix + name, *type);
        into[name] = &variable;
        if (value.json.IsObject() && value.Has("bind")) {
            const std::string bind = value["bind"].As<std::string>();
            const size_t dot = bind.rfind('.');
            if (dot == std::string::npos || !bind.starts_with('#'))
                value["bind"].Expected("an object's field, as in \"#Lever:BooleanReference.value\"");
            variable.boundField = bind.substr(dot + 1);
            // Validation has no scene object from which to resolve a "#" address, so only the
            // written form has been checked by this point.
            if (validating) return;
            // NamedObjects fails instead of returning an empty list, so there is a first element.
            Object* object = NamedObjects(bind.substr(0, dot), value["bind"]).front();
            const Place field = PlaceOf(*object).Field(variable.boundField);
            if (!field) value["bind"].Fail(object->Describe() + " has no field " + variable.boundField);
            if (!GraphTypes::CanConvert(*field.type, *type))
                value["bind"].Fail("its field is a " + GraphTypes::Name(field.type) + ", not a " + typeName);
            variable.boundObject = object;
            return;
        }
        // Null keeps the value that the variable was created with.
        if (!value.json.IsNull()) GraphTypes::Read(variable.Get(), value, validating);
    });
}

Task& GraphBuilder::MakeTask(const std::string& written, const Reader& parameters) {
    std::string name = written, argumentName;
    // A generic task is registered once, as "Name<T>". For "Name<int>" the bracket is at 4 and the
    // size is 9, so the argument is the 3 characters from 5, "int".
    if (const size_t open = written.find('<'); open != std::string::npos && written.ends_with('>')) {
        name = written.substr(0, open) + "<T>";
        argumentName = written.substr(open + 1, written.size() - open - 2);
    }
    const Type* type = Type::Find(name);
    // The name as written is tried first, then each namespace in order, and the first match wins.
    for (size_t i = 0; !type && i < usings.size(); ++i) type = Type::Find(usings[i] + "." + name);
    if (!type || !type->create) parameters.Fail("there is no task " + written);
    const Type* argument = nullptr;
    if (!argumentName.empty()) {
        argument = GraphTypes::Parse(argumentName);
        if (!argument) parameters.Fail("there is no type " + argumentName);
    }
    GraphLoading::Context context{scope, argument, validating};
    // Parameters are read deep inside ReadFields and find their scope through this slot. Restore
    // puts the outer context back even when a failure is thrown.
    GraphLoading::Context* outer = std::exchange(GraphLoading::Current(), &context);
    struct Restore {
        GraphLoading::Context* outer;
        ~Restore() { GraphLoading::Current() = outer; }
    } restore{outer};
    void* made = type->create();
    Object* object = type->toObject ? type->toObject(made) : nullptr;
    auto* task = dynamic_cast<Task*>(object);
    if (!task) {
        // Nothing owns the object yet, so it has to be freed before Fail leaves the function.
        type->deleter(made);
        parameters.Fail(written + " is not a task");
    }
    // Handed to the instance before its fields are read, so the task is already on the list if
    // reading fails.
    instance.tasks.emplace_back(task);
    task->Attach(instance, parameters.Where(), argument);
    if (!parameters.json.IsNull()) parameters.ReadFields(PlaceOf(*task));
    return *task;
}

// The running graph -----------------------------------------------------------------------------------------------

GraphInstance::GraphInstance(const Graph& graph, Component* owner, bool validating) : graph(graph), owner(owner) {
    ReadContext context{graph.file, nullptr, owner ? owner->sceneObject : nullptr};
    const Reader reader(graph.source, context);
    // Unknown members are refused first, so a misspelt one is reported instead of being ignored.
    reader.ForEachMember([&](const std::string& key, const Reader&) {
        static const std::vector<std::string> known = {"using",    "variables",  "inputs", "root",  "states",
                                                       "anyState", "concurrent", "repeat", "label", "description"};
        if (std::ranges::find(known, key) == known.end())
            reader[key].Fail("a graph has no member " + key + "; it has " + Join(known, ", "));
    });
    Scope scope;
    GraphBuilder builder{*this, context, validating};
    builder.scope = &scope;
    builder.usings = {"Morvaine.Graphs.Stock"};
    if (reader.Has("using")) {
        for (const std::string& name : reader["using"].As<std::vector<std::string>>()) builder.usings.push_back(name);
    }
    // Inputs and variables share one scope, so a name cannot appear in both. They must be declared
    // before the nodes are built, because "$name" is resolved while tasks are being read.
    builder.DeclareVariables(reader["inputs"], scope, "");
    builder.DeclareVariables(reader["variables"], scope, "");
    // The two tests are equal both when neither member is there and when both are, so one
    // comparison rejects either mistake.
    if (reader.Has("root") == reader.Has("states")) reader.Fail("a graph has either a root or states");
    root = GraphNodes::Build(builder, reader);
    repeat = reader["repeat"].json.AsBool();
    // Comes after everything that can fail: the destructor, which removes the user again, does not
    // run for an object whose constructor has thrown.
    Catalogue::AddUser(graph);
}

GraphInstance::~GraphInstance() {
    if (running) Stop();
    Catalogue::RemoveUser(graph);
}

void GraphInstance::ApplyOverrides(const Json& values, SceneObject* from) {
    if (values.IsNull()) return;
    // The values belong to the owner, so failures name the owner when there is one and the graph's
    // file otherwise.
    ReadContext context{owner ? owner->Describe() : graph.file, nullptr, from};
    const Reader reader(values, context);
    reader.ForEachMember([&](const std::string& name, const Reader& value) {
        Variable* variable = blackboard.Find(name);
        if (!variable) value.Fail(graph.file + " has no variable " + name);
        GraphTypes::Read(variable->Get(), value, false);
    });
}

SceneObject* GraphInstance::AgentObject() const { return owner.IsSet() ? owner->sceneObject : nullptr; }

std::string GraphInstance::Where(const std::string& place) const { return graph.file + ": " + place; }

void GraphInstance::Start() {
    if (running) return;
    running = true;
    halted = false;
    time = 0;
    // Conditions are gathered once per instance, by whichever of Start and Stop comes first.
    if (!std::exchange(gathered, true)) root->CollectConditions(conditions);
    for (ConditionTask* condition : conditions) condition->Enable();
}

void GraphInstance::Tick() {
    if (!running) return;
    halted = false;
    ticking = true;
    time += Time::FixedDelta;
    const NodeStatus status = root->Tick(*this);
    ticking = false;
    // A task may have stopped the graph during this tick; its status then no longer counts.
    if (halted || !running || status == NodeStatus::Running) return;
    if (repeat) {
        // A repeating graph begins again at the next tick. Its conditions stay enabled and its
        // clock runs on, unlike after Stop and Start.
        root->Reset();
    } else {
        Stop();
    }
}

void GraphInstance::Stop() {
    if (!running) return;
    // Both flags change before the reset, whose OnStop handlers may call Stop again. `halted` also
    // reaches callers further up the stack: Begin skips its first update and Tick returns without
    // acting on the status.
    running = false;
    halted = true;
    root->Reset();
    if (!std::exchange(gathered, true)) root->CollectConditions(conditions);
    for (ConditionTask* condition : conditions) condition->Disable();
}

// The owner -------------------------------------------------------------------------------------------------------

void VariableOverrides::Read(const Reader& reader) {
    if (!reader.json.IsObject()) reader.Expected("an object of variables and their values");
    values = reader.json;
}

Variable* GraphOwner::GetVariable(std::string_view name) const {
    return instance ? instance->Variables().Find(name) : nullptr;
}

void GraphOwner::SendEvent(const std::string& name, const EventValue& value) {
    if (!instance) return;
    // Find is used instead of Of so that sending does not add a router; without one nobody has
    // subscribed.
    if (EventRouter* router = EventRouter::Find(*sceneObject)) router->Send(name, value);
}

void GraphOwner::Build() {
    if (instance) {
        instance->Stop();
        // Restart may be called by a task of this very instance, whose functions are still on the
        // stack, so the instance is stopped now and destroyed later.
        retired.push_back(std::move(instance));
    }
    // The move above has emptied `instance`, so an owner whose graph was taken away ends up
    // without one.
    if (!graph) return;
    instance = std::make_unique<GraphInstance>(*graph, this);
    instance->ApplyOverrides(variables.values, sceneObject);
}

void GraphOwner::Restart() {
    Build();
    if (instance && IsActiveAndEnabled()) instance->Start();
}

void GraphOwner::OnCreated() { Build(); }

void GraphOwner::OnStarted() {
    started = true;
    if (instance) instance->Start();
}

void GraphOwner::OnEnabled() {
    // The first start is left to OnStarted. Enabling the owner again later builds a new instance,
    // so variables return to their written values and overrides.
    if (started) Restart();
}

void GraphOwner::OnDisabled() {
    if (instance) instance->Stop();
}

void GraphOwner::FixedUpdate() {
    // Cleared before the tick, so an instance replaced during this tick survives until the next
    // one.
    retired.clear();
    if (instance) instance->Tick();
}

// Events ------------------------------------------------------------------------------------------------------------

EventRouter* EventRouter::Find(SceneObject& object) { return object.GetComponent<EventRouter>().Get(); }

EventRouter& EventRouter::Of(SceneObject& object) {
    if (EventRouter* router = Find(object)) return *router;
    return *object.AddComponent<EventRouter>();
}

void EventRouter::Send(const std::string& name, const EventValue& value) { onCustomEvent.Invoke(name, value); }

bool SameEventName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Shifts only 'A' to 'Z': 'C' is 67, and 67 - 65 + 97 gives 99, 'c'. Other bytes are
        // compared as they are, whatever the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

REGISTER(Graph);
// Listing Restart as a method lets wired calls in content reach it by name.
REGISTER(GraphOwner, &GraphOwner::Restart);
REGISTER(EventRouter);

}  // namespace Morvaine::inline Engine
