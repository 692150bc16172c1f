/*
 * Runs small behaviour graphs written as JSON and checks the exact order in which their tasks are
 * started, updated and stopped. Probe, Flag and Lit are tasks that write what happens to them into
 * shared lists. The fixture wraps a graph's body into a full asset, gives it to an owner on a
 * spawned agent, and lets a test read and empty the notes. Tests then advance frames and compare
 * the notes, or the owner's variables, with what the graph should have done by then.
 */
#include "engine/graph/graph.hpp"

#include "engine/base/strings.hpp"
#include "support/game_test.hpp"

namespace Morvaine::Graphs::Probes {

// It outlasts a single test, so the fixture clears it on construction.
std::vector<std::string> calls;

/// Notes its operations as "name.operation"; ends after `updates` updates (0: in its start), never when negative.
struct Probe : ActionTask {
    Param<std::string> name = std::string("P");
    Param<int> updates = 0;
    bool throws = false;
    int updated = 0;

    void Note(const char* what) { calls.push_back(name.Get() + "." + what); }
    void OnExecute() override {
        // The same task object can be started again, as in a repeat, and must count from zero each
        // time.
        updated = 0;
        Note("start");
        // Thrown after the note, so a broken start still appears in the list.
        if (throws) throw std::runtime_error("the probe broke");
        if (updates == 0) EndAction(true);
    }
    void OnUpdate() override {
        Note("update");
        // The count begins at 1 here, so a negative number is never met and the task runs until it
        // is stopped.
        if (++updated == updates) EndAction(true);
    }
    void OnStop() override { Note("stop"); }
    FIELDS(Probe, ActionTask, name, updates, throws)
};

/// Answers its flag, and notes when it is enabled and disabled.
struct Flag : ConditionTask {
    Param<bool> value;
    void OnEnable() override { calls.push_back("enable"); }
    void OnDisable() override { calls.push_back("disable"); }
    bool OnCheck() override { return value; }
    FIELDS(Flag, ConditionTask, value)
};

/// Something for a condition to find on its agent.
struct Lantern : Component {
    std::string label;
    FIELDS(Lantern, Component, label)
};
REGISTER(Lantern);

std::vector<std::string> lanternsSeen;

/// Notes the label of the lamp on its agent, each time it is checked, and answers no.
struct Lit : ConditionOn<Lantern> {
    bool OnCheck() override {
        lanternsSeen.push_back(agent->label);
        // Answering no keeps the machine in its state, so the transitions after this one are
        // checked in the same step too.
        return false;
    }
    FIELDS(Lit, ConditionOn<Lantern>)
};

REGISTER_TASK(Probe);
REGISTER_TASK(Flag);
REGISTER_TASK(Lit);

}  // namespace Morvaine::Graphs::Probes

namespace Morvaine {
namespace {

using Graphs::Probes::calls;
using Graphs::Probes::Lantern;
using Graphs::Probes::lanternsSeen;

// Inside this unnamed namespace the class hides the namespace Morvaine::Graphs, so what the tests
// need from Probes is brought in by the using lines above it.
class Graphs : public GameTest {
protected:
    Graphs() { calls.clear(); }

    // The body comes without its outer braces. The "using" entry lets graphs name the tasks in
    // Probes without their namespace.
    Graph& Load(std::string body) {
        return dynamic_cast<Graph&>(
            BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.Probes"], )" + body + "}"));
    }
    Ref<GraphOwner> Run(const std::string& body, const std::string& object = R"({"name": "Agent"})") {
        Graph& graph = Load(body);
        agent = Spawn(object);
        return agent->AddComponent<GraphOwner>([&](GraphOwner& owner) { owner.graph = &graph; });
    }
    // Reading also empties the list, so each comparison covers only what happened since the one
    // before.
    static std::string Calls() { return Join(std::exchange(calls, {}), " "); }
    std::string LoadError(const std::string& body) {
        try {
            Load(body);
        } catch (const ContentError& error) {
            return error.what();
        }
        // None of the expected messages occurs in this word, so a faulty graph that loads fails
        // its test.
        return "loaded";
    }

    Ref<SceneObject> agent;
};

TEST_F(Graphs, RunsEachActionsOperationsInTheirOrder) {
    // Start and first update share a frame. With 0 the task ends in its start and is never
    // updated; with 2 it is still running after the first frame and ends in the next.
    const struct {
        int updates;
        const char* firstStep;
    } cases[] = {
        {0, "P.start P.stop"},
        {1, "P.start P.update P.stop"},
        {2, "P.start P.update"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.updates);
        const auto owner = Run(R"("root": {"Probe": {"updates": )" + std::to_string(c.updates) + "}}");
        Frames();
        EXPECT_EQ(Calls(), c.firstStep);
        Frames(3);
        EXPECT_FALSE(owner->IsRunning());
        Destroy(agent);
        // The last three frames may have added notes that nobody read, and these would spill into
        // the next case.
        calls.clear();
    }
}

TEST_F(Graphs, AnEndInAHandlerIsSeenAtTheNextUpdateAndASecondEndDoesNothing) {
    const auto owner = Run(R"("root": {"sequence": [{"WaitEvent": {"eventName": "Go"}}, {"Probe": {"updates": -1}}]})");
    // The wait has to be running before the events are sent, or there would be no listener for
    // them.
    Frames();
    owner->SendEvent("Go");
    owner->SendEvent("Go");
    // The event marks the wait as ended, but the sequence moves on only in the next frame. The
    // second and third events find it already over, so the probe is neither started twice nor
    // disturbed.
    EXPECT_EQ(Calls(), "");
    Frames();
    EXPECT_EQ(Calls(), "P.start P.update");
    owner->SendEvent("Go");
    Frames();
    EXPECT_EQ(Calls(), "P.update");
}

TEST_F(Graphs, ElapsedTimeIsGraphTimeAndWaitCountsFixedSteps) {
    const auto owner = Run(R"("root": {"sequence": [{"wait": 0.1}, {"Probe": {}}]})");
    // Five frames are still spent waiting. The sixth ends the wait and runs the probe in the same
    // step, so being off by one frame either way fails.
    Frames(5);
    EXPECT_EQ(Calls(), "");
    Frames();
    EXPECT_EQ(Calls(), "P.start P.stop");
    EXPECT_FALSE(owner->IsRunning());
}

TEST_F(Graphs, ParametersReadLiteralsVariablesAndConversions) {
    const auto owner =
        Run(R"("variables": {"int count": 3, "float speed": 0, "Transform target": null, "Vector3 at": 0},
        "root": {"sequence": [
            {"SetFloat": {"variable": "$speed", "value": "$count"}},
            {"SetVariable<Vector3>": {"variable": "$at", "value": "$target"}},
            {"SetInt": {"variable": "$count", "operation": "Add", "value": 2}},
            {"SetInt": {"variable": null, "value": 9}}
        ]})");
    const Ref<SceneObject> target = Spawn(R"({"name": "Target", "position": [4, 2]})");
    // Set after the graph is loaded but before its first frame, so the sequence already finds the
    // target.
    owner->SetVariable("target", Ref<Transform>(target->transform));
    Frames();
    // The steps run in order: speed takes count while it is still 3, turned into a float, and only
    // then does count become 5. A Transform read as a Vector3 gives its position. Writing to a
    // null variable does nothing.
    EXPECT_EQ(*owner->GetVariable("speed")->As<float>(), 3);
    EXPECT_EQ(*owner->GetVariable("count")->As<int>(), 5);
    EXPECT_EQ(*owner->GetVariable("at")->As<Vector3>(), Vector3(4, 2, 0));
}

TEST_F(Graphs, AFaultyGraphFailsAtLoadWithItsPlace) {
    const struct {
        const char* body;
        const char* message;
    } cases[] = {
        {R"("root": {"sequence": [{"Nonesuch": {}}]})", "root.sequence[0].Nonesuch: there is no task Nonesuch"},
        {R"("root": {"Probe": {"speed": 1}})", "has no such field"},
        {R"("root": {"Probe": {"updates": "$missing"}})", "there is no variable $missing"},
        {R"("variables": {"string word": "x"}, "root": {"Probe": {"updates": "$word"}})", "$word is a string"},
        {R"("variables": {"flot speed": 1}, "root": {"Probe": {}})", "there is no type flot"},
        {R"("root": {"sequence": [], "selector": []})", "a node has one kind"},
        {R"("states": {"A": {"then": "B"}})", "there is no state B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string error = LoadError(c.body);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(Graphs, ConditionsStayEnabledBetweenTicksUntilTheGraphStops) {
    const auto owner = Run(R"("variables": {"bool open": false},
        "root": {"repeat": "forever", "do": {"selector": [{"Flag": {"value": "$open"}}, {"Probe": {"updates": -1}}]}})");
    Frames(3);
    // The flag is asked again in later ticks but enabled once. Stopping undoes things in reverse:
    // first the running probe, then the condition, both at once and without another frame.
    EXPECT_EQ(Calls(), "enable P.start P.update P.update P.update");
    owner->SetEnabled(false);
    EXPECT_EQ(Calls(), "P.stop disable");
}

TEST_F(Graphs, AConditionAlwaysAsksTheAgentComponentThatIsThereNow) {
    // Checked in every step, a condition keeps what it found on its agent: whatever replaces that must be seen.
    const auto owner = Run(R"("variables": {"Transform holder": null},
        "states": {"Watch": {"do": {"Probe": {"updates": -1}}, "to": [
            {"if": {"Lit": {}}, "go": "Watch"}, {"if": {"Lit": {}, "agent": "$holder"}, "go": "Watch"}]}})",
                           R"({"name": "Agent", "Lantern": {"label": "first"}})");
    const Ref<SceneObject> holder = Spawn(R"({"name": "Holder", "Lantern": {"label": "held"}})");
    const Ref<SceneObject> other = Spawn(R"({"name": "Other", "Lantern": {"label": "other"}})");
    const auto light = [&](const char* label) {
        agent->AddComponent<Lantern>([&](auto& lamp) { lamp.label = label; });
    };
    const auto putOut = [&] { Destroy(agent->GetComponent<Lantern>().Get()); };
    // Each step makes a change, then lists the labels seen in the next frame, in the order of the
    // transitions. While holder is null or its object is destroyed, the second condition has no
    // agent and is not checked.
    const std::pair<std::function<void()>, std::vector<std::string>> steps[] = {
        {[] {}, {"first"}},
        {[&] { owner->SetVariable("holder", Ref<Transform>(holder->transform)); }, {"first", "held"}},
        {[&] {
             putOut();
             light("second");
         },
         {"second", "held"}},
        {putOut, {"held"}},
        {[&] { light("third"); }, {"third", "held"}},
        {[&] { owner->SetVariable("holder", Ref<Transform>(other->transform)); }, {"third", "other"}},
        {[&] { Destroy(other); }, {"third"}},
    };
    Frames();
    for (const auto& [change, expected] : steps) {
        change();
        // Cleared after the change and before the frame, so only checks made with the change in
        // place count.
        lanternsSeen.clear();
        Frames();
        EXPECT_EQ(lanternsSeen, expected);
    }
}

TEST_F(Graphs, AThrowingTaskIsLoggedFailsAndPlayGoesOn) {
    Run(R"("root": {"selector": [{"Probe": {"name": "A", "throws": true}}, {"Probe": {"name": "B"}}]})");
    Frames();
    EXPECT_EQ(TakeUncaught().size(), 1u);
    // The throw counts as a failure of A, so the selector goes on to B in the same frame. A is
    // still stopped properly.
    EXPECT_EQ(Calls(), "A.start A.stop B.start B.stop");
}

TEST_F(Graphs, DeactivatingTheOwnerMidTickStopsTheRestAndEnablingStartsAfresh) {
    Run(R"("root": {"sequence": [
        {"Probe": {"name": "A"}}, {"SetActive": {"active": false}}, {"Probe": {"name": "B"}}]})");
    Frames();
    EXPECT_EQ(Calls(), "A.start A.stop");
    EXPECT_FALSE(agent->IsActiveSelf());
    agent->SetActive(true);
    Frames();
    // Enabling starts the sequence from the top, which switches the agent off again before B. Had
    // it resumed, B would have been noted.
    EXPECT_EQ(Calls(), "A.start A.stop");
}

TEST_F(Graphs, StateMachinesFollowTransitionsInOrderAndFromAnyState) {
    const auto owner = Run(R"("variables": {"bool hurt": false, "bool dead": false},
        "states": {
            "Idle": {"do": {"Probe": {"name": "Idle"}}, "then": "Walk"},
            "Walk": {"do": {"Probe": {"name": "Walk", "updates": -1}}, "to": [{"if": {"Flag": {"value": "$hurt"}}, "go": "Idle"}]},
            "Dead": {"do": {"Probe": {"name": "Dead", "updates": -1}}}
        },
        "anyState": [{"if": {"CheckBool": {"value": "$dead"}}, "go": "Dead"}])");
    Frames(2);
    // The conditions on a state's way out are enabled before its task starts, and disabled after
    // that task stops. CheckBool leaves no notes, so the single "enable" belongs to Walk's Flag.
    EXPECT_EQ(Calls(), "Idle.start Idle.stop enable Walk.start Walk.update");
    owner->SetVariable("dead", true);
    Frames();
    EXPECT_EQ(Calls(), "Walk.stop disable Dead.start Dead.update");
}

TEST_F(Graphs, SubGraphsTakeParametersThatDefaultToTheCallersVariables) {
    AddContent("graphs/test/count.json", R"({"type": "Graph",
        "inputs": {"int count": 0, "int step": 1},
        "root": {"SetInt": {"variable": "$count", "operation": "Add", "value": "$step"}}})");
    const auto owner = Run(R"("variables": {"int count": 10, "int other": 0}, "root": {"sequence": [
        {"subgraph": "graphs/test/count"},
        {"subgraph": "graphs/test/count", "with": {"count": "$other", "step": 5}}]})");
    Frames();
    // Without "with", count stands for the caller's variable of the same name, while step, which
    // the caller lacks, keeps its default: 10 + 1. The second call is pointed at other, 0 + 5, and
    // leaves count alone.
    EXPECT_EQ(*owner->GetVariable("count")->As<int>(), 11);
    EXPECT_EQ(*owner->GetVariable("other")->As<int>(), 5);
}

TEST_F(Graphs, TypedEventsReachOnlyListenersOfExactlyTheirType) {
    const auto owner = Run(R"("variables": {"int got": 0}, "root": {"sequence": [
        {"WaitEvent<int>": {"eventName": "Phase", "received": "$got"}}, {"Probe": {}}]})");
    Frames();
    // Neither a float nor an event without a value reaches a listener for int. The name is matched
    // regardless of case, so only the type can be what holds these two back.
    owner->SendEvent("phase", EventValue::Of(2.5f));
    owner->SendEvent("phase");
    Frames();
    EXPECT_EQ(Calls(), "");
    owner->SendEvent("PHASE", EventValue::Of(7));
    Frames();
    EXPECT_EQ(Calls(), "P.start P.stop");
    EXPECT_EQ(*owner->GetVariable("got")->As<int>(), 7);
}

}  // namespace
}  // namespace Morvaine
