/*
 * Runs graph tasks from JSON and checks what they leave in variables, the log, saved state and
 * event handlers. Run builds a graph and attaches it to a new object; run-time values are then put
 * into its variables, Frames lets the tasks execute, and Get reads the outcome. Other tests
 * compare the labels that tasks show. An uncaught error fails a test when the fixture is
 * destroyed, unless TakeUncaught has collected it.
 */
#include "core/persistence/persistence_manager.hpp"
#include "core/shared/game_event.hpp"
#include "engine/graph/labels.hpp"
#include "scripting/tasks/graph_references.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using Graphs::Utils::GraphReferences;

class Tasks : public GameTest {
protected:
    // The using list lets a test write short task names from these namespaces; Load adds no such
    // list. BuildAsset keeps ownership of the graph, so the pointer stored by Attach is valid
    // until the next Restart.
    Ref<GraphOwner> Run(const std::string& body, const std::string& object = R"({"name": "Agent"})") {
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.Utils",
            "Morvaine.Graphs.Events", "Morvaine.Graphs.Persistence", "Morvaine.Graphs.Engine"], )" +
                                                      body + "}"));
        return Attach(graph, Spawn(object));
    }
    Ref<GraphOwner> Attach(Graph& graph, const Ref<SceneObject>& agent) {
        // The graph is assigned inside the callback, as the component is added, so the owner has
        // it from the start.
        return agent->AddComponent<GraphOwner>([&](GraphOwner& owner) { owner.graph = &graph; });
    }
    Graph& Load(const std::string& body) {
        return dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", )" + body + "}"));
    }
    // Copies the variable's value into a T by way of the graph's own conversion. The braces in T
    // value{} give plain types a defined zero to begin with.
    template <class T>
    static T Get(const Ref<GraphOwner>& owner, std::string_view name) {
        T value{};
        GraphTypes::Convert(owner->GetVariable(name)->Get(), PlaceOfValue(value));
        return value;
    }
};

TEST_F(Tasks, SendingToANamedGraphReachesItsListenersByNameIgnoringCaseAndByExactType) {
    const auto door = Run(R"("variables": {"int opened": 0, "int phase": 0}, "root": {"repeat": "forever", "do":
        {"selector": [
            {"sequence": [{"ListenEvent": {"eventName": "Open"}}, {"SetInt": {"variable": "$opened", "operation": "Add", "value": 1}}]},
            {"sequence": [{"ListenEvent<int>": {"eventName": "Phase", "outValue": "$phase"}}]}
        ]}})",
                          R"({"name": "Door"})");
    const auto other = Run(R"("root": {"wait": 100})", R"({"name": "Other"})");
    const Ref<SceneObject> hall = Spawn(R"({"name": "Hall"})");
    // "Door" occurs twice and the first entry wins. Unlike event names, graph names are compared
    // with their case, so "door" is a separate entry and "DOOR" matches nothing and throws.
    auto references = hall->AddComponent<GraphReferences>(
        [&](GraphReferences& r) { r.references = {{"Door", door}, {"door", other}, {"Door", other}}; });
    EXPECT_EQ(references->GetGraph("Door"), door.Get());
    EXPECT_EQ(references->GetGraph("door"), other.Get());
    EXPECT_THROW(references->GetGraph("DOOR"), InvalidOperationError);

    Frames();
    // Both sends fall between two steps and the listener sees them as one event, so opened becomes
    // 1 and not 2. The different spellings reach the same listener.
    door->SendEvent("OPEN");
    door->SendEvent("open");
    Frames(3);
    EXPECT_EQ(Get<int>(door, "opened"), 1);

    // One sequence sends a float 2, then the ints 3 and 7. The listener takes ints, and the last
    // one sent decides the final phase.
    const auto sender = Run(R"("root": {"sequence": [
        {"SendEventToReference<float>": {"graph": "Door", "eventName": "Phase", "value": 2}},
        {"SendEventToReference<int>": {"graph": "Door", "eventName": "Phase", "value": 3}},
        {"SendEventToReference<int>": {"graph": "Door", "eventName": "Phase", "value": 7}}]})",
                            R"({"name": "Sender"})");
    // The task looks the name up in the references on its own object, so the component must be
    // there before the first frame runs the task.
    sender->sceneObject->AddComponent<GraphReferences>([&](GraphReferences& r) { r.references = {{"Door", door}}; });
    Frames(2);
    EXPECT_EQ(Get<int>(door, "phase"), 7);
}

TEST_F(Tasks, ATaskNamesItselfByItsLabelOnItsNodeAndInTheLog) {
    // The entries cover the ways a value appears in a label: a constant string in quotes, a
    // variable with its $, null as NONE, and an operation as its sign. The two game event tasks
    // show their class name split into words.
    const auto owner = Run(R"("variables": {"string door": "Gate", "int count": 0}, "root": {"selector": [
        {"SendEventToReference": {"graph": "Nowhere", "eventName": "Open"}},
        {"ListenEvent": {"eventName": "Open"}},
        {"ListenEvent": {"eventName": "$door"}},
        {"ListenEvent": {"eventName": null}},
        {"ListenEvent<int>": {"eventName": "Phase", "outValue": "$count"}},
        {"WaitUntilEvent<float>": {"eventName": "Phase"}},
        {"SetInt": {"variable": "$count", "operation": "Add", "value": 2}},
        {"CheckFloat": {"a": 1.5, "comparison": "GreaterOrEqualTo", "b": 2}},
        {"InvokeGameEvent": {}},
        {"WaitGameEvent": {}}]})");
    // The empty reference list makes "Nowhere" unknown, so the first task throws. That is the
    // single error collected at the end.
    owner->sceneObject->AddComponent<GraphReferences>();
    Frames();
    std::vector<std::string> labels;
    // Tasks are listed in the order of the JSON, so the labels can be compared as one vector.
    for (const auto& task : owner->Instance()->Tasks()) labels.push_back(task->Label());
    const std::vector<std::string> expected = {
        R"(Send Event to <b>"Nowhere"</b> [<b>"Open"</b>])",
        R"([<b>"Open"</b>])",
        "[<b>$door</b>]",
        "[<b>NONE</b>]",
        "Event [<b>\"Phase\"</b>]\n<b>$count</b> = intEvent",
        R"(Wait until <<b>float</b>> [<b>"Phase"</b>])",
        "<b>$count</b> += <b>2</b>",
        "<b>1.5</b> >= <b>2</b>",
        "Invoke Game Event",
        "Wait Game Event",
    };
    EXPECT_EQ(labels, expected);

    // The log names a failing task by its label, without the marks.
    const std::vector<std::string> errors = TakeUncaught();
    // Collecting the error also keeps the fixture from reporting it as a failure of this test.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(R"((Send Event to "Nowhere" ["Open"]) on Agent)"), std::string::npos) << errors[0];
}

// No frame is run: the labels come from the settings of the tasks, before any of them has
// executed.
TEST_F(Tasks, TheGamesTasksShowWhatTheyDoWithWhat) {
    const auto owner = Run(R"("variables": {"float y": 0, "bool a": false, "bool b": false, "bool both": false,
        "Vector2 from": [1, 2], "Vector2 to": [0, 0], "Vector3 to3": [0, 0, 0]},
        "root": {"parallel": [
        {"Morvaine.Graphs.Player.CheckPlayerMana": {"value": 30}},
        {"Morvaine.Graphs.Engine.PlayAnimation": {"waitUntilFinish": true, "stateName": "Swing"}},
        {"Morvaine.Graphs.Engine.SetVelocityXY": {"speedX": 1, "speedY": "$y"}},
        {"Morvaine.Graphs.AI.TakePercentageDamage": {"damagePercentage": 50}},
        {"Morvaine.Graphs.Engine.Graphs.Engine.Variables.SetBooleanAdvanced":
            {"booleanA": "$a", "booleanB": "$b", "operation": "Nand", "output": "$both"}},
        {"Morvaine.Graphs.Engine.Graphs.Engine.Variables.SetBooleanAdvanced": {}},
        {"Morvaine.Graphs.Engine.PlayRandomAnimation": {}},
        {"Morvaine.Graphs.Interaction.LoadScene": {"areaName": "Intro"}},
        {"Morvaine.Graphs.Engine.CombineVector2": {"initialVector": "$from", "otherVector": [3, 4], "useOtherY": true,
            "returnedVector": "$to"}},
        {"Morvaine.Graphs.Engine.SetVector3Advanced": {"operation": "Add", "setX": true, "setZ": true,
            "returnedVector": "$to3"}}]})");
    std::vector<std::string> labels;
    for (const auto& task : owner->Instance()->Tasks()) labels.push_back(task->Label());
    // Flags choose which parts are shown. With useOtherY alone, X still comes from $from while Y
    // is the 4 of [3, 4]; setX and setZ without setY give X and Z. Settings left out show as NULL
    // or as a default, such as the count of 2.
    const std::vector<std::string> expected = {
        "Player Mana >= <b>30</b>",
        R"(► Playing <b>"Swing"</b>)",
        "Velocity = (<b>1</b>, <b>$y</b>)",
        "Take 50% Damage",
        "both = !(a AND b)",
        "NULL",
        "► Play Random <b>Count = 2</b>",
        "Load Scene: <b>Intro</b>",
        "<b>$to</b> = (<b>$from</b>.X, <b>4</b>)",
        "<b>$to3</b> Add <b>X</b>, <b>Z</b>",
    };
    EXPECT_EQ(labels, expected);
}

// This works on strings alone, so it is a plain TEST and starts no application. The cases cover a
// dropped namespace and template argument, a run of capitals kept whole (HP), and a lone capital
// split from the next word (X Speed).
TEST(TaskLabels, AClassNameIsSplitIntoWordsAtItsCapitals) {
    const struct {
        std::string_view name, words;
    } names[] = {{"StopSound", "Stop Sound"},
                 {"Morvaine.Graphs.Persistence.LoadState<T>", "Load State"},
                 {"ObliqueThrowXSpeed", "Oblique Throw X Speed"},
                 {"CheckPlayerHP", "Check Player HP"},
                 {"Wait", "Wait"}};
    for (const auto& [name, words] : names) EXPECT_EQ(Labels::Words(name), words);
    EXPECT_EQ(Labels::Plain("<b>$a</b> += <b>2</b>"), "$a += 2");
}

TEST_F(Tasks, WaitingOnAGameEventHoldsOneHandlerAndLeavesNoneWhenInterrupted) {
    auto& event = dynamic_cast<GameEvent&>(BuildAsset(R"({"type": "GameEvent"})"));
    const std::string wait = R"("variables": {"GameEvent gate": null, "int passed": 0}, "root": {"sequence": [
        {"WaitGameEvent": {"gameEvent": "$gate"}}, {"SetInt": {"variable": "$passed", "value": 1}}]})";
    const auto a = Run(wait), b = Run(wait);
    // The event goes in before the first frame, because that is when the task subscribes to
    // whatever the variable holds. One handler for each of the two graphs makes a count of 2.
    for (const auto& owner : {a, b}) owner->SetVariable("gate", Ref<GameEvent>(&event));
    Frames();
    EXPECT_EQ(event.Count(), 2);
    event.Invoke();
    Frames();
    EXPECT_EQ(Get<int>(a, "passed") + Get<int>(b, "passed"), 2);
    // A wait takes its handler off once the event has come, so invoking again would reach neither
    // graph.
    EXPECT_EQ(event.Count(), 0);

    const auto c = Run(wait);
    c->SetVariable("gate", Ref<GameEvent>(&event));
    Frames();
    // There is no Invoke and no frame before the next check, so disabling the owner must itself
    // remove the handler.
    c->SetEnabled(false);
    EXPECT_EQ(event.Count(), 0);
}

TEST_F(Tasks, StatesAreKeptUnderTheRoomAndObjectNamesAcrossASlotSave) {
    PersistenceManager::NewSlot();
    // The variable starts false and the default state is true, so a true value shows that the
    // default was loaded for a key not yet stored. The graph then saves false, which the second
    // lever has to find.
    const std::string graph = R"("variables": {"bool open": false}, "root": {"sequence": [
        {"LoadState<bool>": {"defaultState": true, "currentState": "$open"}},
        {"SaveState<bool>": {"currentState": false}}]})";
    const auto first = Run(graph, R"({"name": "Lever"})");
    Frames();
    EXPECT_TRUE(Get<bool>(first, "open"));
    // With no room loaded, the room half of the key is a fixed text; the other half is the
    // object's name. Objects that share both share their state, which is how a second "Lever"
    // reads what the first one saved.
    EXPECT_TRUE(PersistenceManager::Contains("No Rooms Loaded/Lever"));
    PersistenceManager::SaveSlot(0);
    PersistenceManager::LoadSlot(0);
    const auto second = Run(graph, R"({"name": "Lever"})");
    Frames();
    EXPECT_FALSE(Get<bool>(second, "open"));

    // The key holds a bool by now, so loading it as an int ends in an uncaught error and the
    // variable keeps its 5.
    const auto mismatched = Run(R"("variables": {"int open": 5}, "root": {
        "LoadState<int>": {"currentState": "$open"}})",
                                R"({"name": "Lever"})");
    Frames();
    EXPECT_EQ(TakeUncaught().size(), 1u);
    EXPECT_EQ(Get<int>(mismatched, "open"), 5);
}

TEST_F(Tasks, ListsForgetTheEntriesThatTheirStateNames) {
    // The cases show that the state adds up flags for what to remove: 1 for destroyed entries, 2
    // for inactive ones, 4 for active ones. So 3 = 1 + 2 leaves "On", and 6 = 2 + 4 leaves just
    // the destroyed entry, written here as an empty string.
    const struct {
        int state;
        std::vector<std::string> left;
    } cases[] = {{3, {"On"}}, {0, {"On", "", "Off"}}, {1, {"On", "Off"}}, {6, {""}}, {4, {"", "Off"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const auto owner = Run(R"("variables": {"list<Transform> items": null}, "root":
            {"UpdateList<Transform>": {"list": "$items", "itemState": )" +
                               std::to_string(c.state) + "}}");
        const Ref<SceneObject> on = Spawn(R"({"name": "On"})"), gone = Spawn(R"({"name": "Gone"})"),
                               off = Spawn(R"({"name": "Off", "active": false})");
        auto& list = *owner->GetVariable("items")->As<ListRef>();
        for (const Ref<SceneObject>& object : {on, gone, off}) {
            Value& item = list->items.emplace_back(*list->element);
            *static_cast<AnyRef*>(item.GetPlace().address) = list->element->ReferTo(object->transform);
        }
        // Destroying the object after it was listed leaves an entry that no longer leads to an
        // object. State 0 must keep that entry and state 1 must drop it.
        Destroy(gone);
        Frames();
        std::vector<std::string> left;
        for (const Value& item : list->items) {
            // The cast gives null for the destroyed entry; the empty string keeps its position
            // visible in the comparison.
            auto* object = dynamic_cast<Transform*>(GraphTypes::ObjectOf(item.GetPlace()));
            left.push_back(object ? object->sceneObject->name : "");
        }
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(Tasks, TheNearestEntryAndASwapAndANullTest) {
    // The index starts at -1, which no entry has. The inverted CheckNull succeeds once a nearest
    // point is set and so ends the selector before SetBool; a true "none" would mean that the
    // output stayed null.
    const auto owner = Run(R"("variables": {"list<Transform> points": null, "int index": -1, "Transform nearest": null,
            "int a": 1, "int b": 2, "bool none": false},
        "root": {"sequence": [
            {"Morvaine.Graphs.Engine.Graphs.Engine.GetClosestPoint<Transform>": {"points": "$points", "outIndex": "$index", "outPoint": "$nearest"}},
            {"SwitchVariables<int>": {"variableA": "$a", "variableB": "$b"}},
            {"selector": [{"CheckNull": {"variable": "$nearest"}, "invert": true}, {"SetBool": {"variable": "$none"}}]}
        ]})",
                           R"({"name": "Agent", "position": [0, 0]})");
    auto& list = *owner->GetVariable("points")->As<ListRef>();
    // "Far" is 5 from the agent, while "Near" and "Tie" are both at the square root of 2, about
    // 1.41. The expected index 1 shows that a later point at an equal distance does not replace
    // the earlier one.
    for (const char* json : {R"({"name": "Far", "position": [5, 0]})", R"({"name": "Near", "position": [1, 1]})",
                             R"({"name": "Tie", "position": [-1, 1]})"}) {
        Value& item = list->items.emplace_back(*list->element);
        *static_cast<AnyRef*>(item.GetPlace().address) = list->element->ReferTo(Spawn(json)->transform);
    }
    Frames();
    EXPECT_EQ(Get<int>(owner, "index"), 1);
    // From 1 and 2, copying b over a without keeping the old value would leave 2 in both.
    EXPECT_EQ(Get<int>(owner, "a"), 2);
    EXPECT_EQ(Get<int>(owner, "b"), 1);
    EXPECT_FALSE(Get<bool>(owner, "none"));
}

TEST_F(Tasks, AVariableBoundToAValueReferenceIsSharedByEveryGraphBoundToIt) {
    const Ref<SceneObject> room =
        Spawn(R"({"name": "Room", "children": {"Switch": {"BooleanReference": {}}, "A": {}, "B": {}}})");
    // The binding names a member of a component on the Switch object, so reads and writes of the
    // variable go to that member and not to a copy in each graph.
    const std::string graph = R"("variables": {"bool on": {"bind": "#Switch:BooleanReference.value"}}, "root": )";
    Attach(Load(graph + R"({"SetBool": {"variable": "$on", "mode": "True"}})"),
           room->transform->Find("A")->sceneObject);
    // This graph does nothing but wait, so a true value seen through it has come from A's graph by
    // way of the switch.
    const auto reader = Attach(Load(graph + R"({"wait": 10})"), room->transform->Find("B")->sceneObject);
    Frames();
    EXPECT_TRUE(Get<bool>(reader, "on"));
}

}  // namespace
}  // namespace Morvaine
