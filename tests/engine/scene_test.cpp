/*
 * Drives small scenes through loading, frames, pauses and destruction, and checks which callbacks
 * run, in what order, and where transforms end up. Witness components write their callbacks to the
 * shared list calls and then raise onCall, through which On lets a test act from inside a chosen
 * callback. Calls() hands the list over and empties it, so an expectation covers only what came
 * since the last reading. The list is global and outlives a test, so leftovers have to be cleared
 * before a test relies on it.
 */
#include <algorithm>

#include "engine/base/strings.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

std::vector<std::string> calls;
Event<const std::string&> onCall;

/// Notes its callbacks as "Name.callback".
struct Witness : Component {
    void Note(const char* callback) {
        calls.push_back(Name() + "." + callback);
        // Handlers get a copy of the entry: an action may disable or destroy objects, whose own
        // notes grow calls and could move the string while it is still being read.
        onCall.Invoke(std::string(calls.back()));
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};
REGISTER(Witness);

class SceneTree : public GameTest {
protected:
    static std::string Calls() { return Join(std::exchange(calls, {}), " "); }

    // The handler holds copies of both arguments, since it is called after On has returned. The
    // action runs in the midst of the callback, when its note is already in calls.
    void On(const std::string& wanted, const std::function<void()>& action) {
        onCall.Subscribe(this, [=](const std::string& call) {
            if (call == wanted) action();
        });
    }

    /// A with its child B, started.
    void SpawnPair() {
        a = Spawn(R"({"name": "A", "Witness": {}, "children": {"B": {"Witness": {}}}})");
        b = a->transform->Find("B")->sceneObject;
        // One frame gets the started callbacks over with; clearing then drops them along with the
        // creation notes.
        Frames();
        calls.clear();
    }

    Ref<SceneObject> a, b;
};

// B is disabled, so it is created but not enabled, and at unloading it is destroyed without a
// disabled before it. C is inactive and leaves no note at all, not even created.
TEST_F(SceneTree, CreatesEverythingBeforeEnablingAnyAndRunsThePassesInOrder) {
    AddContent("scenes/Pair.json", R"({"children": {
        "A": {"Witness": {}}, "B": {"Witness": {"enabled": false}}, "C": {"active": false, "Witness": {}}}})");
    calls.clear();
    const Ref<Scene> scene = Scenes::Load("Pair");
    EXPECT_EQ(Calls(), "A.created B.created A.enabled");
    Frames();
    EXPECT_EQ(Calls(), "A.started A.fixed A.update A.late");
    Scenes::Unload(scene);
    EXPECT_EQ(Calls(), "A.disabled A.destroyed B.destroyed");
}

TEST_F(SceneTree, AnObjectMayDestroyItselfFromItsOwnCallbacks) {
    for (const char* callback : {"A.fixed", "A.update", "A.late", "A.disabled", "B.update", "B.disabled"}) {
        SCOPED_TRACE(callback);
        // Without this the handler of the round before would still destroy a from its own
        // callback.
        onCall.Clear();
        SpawnPair();
        On(callback, [this] { Destroy(a); });
        Frames();
        // The frame above raises neither A.disabled nor B.disabled, so in those two rounds a is
        // still alive and this provokes them: destruction then begins while the pair is being
        // disabled.
        if (a) a->SetActive(false);
        Frames();
        EXPECT_FALSE(a || b);
        for (const char* once : {"A.disabled", "B.disabled", "A.destroyed", "B.destroyed"})
            EXPECT_EQ(std::ranges::count(calls, once), 1) << once;
        EXPECT_THROW(a->SetActive(true), NullReferenceError);
    }
}

// A's callback runs before B is taken down with it, so B can still leave and live on as a root.
TEST_F(SceneTree, ADestroyCallbackMayRescueAChild) {
    SpawnPair();
    On("A.destroyed", [this] { b->transform->SetParent(nullptr); });
    Destroy(a);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b->GetComponent<Witness>()->IsActiveAndEnabled());
}

TEST_F(SceneTree, DelayedDestructionReachesInactiveObjects) {
    SpawnPair();
    Destroy(b, 0.1f);
    a->SetActive(false);
    // Four frames of 0.02 s leave 0.02 s of the delay, which the single frame below uses up.
    RunFor(0.08);
    EXPECT_TRUE(b);
    Frames();
    EXPECT_FALSE(b);
}

// Only the throwing callback is cut short: B still updates, and A still gets its late update in
// the same frame.
TEST_F(SceneTree, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    SpawnPair();
    On("A.update", [] { throw InvalidOperationError("snapped"); });
    Frames();
    EXPECT_EQ(TakeUncaught(), std::vector<std::string>{"A (Witness): snapped"});
    EXPECT_EQ(Calls(), "A.fixed B.fixed A.update B.update A.late B.late");
}

TEST_F(SceneTree, FixedStepsStopInMidFrameAtTimeScaleZeroAndNeverSpiral) {
    SpawnPair();
    // However long the frame, it runs no more than ten fixed steps, so slow frames cannot pile up
    // ever more work.
    frameSeconds = 30;
    Frames();
    EXPECT_EQ(std::ranges::count(std::exchange(calls, {}), "A.fixed"), 10);
    // The first step sets the scale to zero, which cancels the remaining steps of this long frame,
    // but not its update and late passes.
    On("B.fixed", [] { Time::SetScale(0); });
    Frames();
    EXPECT_EQ(Calls(), "A.fixed B.fixed A.update B.update A.late B.late");
}

TEST_F(SceneTree, AHoldStandsGameTimeStillForItsRealSecondsAndOutlastsAPauseWithoutUndoingIt) {
    SpawnPair();
    const auto steps = [] { return std::ranges::count(std::exchange(calls, {}), "A.fixed"); };
    const double began = Time::Now();
    Time::Hold(0.05f);
    // Holds neither add up nor replace a longer one. A sum of 0.08 s would still hold in the third
    // frame, and 0.03 s alone would let time move in the second.
    Time::Hold(0.03f);
    Frames(2);
    EXPECT_EQ(Time::Now(), began);
    EXPECT_EQ(Calls(), "A.update B.update A.late B.late A.update B.update A.late B.late") << "frames go on";
    // The third frame brings the real time to 0.06 s, so 0.01 s is left over for the game. That is
    // too short for a fixed step; the next frame completes one.
    Frames();
    EXPECT_NEAR(Time::Now() - began, 0.01, 1e-6) << "the frame that ends the hold runs its last part";
    EXPECT_FALSE(Time::Held());
    Frames();
    EXPECT_EQ(steps(), 1);

    // A pause taken and left during the hold: its scale stands, and the hold ends by itself meanwhile.
    Time::Hold(0.05f);
    Time::SetScale(0);
    // The frames last 0.08 s, more than the hold, which counts down in real time even at scale
    // zero.
    Frames(4);
    EXPECT_FALSE(Time::Held());
    EXPECT_EQ(Time::Scale(), 0);
    Time::Hold(0.05f);
    Time::SetScale(1);
    EXPECT_TRUE(Time::Held()) << "resuming does not cut the hold short";
    Frames(3);
    // The third frame again passes on 0.01 s, which may complete a step with the remainder from
    // before; only the full frame that follows is to be counted.
    calls.clear();
    Frames();
    EXPECT_EQ(steps(), 1);
}

TEST_F(SceneTree, FlipsStayExactAndReparentingKeepsTheWorldPose) {
    SpawnPair();
    Transform &parent = *a->transform, &child = *b->transform;
    child.SetLocalPosition({1, 2});
    // An odd number of half turns ends up facing backwards. The comparisons below are exact, so
    // rounding must not build up over the turns.
    for (int i = 0; i < 1001; ++i) parent.Rotate(0, 180, 0);
    EXPECT_EQ(parent.Right().x, -1);
    EXPECT_EQ(parent.EulerAngles(), Vector3(0, 180, 0));
    EXPECT_EQ(Quaternion::Euler(180, 0, 0).EulerAngles(), Vector3(0, 180, 180));

    // Local (1, 2) doubles to (2, 4), and the half turn about y makes it (-2, 4).
    parent.SetLocalScale({2, 2, 2});
    EXPECT_EQ(parent.InverseTransformPoint({-2, 4}), Vector3(1, 2));
    child.SetParent(nullptr);
    EXPECT_EQ(child.Position(), Vector3(-2, 4));
    EXPECT_EQ(child.LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child.Right().x, -1);
}

// A move walks only the children read since the last one; reordering, leaving and a family too large to keep
// track of must not hide one from it.
TEST_F(SceneTree, AMoveReachesEveryChildReadOrNotAfterReorderingAndInALargeFamily) {
    const Ref<SceneObject> root = SceneObject::Create("Root");
    Transform& parent = *root->transform;
    std::vector<Ref<SceneObject>> kids;
    for (int i = 0; i < 70; ++i) {
        kids.push_back(SceneObject::Create("Kid", &parent));
        kids.back()->transform->SetLocalPosition({static_cast<float>(i), 0});
    }
    const auto check = [&](float x) {
        for (const Ref<SceneObject>& kid : kids) {
            // The parent is neither turned nor scaled, so a kid's world x is the parent's x plus
            // its own; whole numbers this small add exactly.
            ASSERT_EQ(kid->transform->Position().x, x + kid->transform->LocalPosition().x)
                << kid->transform->SiblingIndex();
        }
    };
    check(0);
    parent.SetPosition({10, 0});
    check(10);
    // Only the sibling order changes; kids keeps the order of creation.
    kids[69]->transform->SetSiblingIndex(0);
    kids[3]->transform->SetSiblingIndex(60);
    parent.SetPosition({20, 0});
    check(20);
    // Half read, then a child leaves from the middle and the rest move up a place.
    for (size_t i = 0; i < kids.size(); i += 2) (void)kids[i]->transform->Position();
    // Kid 5 is among the unread ones, as the loop reads even places. It keeps its world position
    // and no longer follows the parent, so it must leave the list before the next check.
    kids[5]->transform->SetParent(nullptr);
    kids.erase(kids.begin() + 5);
    parent.SetPosition({30, 0});
    check(30);
    parent.SetPosition({40, 0});
    check(40);
}

}  // namespace
}  // namespace Morvaine
