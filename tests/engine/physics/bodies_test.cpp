/*
 * Runs small physics scenes and checks where bodies end up, how fast they move and what queries
 * find. At the default frame length a frame is one fixed step of 0.02 seconds, so 50 frames make a
 * second and the expected numbers follow from simple motion. Two tests shorten the frame to look
 * at what happens between steps, when a body is drawn somewhere other than where the simulation
 * has it. The last two use crowds, for repeatable results and for the reuse of places left by
 * destroyed bodies.
 */
#include "engine/physics/physics_fixture.hpp"

namespace Morvaine {
namespace {

using Bodies = PhysicsTest;

// The floor is cut into pieces half a unit long, so the walker crosses a joint every few steps,
// and each joint is a chance to catch on an edge. The slope climbs from (40, 0) to (50, 5) and
// ends on a level stretch at 5.
TEST_F(Bodies, ABoxSlidesOverALongFloorAndUpASlopeWithoutSnagging) {
    std::vector<Vector2> outline{{70, 5}, {70, -1}, {-1, -1}};
    for (float x = -1; x <= 40; x += 0.5f) outline.push_back({x, 0});
    for (float x = 40.5f; x <= 50; x += 0.5f) outline.push_back({x, (x - 40) / 2});
    Terrain(outline);
    const Ref<Rigidbody> body = Walker({0, 0.02f})->AttachedBody();
    PhysicsMaterial ice;
    // Without friction, a lost distance can only come from a snag.
    ice.friction = 0;
    body->sharedMaterial = &ice;

    while (body->Position().x < 55) {
        const float before = body->Position().x;
        body->velocity.x = 4;
        Frames(1);
        // At 4 units a second a step covers 0.08, so on the level nearly all of it must arrive.
        // The strict limit ends at 39, before the walker's front reaches the slope, where part of
        // the motion turns upward and 0.03 is enough. A stuck walker fails here, which also keeps
        // the loop from running forever.
        ASSERT_GT(body->Position().x - before, before < 39 ? 0.0799f : 0.03f) << "at " << before;
    }
    EXPECT_NEAR(body->Position().y, 5, Gap);
}

// From a height of 30 the fall takes about 2.5 seconds and ends near 24 units a second, almost
// half a unit per step. The wire has no thickness, so a body could skip it if only its places at
// the steps were tested. The 200 frames, 4 seconds, leave time to settle.
TEST_F(Bodies, EveryShapeComesToRestOnEveryFloor) {
    Box("Slab", {0, -0.5f}, {10, 1});
    Terrain({{10, 0}, {20, 0}, {20, -1}, {10, -1}});
    SceneObject::Create("Wire")->AddComponent<EdgeCollider>()->SetPoints({{25, 0}, {30, 0}, {35, 0}});
    std::vector<Ref<Collider>> dropped;
    for (const float x : {-3.f, 12.f, 27.f}) {
        // The last outline has a notch in its underside, from the corners at -0.5 up to the
        // middle, so it is concave and stands on two points.
        const Ref<Collider> shapes[] = {Box("Box", {}), SceneObject::Create("Ball")->AddComponent<CircleCollider>(),
                                        SceneObject::Create("Pill")->AddComponent<CapsuleCollider>(),
                                        Terrain({{-0.5f, -0.5f}, {0, 0}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}})};
        for (int i = 0; i < 4; ++i) {
            Body(shapes[i])->SetPosition({x + 2 * static_cast<float>(i), 30});
            dropped.push_back(shapes[i]);
        }
    }
    Frames(200);
    for (const Ref<Collider>& shape : dropped) EXPECT_NEAR(shape->GetBounds().Min().y, 0, Gap) << shape->Name();
}

// Both changes grow the box about its center and push its lower edge into the slab: a height of 3
// around 0.5 reaches down to -1. The solver has to lift it out while it moves. Doubling the scale
// then makes it 6 high, so it spans 0 to 6.
TEST_F(Bodies, ABoxThatGrowsOrIsScaledAsItSlidesIsRefitted) {
    Box("Slab", {0, -0.5f}, {100, 1});
    const Ref<BoxCollider> box = Box("Box", {0, 0.5f});
    const Ref<Rigidbody> body = Body(box);
    const auto slide = [&] {
        for (int i = 0; i < 60; ++i) {
            // Set anew before each step, so that friction cannot bring the box to rest and the
            // contact is always a sliding one.
            body->velocity.x = 2;
            Frames(1);
        }
    };
    slide();
    box->size = {1, 3};
    slide();
    EXPECT_NEAR(box->GetBounds().Min().y, 0, Gap);
    body->transform->SetLocalScale({2, 2, 1});
    slide();
    EXPECT_NEAR(box->GetBounds().Min().y, 0, Gap);
    EXPECT_NEAR(box->GetBounds().Max().y, 6, Gap);
}

TEST_F(Bodies, HeedGravityScaleMassForcesAndFrozenAxes) {
    const Ref<Rigidbody> balloon = Body(Box("Balloon", {0, 0})), pushed = Body(Box("Pushed", {10, 0}));
    const Ref<Rigidbody> railed = Body(Box("Railed", {-10, 0})), spun = Body(Box("Spun", {-20, 0}));
    balloon->gravityScale = -2;
    pushed->mass = 4;
    // An impulse acts at once: 8 / 4 adds 2 to the velocity before any step runs. The plain force
    // below acts during the next step only, adding 200 / 4 * 0.02 = 1, which makes the 3 expected
    // at the end.
    pushed->AddForce({8, 0}, ForceMode::Impulse);
    EXPECT_EQ(pushed->velocity.x, 2);
    pushed->AddForce({200, 0});
    railed->freezeX = true;
    railed->velocity = {5, 0};
    spun->freezeRotation = false;
    spun->angularDrag = 0;
    // An impulse equal to the moment of inertia gives one radian per second, so after the 50 steps
    // the body has turned by one radian. That holds only with the rotation free and the angular
    // drag at zero, as set above.
    spun->AddTorque(1.f / 6, ForceMode::Impulse);  // the moment of inertia of a unit square
    Frames(50);
    EXPECT_NEAR(balloon->velocity.y, 19.62f, 0.01f);
    EXPECT_NEAR(pushed->velocity.x, 3, 0.001f);
    EXPECT_NEAR(railed->Position().x, -10, 0.001f);
    // Only x is frozen: in one second the body still falls about 4.9.
    EXPECT_LT(railed->Position().y, -4);
    EXPECT_NEAR(spun->Rotation(), RadiansToDegrees, 0.1f);

    // A velocity that is not finite is dropped to zero by the step instead of spreading into the
    // position.
    pushed->velocity.x = Infinity;
    Frames(1);
    EXPECT_EQ(pushed->velocity.x, 0);
}

// A sleeping body is skipped by the solver, so each of these changes has to wake it or refresh its
// contact by itself. The two boxes that lose the floor fall about 4.9 from a height of 0.5, which
// puts them below -4 after 50 steps.
TEST_F(Bodies, AChangeOfMaterialLayerOrIgnoringReachesARestingContact) {
    const Ref<BoxCollider> floor = Floor(), slider = Box("Slider", {0, 0.52f});
    const Ref<BoxCollider> ghost = Box("Ghost", {-5, 0.52f}), ignored = Box("Ignored", {-10, 0.52f});
    for (BoxCollider* box : {slider, ghost, ignored}) Body(box);
    Frames(100);  // long enough to fall asleep
    EXPECT_TRUE(ignored->IsTouching(*floor));

    PhysicsMaterial ice;
    ice.friction = 0;
    slider->AttachedBody()->sharedMaterial = &ice;
    slider->AttachedBody()->velocity.x = 2;
    ghost->sceneObject->SetLayer(Layer::Named("Sensor"));
    Physics::IgnoreCollision(*floor, *ignored);
    // A single step is enough for the contact to end; the remaining 49 only let the effects grow
    // large enough to measure.
    Frames(1);
    EXPECT_FALSE(ghost->IsTouching(*floor));
    EXPECT_FALSE(ignored->IsTouching(*floor));
    Frames(49);
    EXPECT_NEAR(slider->AttachedBody()->velocity.x, 2, 0.001f);
    EXPECT_LT(ghost->transform->Position().y, -4);
    EXPECT_LT(ignored->transform->Position().y, -4);
}

// The offset puts the collider 2 to the right of the body. Turning by 180 degrees about y mirrors
// it to the left, so with the body at x = 50 it lies around 48 and not 52. The queries come before
// any step, so they have to see the turn and the teleport at once.
TEST_F(Bodies, AFlipMirrorsTheColliderAndSurvivesSpinningAndTeleports) {
    const Ref<BoxCollider> box = Box("Box", {0, 0});
    box->offset = {2, 0};
    const Ref<Rigidbody> body = Body(box);
    body->gravityScale = 0;
    body->velocity = {0, 1};
    Frames(1);
    body->transform->Rotate(0, 180, 0);
    body->transform->SetPosition({50, 0});
    EXPECT_EQ(Physics::OverlapPoint({48, 0}, All), box.Get());
    EXPECT_FALSE(Physics::OverlapPoint({52, 0}, All));
    // The ceiling hangs only over the mirrored place, with its underside at 1.5. The box is one
    // unit high and stops with its center at 1; unmirrored, it would pass by and reach 2.
    Box("Ceiling", {48, 2});
    Frames(100);
    EXPECT_NEAR(body->Position().y, 1, Gap);
    EXPECT_EQ(body->transform->Right().x, -1);

    body->bodyType = RigidbodyType::Kinematic;
    body->freezeRotation = false;
    body->angularVelocity = 30;
    Frames(50);
    // One second at 30 degrees a second. The flip must remain under the spin: the right vector is
    // then about -cos 30 = -0.87 along x, where an unflipped body would have +0.87.
    EXPECT_NEAR(body->Rotation(), 30, 0.1f);
    EXPECT_LT(body->transform->Right().x, -0.8f);
}

TEST_F(Bodies, RideAPlatformMovedByVelocityOrByItsTransform) {
    // The last lift is scenery when the walker boards it, and gets its body after.
    for (const int way : {0, 1, 2}) {
        const bool byVelocity = way != 1, bodyLater = way == 2;
        const Vector2 velocity{1.5f, -2};
        const Ref<BoxCollider> deck = Box("Lift", {0, -0.5f}, {4, 1});
        Ref<Rigidbody> lift = bodyLater ? nullptr : Body(deck, RigidbodyType::Kinematic);
        const Ref<CompoundCollider> rider = Walker({0, 0.1f});
        const Ref<Rigidbody> hurt =
            Body(Trigger("Hurt", {0, 0.5f}, {1, 0.5f}, rider->transform), RigidbodyType::Kinematic);
        const Ref<ContactDiary> diary = Diary(deck);
        Frames(10);
        // The rider is both a child of the deck and a body standing on it, so its motion must be
        // applied once, not once by the parent and again by the contact.
        rider->transform->SetParent(deck->transform);
        if (bodyLater) {
            Frames(5);
            lift = Body(deck, RigidbodyType::Kinematic);
        }
        for (int step = 0; step < 100; ++step) {
            if (byVelocity) {
                lift->velocity = velocity;
            } else {
                lift->transform->Translate(velocity * Time::FixedDelta);
            }
            Frames(1);
        }
        // After 100 steps, 2 seconds, the lift has moved by (3, -4), and the rider must have come
        // exactly as far. The kinematic child keeps its local place, so it is not carried twice
        // either.
        EXPECT_LT(Distance(rider->transform->Position(), velocity * 2), Gap) << way;
        EXPECT_EQ(hurt->transform->LocalPosition(), Vector3(0, 0.5f));
        // The lift sinks at 2 units a second, yet the contact must not break and begin again, or
        // the diary would hold further lines.
        if (!bodyLater) EXPECT_EQ(diary->lines, Lines{"enter Walker"});
        Destroy(lift->sceneObject);
    }
}

TEST_F(Bodies, AOneWayPlatformCarriesFeetFromAboveOnly) {
    Floor();
    const Ref<BoxCollider> platform = Box("Platform", {0, 1.4f}, {4, 0.2f});
    platform->oneWay = true;
    const Ref<CompoundCollider> walker = Walker({0, 0.02f});
    const Ref<Rigidbody> body = walker->AttachedBody();
    // The low jumps get the chest, then the knees, above the surface.
    const struct {
        // Each height becomes a take-off speed through v = sqrt(2gh). The surface is at 1.5, so
        // 1.1 and 1.35 fall back to the floor, and 1.7 lands on top. The jump of 20 starts from
        // there and returns at nearly 20 units a second, about 0.4 a step, twice the platform's
        // thickness.
        float jumpHeight, restsAt;
    } jumps[] = {{1.1f, 0}, {1.35f, 0}, {1.7f, 1.5f}, {20, 1.5f}};
    for (const auto& jump : jumps) {
        body->velocity.y = std::sqrt(2 * 9.81f * jump.jumpHeight);
        Frames(250);
        EXPECT_NEAR(body->Position().y, jump.restsAt, Gap) << jump.jumpHeight;
        EXPECT_EQ(walker->IsTouching(*platform), jump.restsAt > 0);
    }
    // Ignoring the pair drops the walker through the platform it stands on. Once restored, a speed
    // of 7 lifts it about 2.5, enough to clear 1.5 and land again.
    Physics::IgnoreCollision(*platform, *walker);
    Frames(50);
    EXPECT_NEAR(body->Position().y, 0, Gap);
    Physics::IgnoreCollision(*platform, *walker, false);
    body->velocity.y = 7;
    Frames(100);
    EXPECT_NEAR(body->Position().y, 1.5f, Gap);
}

// Records the x at which the object is drawn in each frame; the physics position is not consulted.
class LateWatcher : public Component {
public:
    std::vector<float> seen;

    FIELDS(LateWatcher, Component)

    void LateUpdate() override { seen.push_back(transform->Position().x); }
};

TEST_F(Bodies, AreDrawnEvenlyBetweenStepsButTeleportAtOnce) {
    const Ref<Rigidbody> body = Body(Box("Mover", {0, 0}), RigidbodyType::Kinematic);
    body->velocity = {6, 0};
    Frames(2);
    const Ref<LateWatcher> watcher = body->sceneObject->AddComponent<LateWatcher>();
    // Frames now come faster than steps, 2.4 to a step, so many frames pass without one. A step
    // moves the body 0.12 and a frame should show 6 / 120 = 0.05; unsmoothed, the differences
    // would be 0 or 0.12.
    frameSeconds = 1.0 / 120;
    Frames(30);
    ASSERT_GT(watcher->seen.size(), 20u);
    for (size_t i = 1; i < watcher->seen.size(); ++i)
        EXPECT_NEAR(watcher->seen[i] - watcher->seen[i - 1], 0.05f, 0.001f);
    // The remainder is zero only if the position is a whole number of steps, so the drawn place
    // must not leak back into the body.
    EXPECT_NEAR(std::remainder(body->Position().x, 6 * Time::FixedDelta), 0, 0.0001f) << "left between two steps";

    // A teleport must not be blended with the old place, or the next drawn x would lie below 100.
    body->SetPosition({100, 0});
    Frames();
    EXPECT_GE(watcher->seen.back(), 100);
}

// Nudges a child collider between steps, while its body is drawn part of the way to the next step, and asks what
// lies there, which traces the child where it is drawn.
class LateProber : public Component {
public:
    Ref<Transform> feeler;
    // Counts the queries that found something, so a value above zero proves that probing really
    // took place and hit.
    int asked = 0;

    FIELDS(LateProber, Component)

    void LateUpdate() override {
        feeler->SetLocalPosition(feeler->LocalPosition());
        asked += Physics::OverlapPoint(transform->Position().XY(), LayerMask::Everything()) != nullptr;
    }
};

TEST_F(Bodies, QueriesBetweenStepsSeeTheStepAndKeepNothingOfTheDrawnPlace) {
    // The boxes are 0.02 wide while a frame moves them 0.05, so a query that used the drawn place
    // would miss them entirely. The points at 0.009 on either side lie just inside the edges.
    const Ref<BoxCollider> box = Box("Mover", {0, 0}, {0.02f, 1});
    const Ref<Rigidbody> body = Body(box, RigidbodyType::Kinematic);
    const Ref<BoxCollider> feeler = Box("Feeler", {0, 0}, {0.02f, 1}, body->transform);
    feeler->sceneObject->SetLayer(Layer::Named("Sensor"));
    const LayerMask mover = LayerMask::Named({"Default"}), feelers = LayerMask::Named({"Sensor"});
    body->velocity = {6, 0};
    Frames(2);
    const Ref<LateProber> prober = body->sceneObject->AddComponent<LateProber>();
    prober->feeler = feeler->transform;
    frameSeconds = 1.0 / 120;
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        // Back at the step, where both are found, to within a hair of their width.
        const Vector2 step = body->Position();
        for (const float side : {-0.009f, 0.009f}) {
            EXPECT_EQ(Physics::OverlapPoint(step + Vector2{side, 0}, mover), box.Get()) << "frame " << frame;
            EXPECT_EQ(Physics::OverlapPoint(step + Vector2{side, 0}, feelers), feeler.Get()) << "frame " << frame;
        }
    }
    EXPECT_GT(prober->asked, 0);
}

TEST_F(Bodies, ACrowdEndsInTheSameStateEveryRun) {
    const auto run = [this] {
        // Each run starts from a fresh game, so nothing the first one left behind can influence
        // the second.
        Restart();
        Terrain({{-30, 9}, {0, 0}, {30, 9}, {30, -1}, {-30, -1}});
        std::vector<Ref<SceneObject>> crates;
        for (int i = 0; i < 60; ++i) {
            crates.push_back(
                Spawn(R"({"Rigidbody": {}, "BoxCollider": {"size": [0.8, 0.5]}})",
                      {.position = Vector3(static_cast<float>(i % 7) - 3, 3 + static_cast<float>(i) / 4)}));
        }
        RunFor(4);
        std::vector<Vector3> positions;
        for (const Ref<SceneObject>& crate : crates) positions.push_back(crate->transform->Position());
        return positions;
    };
    const std::vector<Vector3> first = run();
    for (const Vector3 position : first) EXPECT_GT(position.y, 0) << "fell through the ground";
    // The comparison has no tolerance: the order in which contacts are solved has to repeat
    // exactly, since a tiny difference grows quickly in a pile.
    EXPECT_EQ(run(), first);
}

TEST_F(Bodies, ACrowdThinnedAndRefilledKeepsEveryCrateSolidAndFound) {
    // More crates than the world keeps side by side in one block; every third leaves and new ones take the places.
    Floor();
    std::vector<Ref<SceneObject>> crates;
    const auto drop = [&](int slot) {
        // Crates stand 0.6 apart, a gap of 0.1, and the integer division gives the row: slots 0 to
        // 59 start at a height of 1, slots 240 to 299 at 5.
        crates.push_back(Spawn(R"({"Rigidbody": {"freezeRotation": true}, "BoxCollider": {"size": [0.5, 0.5]}})",
                               {.position = Vector3(static_cast<float>(slot % 60) * 0.6f - 18, 1.0f + slot / 60)}));
    };
    for (int slot = 0; slot < 180; ++slot) drop(slot);
    RunFor(0.5);
    for (size_t i = 0; i < crates.size(); i += 3) Destroy(crates[i]);
    // A reference to a destroyed object tests as false, which is how the thinned crates are found
    // and dropped from the list.
    std::erase_if(crates, [](const Ref<SceneObject>& crate) { return !crate; });
    for (int slot = 180; slot < 300; ++slot) drop(slot);
    RunFor(3);

    for (const Ref<SceneObject>& crate : crates) {
        SCOPED_TRACE(crate->transform->Position().x);
        const Vector2 at = crate->transform->Position().XY();
        // A crate on the floor has its center at 0.25, so anything below 0.2 has sunk in. The
        // upper limit catches a crate of the last row that stayed at its starting height of 5.
        EXPECT_GT(at.y, 0.2f) << "fell through the floor";
        EXPECT_LT(at.y, 5) << "never moved";
        // Each crate must be found at its own center under its own identity, so a place that was
        // reused must not still answer for the crate that left it.
        EXPECT_EQ(Physics::OverlapPoint(at, All), crate->GetComponent<BoxCollider>().Get());
    }
}

}  // namespace
}  // namespace Morvaine
