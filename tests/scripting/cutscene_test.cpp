/*
 * Plays a catalogue sequence against a small stage and checks what its tracks do when it runs
 * through, pauses, jumps or starts again. The fixture binds the sequence's names to stage objects
 * before any Play, and its handlers collect rings, stops and the last shake, which the tests
 * compare after stepping time. A graph test drives the same director through a task. Two tests
 * without the fixture call the mixer input helpers and the label shortening directly.
 */
#include "core/paths/path_pack.hpp"
#include "core/shake/shake_data.hpp"
#include "core/shake/shaker.hpp"
#include "core/shared/game_event.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/canvas/text.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/graph/graph.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "scripting/cutscene/timeline_extensions.hpp"
#include "scripting/cutscene/tracks.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using Timeline::Dialogue::ShortSentence;
using Timeline::InputWeight::FloatVariable;

/// The game's cutscene of every kind of track, the mine descent: a cart follows a path under a caption while the
/// camera shakes, a weight is published, a bell rings at 0.5 s and 1.5 s, and the player is faded, walked and stood in
/// for.
constexpr const char* sequence = "cutscenes/mine_descent";

class Cutscenes : public GameTest {
protected:
    // Everything the sequence refers to is bound here, before a test calls Play: bindings go by
    // track name, references by the name used for the path and the mark.
    Cutscenes() {
        const Ref<Sequence> asset = Catalogue::Load<Sequence>(sequence);
        weight =
            &dynamic_cast<FloatVariable&>(BuildAsset(R"({"type": "Morvaine.Timeline.InputWeight.FloatVariable"})"));
        // The rails start at x = 10 and their curve ends 4 further on, which is why the tests
        // expect the cart at x = 14.
        stage = Spawn(R"({"name": "Stage", "children": {
            "Rails": {"position": [10, 0], "PathReference": {"pathPack": {"type": "PathPack",
                "curves": [{"startTangent": [1, 0], "endTangent": [3, 0], "endPosition": [4, 0]}]}}},
            "Cart": {}, "Mark": {"position": [3, 1]}, "Puppet": {},
            "View": {"VirtualCamera": {}},
            "Caption": {"Rect": {}, "Text": {"text": ""}},
            "Bell": {"GameEventReceiver": {}}}})");
        director = stage->AddComponent<Director>([&](Director& d) { d.sequence = asset; });
        // These four bind to whole objects under the children's own names, while Shake needs the
        // camera component and Weight an asset.
        for (const char* name : {"Cart", "Puppet", "Caption", "Bell"}) director->SetBinding(name, Child(name));
        director->SetBinding("Shake", Child("View")->GetComponent<VirtualCamera>().Get());
        director->SetBinding("Weight", weight);
        director->references["Rails"] = Child("Rails")->GetComponent<PathReference>().Get();
        director->references["Mark"] = Child("Mark");
        bell = Catalogue::Load<GameEvent>("events/world/player_death");
        // Counts the event itself, so a ring is noted whatever the receiver on the Bell object
        // does with it.
        bell->Subscribe(this, [this] { ++rings; });
        director->stopped.Subscribe(this, [this](Director&) { ++stops; });
        Shaker::OnUpdateShake.Subscribe(this, [this](const ShakeResult& shake) { lastShake = shake.power; });
    }
    // The child must exist, since the result of Find is dereferenced at once.
    SceneObject* Child(const char* name) { return stage->transform->Find(name)->sceneObject; }
    Vector3 Cart() { return Child("Cart")->transform->Position(); }

    Ref<SceneObject> stage;
    Ref<Director> director;
    Ref<GameEvent> bell;
    FloatVariable* weight = nullptr;
    int rings = 0, stops = 0;
    // Starts at a value that the tests never expect, so a later 0 proves that a shake update has
    // arrived.
    float lastShake = -1;
};

// LongCaption derives from Caption so that a lookup that accepted derived kinds would show itself.
struct Caption : ClipBehaviour {};
struct LongCaption : Caption {};
struct Shot : ClipBehaviour {};

TEST(TimelineInputs, TheLeadingInputAndItsBehaviourAreFoundByTheirExactKind) {
    Caption caption;
    LongCaption longCaption;
    Shot shot;
    // The second input leads with 0.6. The third has no weight, yet it can still be found by index
    // or by kind.
    const MixerInput inputs[] = {{nullptr, &caption, 0.4f}, {nullptr, &shot, 0.6f}, {nullptr, &longCaption, 0}};
    using namespace TimelineExtensions;
    EXPECT_EQ(GetCurrentInputIndex(inputs), 1);
    EXPECT_EQ(GetCurrentBehaviour<Shot>(inputs), &shot);
    EXPECT_EQ(GetCurrentBehaviour<Caption>(inputs), nullptr) << "another kind leads";
    EXPECT_EQ(GetBehaviourByIndex<Caption>(inputs, 0), &caption);
    EXPECT_EQ(GetBehaviourByIndex<Caption>(inputs, 2), nullptr) << "a kind of its own, though derived";
    EXPECT_THROW(GetBehaviourByIndex<Caption>(inputs, 3), std::out_of_range);
    EXPECT_TRUE(HasInputOfType<LongCaption>(inputs));
    Caption* found = nullptr;
    EXPECT_FALSE(TryGetBehaviour<Caption>(&shot, found));
    EXPECT_EQ(found, nullptr);
    // With no weight above zero nothing leads, even though the only input is of the kind asked
    // for.
    const MixerInput silent[] = {{nullptr, &caption, 0}};
    EXPECT_EQ(GetCurrentBehaviour<Caption>(silent), nullptr);
}

TEST_F(Cutscenes, APlayedSequenceDrivesEveryTrackAndEndsClean) {
    director->Play();
    // Lies between the bells at 0.5 s and 1.5 s, so exactly one has rung.
    RunFor(0.76);
    EXPECT_NEAR(Child("Caption")->GetComponent<Text>()->color.a, 0.48f, 0.05f);
    EXPECT_EQ(Child("Caption")->GetComponent<Text>()->GetText(), "Down the mine");
    EXPECT_NEAR(lastShake, 0.5f, 0.05f);
    EXPECT_EQ(weight->value, 1);
    EXPECT_EQ(rings, 1);
    // Brings the time to 2.26 s, past the second bell and the end of the sequence.
    RunFor(1.5);
    EXPECT_EQ(director->GetState(), Director::State::Stopped);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(rings, 2);
    EXPECT_NEAR(Cart().x, 14, 1e-3f);
    EXPECT_EQ(lastShake, 0);
    EXPECT_EQ(weight->value, -1);
}

TEST_F(Cutscenes, PausingTheDirectorMarksTheInputWeightAndPlayTakesItBack) {
    director->Play();
    RunFor(0.5);
    ASSERT_EQ(weight->value, 1);
    director->Pause();
    EXPECT_EQ(weight->value, -1);
    // The weight is published again by the running track, so frames have to pass before it is
    // read.
    director->Play();
    Frames(2);
    EXPECT_EQ(weight->value, 1);
}

TEST_F(Cutscenes, ASkipFiresWhatItPassesAndLeavesEachTrackWhereTheWholeWouldHave) {
    director->Play();
    Frames();
    // Jumps over both bells at once. They must ring within this call, as no frame runs before the
    // count is checked; the last 0.1 s is left to play out so that the director stops by itself.
    director->SetTime(director->Duration() - 0.1);
    EXPECT_EQ(rings, 2);
    EXPECT_NEAR(Cart().x, 14, 1e-3f);
    RunFor(0.5);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(lastShake, 0);
}

TEST_F(Cutscenes, AStopHandlerMayPlayTheSequenceAgain) {
    director->stopped.Subscribe(this, [this](Director& d) {
        // Relies on the fixture's handler having counted this stop already: the first makes
        // `stops` 1 and plays again, the second makes it 2 and lets the director rest. Two plays
        // with two bells each give the four rings.
        if (stops < 2) d.Play();
    });
    director->Play();
    RunFor(4.5);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(rings, 4);
}

TEST_F(Cutscenes, AGraphWaitsForItsTimelineAndASkipEndsTheWaitToo) {
    auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.Timeline"],
        "variables": {"Director scene": null, "bool done": false}, "root": {"sequence": [
            {"PlayTimeline": {"director": "$scene"}}, {"SetBool": {"variable": "$done"}}]}})"));
    const auto owner = stage->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
    owner->SetVariable("scene", director);
    Frames(2);
    EXPECT_EQ(director->GetState(), Director::State::Playing);
    EXPECT_FALSE(*owner->GetVariable("done")->As<bool>());
    // Leaves 0.1 s to play, so the 0.3 s that follow see the natural stop that the waiting task
    // needs.
    director->SetTime(director->Duration() - 0.1);
    RunFor(0.3);
    EXPECT_TRUE(*owner->GetVariable("done")->As<bool>());
    EXPECT_EQ(director->stopped.Count(), 1);  // the fixture's own handler
}

// The limit acts as the last index kept and not as a length: with 30, characters 0 to 30 stay,
// which makes 31. Dots follow whenever a line is longer than the limit, so one of 31 keeps all its
// letters and gains them too.
TEST(DialogueTrack, LabelsKeepThirtyOneCharactersOfALongLine) {
    const std::string thirty(30, 'a'), thirtyOne(31, 'b'), forty(40, 'c');
    EXPECT_EQ(ShortSentence(thirty, 30), thirty);
    EXPECT_EQ(ShortSentence(thirtyOne, 30), thirtyOne + "...");
    EXPECT_EQ(ShortSentence(forty, 30), std::string(31, 'c') + "...");
}

}  // namespace
}  // namespace Morvaine
