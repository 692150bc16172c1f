/*
 * Drives an Animator with controllers written as short JSON and watches a probe component for the
 * results. Start spawns an object that holds both, the controller's keys then change the probe's
 * fields or call its methods, and the tests compare those fields, the log of calls and the current
 * state. Some tests run whole game frames, which bring in the time scale. Others call Advance or
 * Sample directly to control the time exactly.
 */
#include "engine/animation/animator.hpp"

#include "engine/base/strings.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

// The target of the keys. The members listed in FIELDS can be keyed by name, such as ".level", and
// the two registered methods can be called by events. The log of calls is left out of FIELDS.
struct AnimatedProbe : Component {
    float level = 0;
    Color tint = Color::White;
    std::string word = "plain", heard;

    // Appends instead of replacing, so the text shows the order of the calls as well as any that
    // is missing or doubled.
    void Hear(std::string text) { heard += text; }
    // Restarts the state from inside that state's own event, while the animator is still
    // advancing.
    void Again() { GetComponent<Animator>()->Play("A", 0); }

    FIELDS(AnimatedProbe, Component, level, tint, word)
};
REGISTER(AnimatedProbe, &AnimatedProbe::Hear, &AnimatedProbe::Again);

struct Animation : GameTest {
    // Takes the inside of the controller's braces, not a whole object. It may be called
    // repeatedly: each call spawns a new object and points the three references at it.
    void Start(const std::string& controller) {
        object = Spawn(R"({"AnimatedProbe": {}, "children": {"Lamp": {}}, "Animator": {"controller": {)" + controller +
                       "}}}");
        animator = object->GetComponent<Animator>();
        probe = object->GetComponent<AnimatedProbe>();
    }
    std::string_view State() const { return animator->CurrentState().name; }

    Ref<SceneObject> object;
    Ref<Animator> animator;
    Ref<AnimatedProbe> probe;
};

TEST_F(Animation, KeysAnyFieldAndPutsItBackAfterwards) {
    // Linear easing makes the halfway values plain averages. Still keys the level to 1 and Glow
    // does not, so a level of 0 in Glow shows that leaving a state puts its fields back.
    Start(R"("ease": "Linear", "states": {"Still": {"0": {".level": 1}}, "Glow": {
        "0.2": {"Lamp.active": false, ".word": "lit"},
        "1": {".tint": "#00000000", "Lamp.position": [4, 2], "Lamp.rotation": 540, "Lamp.scale": 3}}})");
    const auto lamp = object->transform->Find("Lamp");
    animator->Play("Glow");
    Frames(5);
    EXPECT_TRUE(lamp->sceneObject->IsActiveInHierarchy());
    // Now 25 frames, or 0.5 seconds, into a clip of 1. Numbers are halfway, so a rotation of 540
    // gives 270 and a scale from 1 to 3 gives 2, while the flag and the word changed in one step
    // at 0.2.
    Frames(20);
    EXPECT_FALSE(lamp->sceneObject->IsActiveInHierarchy());
    EXPECT_EQ(probe->word, "lit");
    EXPECT_EQ(probe->level, 0);
    EXPECT_NEAR(probe->tint.a, 0.5, 1e-3);
    EXPECT_NEAR(lamp->Position().x, 2, 1e-3);
    EXPECT_NEAR(lamp->EulerAngles().z, 270, 0.1);
    EXPECT_NEAR(lamp->LocalScale().y, 2, 1e-3);

    animator->Play("Still");
    Frames();
    EXPECT_TRUE(lamp->sceneObject->IsActiveInHierarchy());
    EXPECT_EQ(probe->word, "plain");
    EXPECT_EQ(probe->tint, Color::White);
    // Written by code while Still plays. If the animator restored unkeyed fields on each frame,
    // and not just when a state is left, this would be lost.
    probe->tint = Color::Black;
    Frames();
    EXPECT_EQ(probe->tint, Color::Black) << "a field that the state does not key belongs to the code";
}

TEST_F(Animation, ANamedPoseIsWholeAndALoopClosesItself) {
    Start(
        R"("rate": 10, "poses": {"up": {".level": 4}, "dim": {".tint.a": 0}}, "states": {"A": {"loop": 20, "0": "up", "10": "dim"}})");
    // At a rate of 10, key 10 falls at 1 second and the loop of 20 ends at 2, back in the first
    // pose. Each pose takes the resting value for a field it does not name, so "dim" has level 0.
    // The default easing is 3t^2 - 2t^3: at t = 0.25 it gives 0.15625, hence 4 * 0.84375 = 3.375.
    // The last row goes back in time, since a sample depends on the time alone.
    const struct {
        float seconds, level, alpha;
    } cases[] = {{0, 4, 1}, {1, 0, 0}, {1.5f, 2, 0.5f}, {2, 4, 1}, {0.25f, 3.375f, 0.84375f}};
    for (const auto& c : cases) {
        animator->Sample("A", c.seconds);
        EXPECT_NEAR(probe->level, c.level, 1e-3) << c.seconds;
        EXPECT_NEAR(probe->tint.a, c.alpha, 1e-3) << c.seconds;
    }
}

TEST_F(Animation, NoEventIsLostOrRepeatedWhateverTheFrameLength) {
    const std::string keys =
        R"("0": {"call": ["Hear", "a"]}, "0.4": {"call": ["Hear", "b"]}, "1": {"call": ["Hear", "c"]})";
    // The clip lasts 1 second and is run for 2.5. Looping forwards, the third pass reaches "a" at
    // 2 and "b" at 2.4 but not "c". Backwards it starts from the end, so "c" comes first, and the
    // third pass gets no further than that.
    const struct {
        const char *members, *heard;
    } cases[] = {{R"("loop": false)", "abc"},
                 {R"("loop": true)", "abcabcab"},
                 {R"("next": "B")", "abcx"},
                 {R"("speed": -1)", "cba"},
                 {R"("speed": -1, "loop": true)", "cbacbac"}};
    for (const auto& c : cases) {
        // One step that spans several loops, steps that land on the clip's end, and steps that
        // divide nothing evenly must all give the same log.
        for (const int frames : {1, 5, 173}) {
            // B's key at 1.4 follows 1 second of A, so "x" is due at 2.4. It is heard in a single
            // step of 2.5 just if the time left over from A is carried into B.
            Start(R"("states": {"A": {)" + keys + ", " + c.members + R"(}, "B": {"1.4": {"call": ["Hear", "x"]}}})");
            for (int i = 0; i < frames; ++i) animator->Advance(2.5f / static_cast<float>(frames));
            EXPECT_EQ(probe->heard, c.heard) << c.members << " in " << frames;
        }
    }
}

TEST_F(Animation, OnlyPlayingFromATimeRestartsAState) {
    Start(
        R"("floats": {"Haste": 2}, "states": {"A": {"1": {"call": "Again"}}, "B": {"length": 3, "speedParameter": "Haste"}})");
    animator->Advance(0.5f);
    // Without a time, playing the current state changes nothing, and an unknown name is ignored,
    // so the clip stays at 0.5.
    animator->Play("A");
    animator->Play("Missing", 0);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.5f);
    animator->Advance(0.6f);
    // The step ends at 1.1, past the event at 1. The restart wins over the remaining 0.1, so the
    // time is exactly 0.
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0) << "restarted by its own last event";

    animator->Play("B");
    // The length is given in real seconds: 3 at a speed of 2 lasts 1.5. The normalized time is not
    // held at 1 either, so 3 seconds later it reads 2.
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 1.5f);
    animator->Advance(3);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 2);
    // Switching the object off and on returns it to the first state.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(State(), "A");
}

TEST_F(Animation, FollowsTriggersFlagsAndExitTimes) {
    Start(R"("bools": {"Open": false}, "on": {"Hit": "Hurt"}, "states": {
        "Shut": {"on": {"Open": "Opening"}}, "Opening": {"length": 0.2, "next": {"!Open": "Shut"}}, "Hurt": {"length": 0.1, "next": "Shut"}})");
    animator->SetBool("Open", true);
    Frames();
    // Opening's way out has a condition but is taken no earlier than the state's end. The flag is
    // already down here, yet the 10 frames of 0.2 seconds must run out first.
    animator->SetBool("Open", false);
    Frames(5);
    EXPECT_EQ(State(), "Opening");
    Frames(5);
    EXPECT_EQ(State(), "Shut");

    // Hurt hangs on the controller itself and not on Shut, so the trigger works without an entry
    // in the current state.
    animator->SetTrigger("Hit");
    Frames();
    // With time stopped, 10 frames do not finish a state of 0.1 seconds. The unscaled flag lets
    // the same 10 frames do so.
    Time::SetScale(0);
    Frames(10);
    EXPECT_EQ(State(), "Hurt");
    animator->unscaled = true;
    Frames(10);
    EXPECT_EQ(State(), "Shut");
}

TEST_F(Animation, BlendsKeepTheirTimeAndFadesStartFromThePose) {
    Start(R"("ease": "Linear", "floats": {"Air": 0}, "states": {
        "Mix": {"blend": {"parameter": "Air", "Short": 0, "Long": 1}}, "Short": {"1": {".level": 10, ".tint.a": 0}}, "Long": {"2": {".level": 30}}, "Off": {"0": {}}})");
    animator->Advance(0.5f);
    for (const float air : {0.0f, 0.5f, 1.0f}) {
        animator->SetFloat("Air", air);
        // A step of zero applies the new blend without moving time. Both clips stand at half their
        // own length, so the level runs from 5 to 15. The alpha mixes Short's 0.5 with the resting
        // 1, as Long does not key it.
        animator->Advance(0);
        EXPECT_FLOAT_EQ(probe->level, 5 + 10 * air);
        EXPECT_FLOAT_EQ(probe->tint.a, 0.5f + air / 2) << "keyed by one clip alone";
        EXPECT_FLOAT_EQ(animator->CurrentState().length, 1 + air);
    }
    animator->CrossFadeInFixedTime("Off", 1);
    animator->Advance(0.2f);
    // The fade starts from the pose as it stood, level 15, and after 0.2 of 1 second has 0.8 of it
    // left: 12. Had Long kept playing beneath the fade, the result would be higher.
    EXPECT_FLOAT_EQ(probe->level, 12);
}

TEST_F(Animation, AnOverrideSetKeepsStateTimeAndParameters) {
    AddContent("test/looks.json", R"({"type": "AnimatorController", "assets": {
        "plain": {"floats": {"Haste": 1}, "states": {"A": {}, "B": {"1": {".level": 1}}}},
        "red": {"base": "test/looks/plain", "set": {".word": "red"}, "states": {"B": {"1": {".level": 8}}}}}})");
    Start(R"("base": "test/looks/plain")");
    animator->Play("B");
    animator->SetFloat("Haste", 3);
    animator->Advance(0.5f);
    animator->SetController(Catalogue::Load<AnimatorController>("test/looks/red"));
    // State B is kept at half its clip, so the new key of 8 shows as 4 straight after the swap,
    // with no frame in between.
    EXPECT_FLOAT_EQ(probe->level, 4);
    EXPECT_EQ(probe->word, "red");
    EXPECT_EQ(animator->GetFloat("Haste"), 3);
    animator->SetController(nullptr);
    EXPECT_EQ(probe->word, "plain");
    EXPECT_EQ(State(), "");
}

TEST_F(Animation, BadContentIsNamed) {
    // These mistakes can be found from the controller alone, so building it must throw: a state or
    // pose that does not exist, a malformed key, a key beyond the length and an unknown member.
    for (const char* state : {R"({"next": "Nowhere"})", R"({"0": "noPose"})", R"({"1x": {}})",
                              R"({"2": {}, "length": 1})", R"({"sped": 2})"}) {
        EXPECT_THROW(BuildAsset(std::string(R"({"type": "AnimatorController", "states": {"A": )") + state + "}}"),
                     ContentError)
            << state;
    }
    // Whether a child or a method exists is known just when the controller meets its object. These
    // errors are therefore collected while running, and the one in B is reported although A is the
    // state that plays.
    Start(R"("states": {"A": {"0": {"call": "Shout"}}, "B": {"0": {"Lump.active": false}}})");
    Frames();
    const std::string errors = Join(TakeUncaught(), "\n");
    EXPECT_NE(errors.find("Lump.active"), errors.npos);
    EXPECT_NE(errors.find("Shout"), errors.npos);
}

}  // namespace
}  // namespace Morvaine
