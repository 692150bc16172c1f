/*
 * Exercises small shared parts of the game: singletons, event triggers, timers, modifier lists,
 * ground checks, camera-style shakes and paths. Parts that need a scene are spawned from JSON in a
 * GameTest, while the timer and the modifier list are driven directly as plain objects. Several
 * tests collect what a part reports through its event into a vector and compare the whole
 * sequence, so a missing or an extra report fails as well as a wrong one.
 */
#include "core/paths/path_pack.hpp"
#include "core/shake/shaker.hpp"
#include "core/shared/event_triggers.hpp"
#include "core/shared/ground_check.hpp"
#include "core/shared/modifiers_list.hpp"
#include "core/shared/timer.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using BuildingBlocks = GameTest;

struct Almanac : AutoSingleton<Almanac> {};

TEST_F(BuildingBlocks, TheFirstLivingSingletonIsTheInstance) {
    const auto first = Spawn(R"({"Shaker": {}})"), second = Spawn(R"({"Shaker": {}})");
    EXPECT_EQ(Shaker::Instance->sceneObject, first.Get());
    // The second Shaker was turned away while the first lived, which is the one logged warning. It
    // does not move up when the first goes, so the third finds the place free.
    Destroy(first);
    const auto third = Spawn(R"({"Shaker": {}})");
    EXPECT_EQ(Shaker::Instance->sceneObject, third.Get());
    EXPECT_EQ(Logged("There already have a instances of Shaker"), 1);

    EXPECT_EQ(Almanac::Instance()->Name(), "Almanac [Singleton]");
    // Only the surplus component is removed by the next frame; the object it was added to stays.
    const auto stray = second->AddComponent<Almanac>();
    Frames();
    EXPECT_TRUE(second && !stray);
}

TEST_F(BuildingBlocks, AnimationEventsReachEnabledListenersThroughAnEventAsset) {
    AddContent("events/gust.json", R"({"type": "GameEvent"})");
    const auto lamp = Spawn(R"({
        "AnimationEventTrigger": {"eventReferences": [{"eventName": "Blow", "engineEvent": "events/gust.Invoke"}]},
        "DoActionInGameEvent": {"gameEvent": "events/gust", "action": ["#Flame.SetActive", false]},
        "children": {"Flame": {}}})");
    const auto trigger = lamp->GetComponent<AnimationEventTrigger>();
    // The disabled pass must come first, because nothing turns Flame on again after the enabled
    // pass has switched it off.
    for (const bool listening : {false, true}) {
        lamp->GetComponent<DoActionInGameEvent>()->SetEnabled(listening);
        trigger->OnEvent("Blow");
        EXPECT_EQ(lamp->transform->GetChild(0)->sceneObject->IsActiveSelf(), !listening);
    }
    EXPECT_THROW(trigger->OnEvent("Rain"), InvalidOperationError);
}

TEST(Timer, CompletesOnceForEachSetEvenFromItsOwnHandler) {
    Timer timer;
    int tick = 0;
    std::vector<int> completions;
    // The 0.05 seconds run out on tick 3, where the handler sets 0.03. That runs out on tick 5,
    // where it sets 0, and no further completion follows up to tick 9.
    timer.OnCompleted.Subscribe([&] {
        completions.push_back(tick);
        timer.Set(tick == 3 ? 0.03f : 0);
    });
    timer.Set(0.05f);
    for (tick = 1; tick < 10; ++tick) timer.FixedTick();
    EXPECT_EQ(completions, (std::vector{3, 5}));
}

TEST(ModifiersList, ReportsOnlyTheFirstAndLastHolderThroughAnyBase) {
    struct Side {
        virtual ~Side() = default;
    };
    // Side comes first among the bases, so the Side and Object parts of one Holder lie at
    // different addresses. The list must still see a single holder, or removing it once would
    // leave the other entry behind.
    struct Holder : Side, Object {
    } one, other;
    ModifiersList list;
    std::vector<bool> changes;
    list.OnChangeState.Subscribe([&](bool active) { changes.push_back(active); });

    // Removing a holder that was never added reports nothing. The first true comes from the first
    // add, the first false from the last holder leaving, and the second false from Clear, which
    // reports even when the list is already empty.
    list.RemoveModifier(&one);
    list.AddModifier(static_cast<Side*>(&one));
    list.AddModifier(&one);
    list.AddModifier(&other);
    list.RemoveModifier(Ref<Object>(&one));
    EXPECT_TRUE(list.Active());
    list.HandleModifier(&other, false);
    list.Clear();
    EXPECT_EQ(changes, (std::vector{true, false, false}));
}

TEST_F(BuildingBlocks, TheGroundCheckSpreadsItsRays) {
    // The box is 0.2 wide and stands one unit to the side of the checked point, so a ray straight
    // down from the middle misses it.
    Spawn(R"({"position": [1, -1], "layer": "Ground", "BoxCollider": {"size": [0.2, 1]}})");
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, false}, {3, true}};
    for (const auto& [count, grounded] : cases) {
        EXPECT_EQ((GroundCheck{{0, -1}, {1, 0}, 2, 1, count}.CheckGround({}, LayerMask::Named({"Ground"}))), grounded);
    }
}

struct Shakes : GameTest {
    Shakes() {
        Spawn(R"({"Shaker": {}})");
        Shaker::OnUpdateShake.Subscribe(this, [this](const ShakeResult& result) { powers.push_back(result.power); });
    }
    std::vector<float> powers;
};

TEST_F(Shakes, RiseHoldAndFallIgnoringLesserRequests) {
    frameSeconds = 1.0 / 60;
    Shaker::RequestShake({.sortOrder = 1, .fadeIn = 0.2f, .fadeOut = 0.5f});
    Frames(5);
    Shaker::RequestShake({.sortOrder = 0});
    Frames(120);
    // At 60 frames a second the rise takes 12 frames, the hold 60 and the fall 30, which with the
    // starting report makes 103. The remaining frames report nothing.
    ASSERT_EQ(powers.size(), 103u);
    EXPECT_TRUE(powers[11] < 1 && powers[12] == 1 && powers[72] == 1 && powers[73] < 1 && powers.back() == 0);
}

TEST_F(Shakes, AnInstantFadeWaitsOutAPause) {
    // Both paused frames report 0 and use up none of the shake, which reaches full power only once
    // time moves again.
    Time::SetScale(0);
    Shaker::RequestShake({.duration = 0});
    Frames(2);
    Time::SetScale(1);
    Frames(9);
    EXPECT_EQ(powers, (std::vector<float>{0, 0, 1, 1, 0}));
}

TEST_F(BuildingBlocks, APathSpreadsItsPointsAndSurvivesItsTextForm) {
    const auto reference = Spawn(R"({"PathReference": {"pathPack": {"spaceBetweenPoints": 0.5, "curves": [
        {"startTangent": [0.1, 0], "endTangent": [0.2, 0], "endPosition": [2, 0]}]}}})")
                               ->GetComponent<PathReference>();
    reference->SelfSerialize();
    reference->SelfDeserialize();

    const PathPack& path = *reference->PathPack();
    // A length of 2 at a spacing of 0.5 gives points at 0, 0.5, 1, 1.5 and 2. The tangents are
    // unequal, so even steps of the curve's parameter would not put the fourth point at 1.5.
    ASSERT_EQ(path.pathPoints.size(), 5u);
    EXPECT_NEAR(path.pathPoints[3].x, 1.5f, 1e-3);
    EXPECT_NEAR(path.pathLength, 2, 1e-3);
    EXPECT_NEAR(path.curves.at(0).CalculateCurveLength(BezierCurve::Resolution), 2, 1e-3);
}

}  // namespace
}  // namespace Morvaine
