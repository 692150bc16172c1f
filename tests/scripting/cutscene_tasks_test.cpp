/*
 * Plays cutscenes from graphs in the full UI scene and checks how long a graph waits and who holds
 * the player's input meanwhile. Run puts a Director and a GraphOwner on one stage object and hands
 * the graph its director through the variable `scene`. The tests then step frames and read `done`,
 * which the last task of each sequence sets, so a true value means that all tasks before it have
 * ended. The director stays in the fixture for tests to inspect or change.
 */
#include "data/player_model/player_reference.hpp"
#include "engine/graph/graph.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "ui/cutscene/cutscene_manager.hpp"
#include "ui/ui_manager.hpp"
#include "ui/ui_test.hpp"

namespace Morvaine {
namespace {

/// The whole game from its first scene, so that the cutscene player is there, and a graph that plays a cutscene of
/// three seconds and then notes what it saw.
class CutsceneTasks : public UI::UITest {
protected:
    // `root` is spliced into the JSON as it is, so it must be one complete value. No frame is
    // stepped in here, so a caller may still change the director before the cutscene starts.
    Ref<GraphOwner> Run(const std::string& root) {
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.Timeline",
            "Morvaine.Graphs.GameController"], "variables": {"Director scene": null, "bool done": false},
            "root": )" + root + "}"));
        const auto stage = Spawn(R"({"Director": {"sequence": {"type": "Sequence", "duration": 3}}})");
        director = stage->GetComponent<Director>();
        const auto owner = stage->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        owner->SetVariable("scene", director);
        return owner;
    }
    // For variables that the graph declares as bool: both lookups are dereferenced unchecked.
    static bool Read(const Ref<GraphOwner>& owner, std::string_view name) {
        return *owner->GetVariable(name)->As<bool>();
    }

    Ref<Director> director;
};

TEST_F(CutsceneTasks, AWaitingCutsceneEndsWhenTheDirectorStopsAndTheGraphFindsThePlayerFree) {
    // The second case holds the key from 0.04 s to 1.34 s and must end near 1.4 s, far short of
    // the whole 3 s. The third is done before the polling starts, so its count stays at 0.04.
    const struct {
        bool waitUntilFinish;
        double holdSkip;  // seconds; 0 plays it whole
        double doneAfter;
    } cases[] = {{true, 0, 3.05}, {true, 1.3, 1.4}, {false, 0, 0.04}};
    for (const auto& c : cases) {
        // Doubled braces come out as single ones for the JSON; only the lone pair takes the flag,
        // printed as true or false.
        const auto owner = Run(fmt::format(R"({{"sequence": [{{"PlayCutscene": {{"director": "$scene",
            "waitUntilFinish": {}, "fadeIn": "Hard", "fadeOut": "None"}}}}, {{"SetBool": {{"variable": "$done"}}}}]}})",
                                           c.waitUntilFinish));
        Frames(2);
        EXPECT_TRUE(UI::UIManager::CutsceneManager().IsPlaying()) << c.waitUntilFinish;
        EXPECT_FALSE(PlayerReference::InputActive());
        double waited = 0.04;
        if (c.holdSkip > 0) {
            SimulatedInput::Hold("escape");
            RunFor(c.holdSkip);
            SimulatedInput::Release("escape");
            waited += c.holdSkip;
        }
        // The cap of 5 s keeps a graph that never finishes from hanging the test; the check below
        // then fails.
        while (!Read(owner, "done") && waited < 5) {
            Frames();
            waited += frameSeconds;
        }
        EXPECT_NEAR(waited, c.doneAfter, 0.15) << c.waitUntilFinish << " " << c.holdSkip;
        if (c.waitUntilFinish) {
            // The task's handler ran first at the stop, yet the graph went on only once the player was given back.
            EXPECT_TRUE(PlayerReference::InputActive()) << c.holdSkip;
            EXPECT_EQ(director->GetState(), Director::State::Stopped);
            // The test subscribes nothing itself, so zero means that whoever listened during the
            // play has let go.
            EXPECT_EQ(director->stopped.Count(), 0);
        } else {
            EXPECT_EQ(director->GetState(), Director::State::Playing);  // the cutscene plays on
            // Outlasts the 3 s sequence, so that the closing checks hold for both kinds of case.
            RunFor(3.2);
        }
        EXPECT_TRUE(PlayerReference::InputActive());
        EXPECT_FALSE(UI::UIManager::CutsceneManager().IsPlaying());
        Destroy(owner->sceneObject);
        Frames();
    }
}

TEST_F(CutsceneTasks, WaitSkipHearsOnlyPressesMadeWhileItWaits) {
    const auto owner = Run(R"({"sequence": [{"wait": 0.5}, {"waitUntil": {"WaitSkip": {}}}, {"wait": 0.5},
        {"waitUntil": {"WaitSkip": {}}}, {"SetBool": {"variable": "$done"}}]})");
    // Press and release each get three frames, so neither is over before a frame has seen it.
    const auto tap = [this] {
        SimulatedInput::Hold("escape");
        Frames(3);
        SimulatedInput::Release("escape");
        Frames(3);
    };
    tap();  // before the first wait: unheard
    RunFor(0.6);
    tap();  // ends the first wait; its release comes after the wait is over
    RunFor(1);
    EXPECT_FALSE(Read(owner, "done"));  // the second wait starts afresh
    tap();
    EXPECT_TRUE(Read(owner, "done"));
}

TEST_F(CutsceneTasks, ACutsceneWithATrackThatCannotBeBuiltStillEndsAndGivesThePlayerBack) {
    const auto owner = Run(R"({"sequence": [{"PlayCutscene": {"director": "$scene"}},
        {"SetBool": {"variable": "$done"}}]})");
    // Swapped before the first frame, so the cutscene plays this one-second sequence and 1.2 s is
    // enough to see it end. Its dialogue track holds a clip of another kind, which makes the build
    // of the track fail.
    director->sequence = &dynamic_cast<Sequence&>(BuildAsset(R"({"type": "Sequence", "duration": 1, "tracks": [
        {"type": "Morvaine.Timeline.Dialogue.DialogueTrack", "name": "Lines", "clips": [{"start": 0, "duration": 1,
            "asset": {"type": "ActivationClip"}}]}]})"));
    Frames(2);
    EXPECT_FALSE(PlayerReference::InputActive());
    RunFor(1.2);
    EXPECT_TRUE(Read(owner, "done"));
    EXPECT_TRUE(PlayerReference::InputActive());
    const auto uncaught = TakeUncaught();
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_NE(uncaught[0].find("dialogue clips only"), std::string::npos) << uncaught[0];
}

}  // namespace
}  // namespace Morvaine
