// Graphs talking to graphs by name, and to the rest of the game through event assets.

#include <fmt/format.h>

#include "core/shared/game_event.hpp"
#include "data/items/item_data.hpp"
#include "engine/graph/labels.hpp"
#include "engine/scene/transform.hpp"
#include "scripting/tasks/graph_references.hpp"

namespace Morvaine::Graphs::Utils {

// Carries signals between graphs by name, and between graphs and event assets. The sending tasks
// reach a graph owner through GraphReferences, where the first entry with a matching name wins and
// an unknown name throws, and pass it an event name with an optional typed value. ListenEvent and
// WaitUntilEvent subscribe on their agent's router and filter by name and type; WaitGameEvent does
// the like on an asset, without a value. Each listener subscribes under its own address and must
// remove itself by that same key, because its handler captures `this`.
GraphOwner* GraphReferences::GetGraph(const std::string& name) const {
    for (const GraphReference& reference : references)
        if (reference.keyName == name) return reference.graphOwner.Get();
    throw InvalidOperationError("No graph reference is named " + name);
}

namespace {

// GetGraph returns null for an entry that is found but has no owner, so the senders pass its
// result through here before using it.
GraphOwner& Receiver(GraphOwner* owner) {
    if (!owner) throw NullReferenceError("A graph reference has no graph owner");
    return *owner;
}

// The task's type argument travels with the value as its declared type. Listeners compare that
// pointer with their own, so a typed listener hears only events sent with the same type, whatever
// the value holds.
EventValue Typed(const Task& task, const AnyParam& value, Object* sender) {
    return {task.TypeArgument(), value.Get(), sender};
}

}  // namespace

struct GraphReferencesToList : ActionOn<GraphReferences> {
    Param<ListRef> outOwners;
    void OnExecute() override {
        // A new list on each run, so lists stored by earlier runs keep their contents.
        auto list = std::make_shared<GraphList>();
        list->element = &GraphTypes::ReferenceTo(TypeOf<GraphOwner>());
        for (const auto& reference : agent->references) {
            // Each item is created with the list's element type, which is why that is set first,
            // and the reference is then written into the item's own storage. No entry is left out,
            // so positions match those in agent->references.
            Value& item = list->items.emplace_back(*list->element);
            *static_cast<AnyRef*>(item.GetPlace().address) = list->element->ReferTo(reference.graphOwner.Get());
        }
        outOwners = list;
        EndAction(true);
    }
    std::string Label() const override { return "Converting References to " + Labels::Text(outOwners); }
    FIELDS(GraphReferencesToList, ActionOn<GraphReferences>, outOwners)
};

struct SendEventToReference : ActionOn<GraphReferences> {
    Param<std::string> graph, eventName;
    AnyParam value;
    void OnExecute() override {
        GraphOwner& receiver = Receiver(agent->GetGraph(graph));
        // Without a type argument the event goes out with an empty value. With one, it carries the
        // value and names the agent's transform as sender.
        receiver.SendEvent(eventName, TypeArgument() ? Typed(*this, value, agent->transform) : EventValue{});
        EndAction(true);
    }
    std::string Label() const override {
        std::string label = fmt::format("Send Event to {} [{}]", Labels::Text(graph), Labels::Text(eventName));
        return TypeArgument() ? label + "\nPassing " + Labels::Text(value) : label;
    }
    FIELDS(SendEventToReference, ActionOn<GraphReferences>, graph, eventName, value)
};

struct SendEventToReferences : ActionOn<GraphReferences> {
    Param<std::string> eventName;
    AnyParam value;
    void OnExecute() override {
        // Loops over a copy, since a graph that receives the event may change the agent's
        // references, which would break a loop over the original.
        const auto references = agent->references;
        // The value is read again for each entry, so a change made by one receiver can reach the
        // next. An entry without an owner throws, and the entries after it are then not reached.
        for (const auto& reference : references)
            Receiver(reference.graphOwner.Get())
                .SendEvent(eventName, TypeArgument() ? Typed(*this, value, agent->transform) : EventValue{});
        EndAction(true);
    }
    std::string Label() const override {
        if (!TypeArgument()) return "Send " + eventName.Get() + " to all graphs";
        return fmt::format("Send {} to all graphs\nPassing {}", eventName.Get(), Labels::Text(value));
    }
    FIELDS(SendEventToReferences, ActionOn<GraphReferences>, eventName, value)
};

/// Remembers a matching event until it is checked; any number of them make one true answer.
struct ListenEvent : ConditionOn<GraphOwner> {
    Param<std::string> eventName;
    AnyParam outValue;
    bool eventReceived = false;
    // Holds the latest match only: if 3 and then 5 arrive between two checks, the check hands out
    // 5.
    Value value;

    void OnEnable() override {
        Router().onCustomEvent.Subscribe(this, [this](const std::string& name, const EventValue& event) {
            if (!SameEventName(name, eventName.Get())) return;
            // The plain form takes an event of any type and looks only at its name; the typed form
            // also needs the declared type to be its own.
            if (TypeArgument() && event.declared != TypeArgument()) return;
            value = event.value;
            eventReceived = true;
        });
    }
    void OnDisable() override {
        // Looks the router up with Find and accepts null, so disabling also works when the agent's
        // object has no router.
        if (EventRouter* router = EventRouter::Find(*AgentObject())) router->onCustomEvent.UnsubscribeAll(this);
    }
    bool OnCheck() override {
        if (!eventReceived) return false;
        // The variable is written when the condition answers true and not when the event arrives,
        // so an event nobody checks leaves it alone.
        if (TypeArgument()) outValue.Set(value.GetPlace());
        // Uses up the event: the next check is false until another one arrives.
        eventReceived = false;
        return true;
    }
    std::string Label() const override {
        if (!TypeArgument()) return "[" + Labels::Text(eventName) + "]";
        return fmt::format("Event [{}]\n{} = {}Event", Labels::Text(eventName), Labels::Text(outValue),
                           GraphTypes::Name(TypeArgument()));
    }
    FIELDS(ListenEvent, ConditionOn<GraphOwner>, eventName, outValue)
};

struct WaitUntilEvent : ActionOn<GraphOwner> {
    Param<std::string> eventName;
    AnyParam outValue;

    void OnExecute() override {
        Router().onCustomEvent.Subscribe(this, [this](const std::string& name, const EventValue& event) {
            // The subscription lasts until OnStop, so a match can still arrive when the task is no
            // longer running. It must neither overwrite outValue nor end the action again.
            if (!IsRunning() || !SameEventName(name, eventName.Get())) return;
            if (TypeArgument() && event.declared != TypeArgument()) return;
            // Stored before EndAction, so that whatever the graph runs next already finds the
            // value.
            if (TypeArgument()) outValue.Set(event.value.GetPlace());
            EndAction(true);
        });
    }
    void OnStop() override {
        if (EventRouter* router = EventRouter::Find(*AgentObject())) router->onCustomEvent.UnsubscribeAll(this);
    }
    std::string Label() const override {
        if (!TypeArgument()) return "Wait until [" + Labels::Text(eventName) + "]";
        return fmt::format("Wait until <<b>{}</b>> [{}]", GraphTypes::Name(TypeArgument()), Labels::Text(eventName));
    }
    FIELDS(WaitUntilEvent, ActionOn<GraphOwner>, eventName, outValue)
};

REGISTER_TASK(GraphReferencesToList);
REGISTER_TASK(SendEventToReference);
// The same struct is registered a second time under a generic name. That form carries a type
// argument, and TypeArgument() in the methods tells the two apart.
REGISTER_GENERIC_TASK("Morvaine.Graphs.Utils.SendEventToReference<T>", SendEventToReference);
REGISTER_TASK(SendEventToReferences);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Utils.SendEventToReferences<T>", SendEventToReferences);
REGISTER_TASK(ListenEvent);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Utils.ListenEvent<T>", ListenEvent);
REGISTER_TASK(WaitUntilEvent);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Utils.WaitUntilEvent<T>", WaitUntilEvent);
REGISTER_AS("GraphReferences", GraphReferences);
REGISTER_AS("GraphReference", GraphReferences::GraphReference);

}  // namespace Morvaine::Graphs::Utils

namespace Morvaine::Graphs::Events {

struct InvokeGameEvent : ActionTask {
    Param<Ref<GameEvent>> gameEvent;
    void OnExecute() override {
        // With no event chosen nothing is raised, and the action still succeeds.
        if (const Ref<GameEvent> raised = gameEvent.Get()) raised->Invoke();
        EndAction(true);
    }
    std::string Label() const override {
        const Ref<GameEvent> raised = gameEvent.IsUnset() ? Ref<GameEvent>() : gameEvent.Get();
        return raised ? "Raise Event <b>" + raised->name + "</b>" : DisplayName();
    }
    FIELDS(InvokeGameEvent, ActionTask, gameEvent)
};

/// Ends at the first raise after its start; holds exactly one handler while it waits.
struct WaitGameEvent : ActionTask {
    Param<Ref<GameEvent>> gameEvent;
    // The event actually subscribed to. OnStop unsubscribes from this one, so changing the
    // parameter during the wait cannot leave a handler behind on the old event.
    Ref<GameEvent> heard;

    void OnExecute() override {
        heard = gameEvent.Get();
        if (heard) heard->Subscribe(this, [this] { EndAction(true); });
    }
    void OnStop() override {
        if (heard) heard->UnsubscribeAll(this);
        heard = nullptr;
    }
    FIELDS(WaitGameEvent, ActionTask, gameEvent)
};

REGISTER_TASK(InvokeGameEvent);
REGISTER_TASK(WaitGameEvent);

}  // namespace Morvaine::Graphs::Events

namespace Morvaine::Graphs::Bind {

// Adds nothing to its base; it gives this instance of the template a plain name that can be
// registered beside the other references.
struct RelicReference : BindReference<Ref<RelicItemData>> {
    FIELDS(RelicReference, BindReference<Ref<RelicItemData>>)
};

REGISTER(BooleanReference);
REGISTER(IntReference);
REGISTER(StringReference);
REGISTER(RelicReference);

}  // namespace Morvaine::Graphs::Bind
