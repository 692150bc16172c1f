/*
 * Checks which contact events are reported, to whom and when. A ContactDiary placed on an object
 * writes down enter and exit lines with the other side's name, counts stays and can run a
 * callback; the tests change the scene, run some steps and compare the lines. Several tests change
 * the scene from inside a callback or during a destruction, where the order of reports decides the
 * outcome.
 */
#include "engine/physics/physics_fixture.hpp"

namespace Morvaine {
namespace {

using Contacts = PhysicsTest;

// The blast covers -4 to 4 on both axes. It has to find bodies that sleep, hover or have no body
// at all, as well as another trigger, and leave out the box on the Sensor layer and the one at x =
// 9.
TEST_F(Contacts, ATriggerEnabledForOneStepMeetsEverythingInsideThatItsLayerAllows) {
    Terrain({{-20, 0}, {20, 0}, {20, -5}, {-20, -5}});
    Body(Box("Sleeper", {-2, 0.52f}));
    Body(Box("Lift", {0, 2}), RigidbodyType::Kinematic);
    Trigger("Trigger", {2, 2});
    Walker({3, 0.02f});
    Box("Other layer", {0, 1})->sceneObject->SetLayer(Layer::Named("Sensor"));
    Box("Outside", {9, 2});
    const Ref<BoxCollider> blast = Trigger("Blast", {0, 0}, {8, 8});
    blast->SetEnabled(false);
    const Ref<ContactDiary> diary = Diary(blast);
    Frames(100);

    for (int pulse = 1; pulse <= 2; ++pulse) {
        blast->SetEnabled(true);
        Frames(1);
        EXPECT_EQ(std::exchange(diary->lines, {}),
                  (Lines{"enter Terrain", "enter Sleeper", "enter Lift", "enter Trigger", "enter Walker"}));
        // The step that reports the enters also reports a stay for each of the five, so the count
        // grows by 5 per pulse.
        EXPECT_EQ(diary->stays, 5 * pulse);
        blast->SetEnabled(false);
        // Disabling reports the exits immediately, with no step in between; the second pulse then
        // enters everything afresh.
        EXPECT_EQ(std::exchange(diary->lines, {}).size(), 5u);
    }
}

TEST_F(Contacts, FollowMovingResizingRelayeringAndDestroying) {
    const Ref<BoxCollider> area = Trigger("Area", {0, 0}), rock = Box("Rock", {3, 0});
    const Ref<ContactDiary> diary = Diary(area);
    // The entries build on one another and must stay in this order. The rock begins at x = 2.5: a
    // width of 6 reaches 3 and touches it, and going on to 7 reports nothing because the contact
    // already exists. A layer change ends or begins a contact just as a movement does.
    const std::pair<std::function<void()>, Lines> changes[] = {
        {[] {}, {}},
        {[&] { area->transform->SetPosition({2.5f, 0}); }, {"enter Rock"}},
        {[&] { area->transform->SetPosition({0, 0}); }, {"exit Rock"}},
        {[&] { area->size.x = 6; }, {"enter Rock"}},
        {[&] { area->size.x = 7; }, {}},
        {[&] { rock->sceneObject->SetLayer(Layer::Named("Sensor")); }, {"exit Rock"}},
        {[&] { area->sceneObject->SetLayer(Layer::Named("PlayerSensor")); }, {"enter Rock"}},
        {[&] { Destroy(rock->sceneObject); }, {"exit Rock"}},
    };
    for (const auto& [change, expected] : changes) {
        change();
        Frames(1);
        EXPECT_EQ(std::exchange(diary->lines, {}), expected);
    }
}

// A contact is reported both to the object of the collider and to that of its body, while the
// floor is told of the collider, Foot, and not of Root. The aura lies inside the foot, but
// colliders of one body do not meet, so it appears in no diary.
TEST_F(Contacts, ReachTheCollidersObjectAndItsBodysObject) {
    const Ref<ContactDiary> floor = Diary(Floor());
    const Ref<Rigidbody> body = Body(SceneObject::Create("Root")->transform);
    const Ref<BoxCollider> foot = Box("Foot", {0, 1}, {1, 1}, body->transform);
    Trigger("Own aura", {0, 1}, {0.5f, 0.5f}, body->transform);
    const Ref<ContactDiary> onBody = Diary(body), onFoot = Diary(foot);
    Frames(30);
    foot->size.x = 2;  // resizing does not break the contact
    Frames(30);
    body->velocity.y = 5;
    Frames(5);
    EXPECT_EQ(onBody->lines, (Lines{"enter Floor", "exit Floor"}));
    EXPECT_EQ(onFoot->lines, onBody->lines);
    EXPECT_EQ(floor->lines, (Lines{"enter Foot", "exit Foot"}));
    // The normal points toward the listener, so the two sides see opposite signs.
    EXPECT_NEAR(onBody->normal.y, 1, 0.001f);
    EXPECT_NEAR(floor->normal.y, -1, 0.001f);
}

// Hand and Foot both overlap the coin in the same step, so two enters are due. After the first has
// made the coin leave, the second must not be delivered, even when the coin is active again
// elsewhere.
TEST_F(Contacts, ACoinThatLeavesInItsOwnCallbackPaysOnce) {
    const std::function<void(SceneObject*)> waysToLeave[] = {
        [](SceneObject* coin) { coin->SetActive(false); },
        [](SceneObject* coin) { Destroy(coin); },
        [](SceneObject* coin) {  // pooled, and spawned again elsewhere
            coin->SetActive(false);
            coin->transform->SetPosition({50, 0});
            coin->SetActive(true);
        },
    };
    Box("Hand", {-0.6f, 0});
    Box("Foot", {0.6f, 0});
    for (const auto& leave : waysToLeave) {
        int paid = 0;
        const Ref<ContactDiary> coin = Diary(Trigger("Coin", {0, 0}));
        coin->onEnter = [&](Collider&) {
            ++paid;
            leave(coin->sceneObject);
        };
        Frames(3);
        EXPECT_EQ(paid, 1);
        // One of the three ways has already destroyed the coin, so the reference is tested first.
        if (coin) Destroy(coin->sceneObject);
    }
}

// The rider hangs below the platform, which hangs below the room, so destroying the room would
// take the rider along. The exit has to be reported early enough for its callback to detach the
// rider.
TEST_F(Contacts, ARiderIsSavedInTheExitThatDestroyingItsPlatformReports) {
    const Ref<SceneObject> room = SceneObject::Create("Room");
    const Ref<BoxCollider> platform = Box("Platform", {0, -0.5f}, {4, 1}, room->transform);
    const Ref<CompoundCollider> rider = Walker({0, 0.1f});
    const Ref<ContactDiary> diary = Diary(platform);
    diary->onEnter = [&](Collider& other) { other.transform->SetParent(platform->transform); };
    diary->onExit = [](Collider& other) { other.transform->SetParent(nullptr); };
    Frames(100);
    ASSERT_EQ(rider->transform->Parent(), platform->transform);

    Destroy(room);
    ASSERT_TRUE(rider);
    // The cellar's top is at -2. Landing there shows that the rider is still simulated and no
    // longer held by the lost platform.
    Box("Cellar", {0, -2.5f});
    Frames(100);
    EXPECT_NEAR(rider->transform->Position().y, -2, Gap);
}

/// Counts the steps of touching that it hears of.
class StayCounter : public Component {
public:
    int collisions = 0, triggers = 0;

    FIELDS(StayCounter, Component)

    void OnCollisionStay(const Collision&) override { ++collisions; }
    void OnTriggerStay(Collider&) override { ++triggers; }
};

// The 30 frames let the contacts exist unheard first. Each pair then gives one stay per step: the
// crate hears the floor as a collision and the area as a trigger, and the area hears two
// colliders, 2 * 5 = 10.
TEST_F(Contacts, AListenerAddedWhereNobodyListenedHearsFromItsFirstStep) {
    // Objects that nobody listens on are passed over: one that gains a listener must be heard again.
    Floor();
    const Ref<BoxCollider> crate = Box("Crate", {0, 0.5f});
    Body(crate);
    const Ref<BoxCollider> area = Trigger("Area", {0, 0.5f}, {3, 3});
    Frames(30);
    const Ref<StayCounter> onCrate = crate->sceneObject->AddComponent<StayCounter>();
    const Ref<StayCounter> onArea = area->sceneObject->AddComponent<StayCounter>();
    Frames(5);
    EXPECT_EQ(onCrate->collisions, 5);
    EXPECT_EQ(onCrate->triggers, 5);
    EXPECT_EQ(onArea->triggers, 10) << "the crate and the floor";
    EXPECT_EQ(onArea->collisions, 0);
}

// The switch must reach a contact that already carries weight. In 30 steps the first crate falls
// about 1.8 from 0.5 and ends below -1. The second starts right on the surface and would drop
// about 0.8 in its 20 steps if the floor did not hold it.
TEST_F(Contacts, ASolidTurnedTriggerLetsThingsThroughAndTurnedBackHoldsThemAgain) {
    const Ref<BoxCollider> floor = Floor();
    const auto drop = [&](const char* name) {
        const Ref<BoxCollider> crate = Box(name, {0, 0.5f});
        Body(crate);
        return crate;
    };
    const Ref<BoxCollider> first = drop("First");
    Frames(20);
    EXPECT_NEAR(first->transform->Position().y, 0.5f, Gap);
    floor->isTrigger = true;
    Frames(30);
    EXPECT_LT(first->transform->Position().y, -1) << "fell through";
    floor->isTrigger = false;
    const Ref<BoxCollider> second = drop("Second");
    Frames(20);
    EXPECT_NEAR(second->transform->Position().y, 0.5f, Gap);
}

}  // namespace
}  // namespace Morvaine
