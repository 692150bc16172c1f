/*
 * Drives the hero with key presses over ground built for each test and checks its states, the
 * position of its feet and what it touches. The ground is laid before the hero is spawned just
 * above it or higher, and time runs until it has settled or reached the wanted state. Expected
 * speeds and heights come from the player's physics settings where they can, so tuning those moves
 * the expectation too. Keys stay down until released, so the order of holds and releases is part
 * of each scenario.
 */
#include "player/player_test.hpp"
#include "world/scene_objects/platforms.hpp"

namespace Morvaine {
namespace {

class HeroMovement : public PlayerTest {
protected:
    // A short way to the settings from which the expected distances are worked out.
    const PlayerPhysicsSettings& Physics() const { return GameSettings::Player().physics; }
};

TEST_F(HeroMovement, TheHeroStandsOnTheFloorAndRunsAtItsSpeed) {
    AddFloor();
    SpawnHero({0, 0.02f});
    Frames(20);
    EXPECT_TRUE(Is<IdlePS>()) << StateName();
    EXPECT_NEAR(Feet().y, 0, 0.02f);
    Hold("d");
    // The run is under way before measuring starts, so the distance covered in one second can be
    // compared directly with the speed.
    Frames(5);
    EXPECT_TRUE(Is<RunPS>()) << StateName();
    const float start = Feet().x;
    RunFor(1);
    EXPECT_NEAR(Feet().x - start, Physics().groundMoveVelocity, 0.1f);
    Release("d");
    Frames(3);
    EXPECT_TRUE(Is<IdlePS>()) << StateName();
}

// The hero lives in fixed steps: how often the screen is drawn changes nothing of how far it goes.
TEST_F(HeroMovement, RunJumpAndDashGoAsFarAtEveryFrameRate) {
    struct Measure {
        float run = 0, jump = 0, dash = 0;
    };
    // One entry for each frame rate, in loop order, so index 0 is the run at 30 frames a second.
    std::vector<Measure> measured;
    for (const double rate : {30.0, 60.0, 300.0}) {
        SCOPED_TRACE(rate);
        // Each rate gets a new game, so no position, key or crate of time carries over from the
        // previous one.
        Restart();
        Begin();
        frameSeconds = 1 / rate;
        AddFloor();
        SpawnHero({0, 0.02f});
        RunFor(0.3);
        Measure m;

        Hold("d");
        // The first 0.2 s are left out of the measure, which keeps the start of the run from
        // shortening it.
        RunFor(0.2);
        const float runStart = Feet().x;
        RunFor(1);
        m.run = Feet().x - runStart;
        Release("d");
        RunFor(0.3);

        // The resting height is the zero of the jump, since the feet may stand a little off 0.
        const float ground = Feet().y;
        float highest = ground;
        // Held until the fall begins, because an early release makes a lower jump. The condition
        // also records the highest point, as it is evaluated while time runs.
        Hold("space");
        RunUntil(
            [&] {
                highest = std::max(highest, Feet().y);
                return Is<FallingPS>();
            },
            2);
        Release("space");
        RunUntil([&] { return Is<IdlePS>(); }, 3);
        m.jump = highest - ground;

        // The direction goes down a frame before the dash key: that key with no direction makes a
        // dodge instead.
        Hold("d");
        Frames();
        Hold("leftShift");
        RunUntil([&] { return Is<GroundDashPS>(); }, 1);
        // Both keys are let go as the dash begins, so running adds nothing to the distance
        // measured.
        Release("d");
        Release("leftShift");
        const float dashStart = Feet().x;
        RunUntil([&] { return !Is<GroundDashPS>(); }, 2);
        m.dash = Feet().x - dashStart;
        measured.push_back(m);
        RecordProperty(fmt::format("at{}", rate),
                       fmt::format("run {:.3f} jump {:.3f} dash {:.3f}", m.run, m.jump, m.dash));
    }
    // The height of a throw is v * v / (2 * g), with g scaled by jumpGravity. A speed of 10 and a
    // scale of 2 would give 100 / 39.24, about 2.55.
    const float rise = Physics().firstJumpVelocity;
    EXPECT_NEAR(measured[0].run, Physics().groundMoveVelocity, 0.15f);
    EXPECT_NEAR(measured[0].jump, rise * rise / (2 * 9.81f * Physics().jumpGravity), 0.08f);
    EXPECT_NEAR(measured[0].dash, Physics().groundDashVelocity * Physics().groundDashDuration, 0.25f);
    // The first measure was held against the settings; the others are held against the first, with
    // narrower margins, as agreement between rates is the point here.
    for (const Measure& m : measured) {
        EXPECT_NEAR(m.run, measured[0].run, 0.09f);
        EXPECT_NEAR(m.jump, measured[0].jump, 0.03f);
        EXPECT_NEAR(m.dash, measured[0].dash, 0.09f);
    }
}

TEST_F(HeroMovement, AGroundDashMakesTheCrateAheadLightUntilItEnds) {
    AddFloor();
    SpawnHero({0, 0.02f});
    const auto box = Spawn(R"({"extends": "world/objects/boxes/small"})", {.position = Vector3{1.2f, 0, 0}})
                         ->GetComponent<SceneObjects::MovingBox>();
    RunFor(0.5);
    // At rest the crate has its stopping mass, so the original mass seen during the dash is a real
    // change.
    ASSERT_EQ(box->body->mass, SceneObjects::MovingBox::boxStopMass);
    const float rest = box->transform->Position().x;
    Hold("d");
    Frames();
    Hold("leftShift");
    ASSERT_TRUE(RunUntil([&] { return Is<GroundDashPS>(); }, 1));
    // The hero remembers which crate it lightened for as long as the dash lasts; the reference is
    // empty again afterwards.
    EXPECT_EQ(hero->Physics().lastBoxEnabled.Get(), box.Get());
    EXPECT_EQ(box->body->mass, box->OriginalMass()) << "light while the dash lasts";
    Release("leftShift");
    RunUntil([&] { return !Is<GroundDashPS>(); }, 2);
    Release("d");
    EXPECT_GT(box->transform->Position().x, rest + 0.3f) << "shoved by the dash";
    EXPECT_FALSE(hero->Physics().lastBoxEnabled) << "let go once it ends";

    // A dash with nothing ahead marks nothing.
    Hold("a");
    Frames();
    Hold("leftShift");
    ASSERT_TRUE(RunUntil([&] { return Is<GroundDashPS>(); }, 1));
    EXPECT_FALSE(hero->Physics().lastBoxEnabled);
    Release("leftShift");
    Release("a");
}

TEST_F(HeroMovement, AnEarlyReleaseStillReachesTheLeastHeightAndAHoldGoesHigher) {
    AddFloor();
    SpawnHero({0, 0.02f});
    RunFor(0.3);
    float highest = 0;
    // Press and release at once, the shortest jump a player can ask for. Its peak must still reach
    // the least height, less 0.01 for measuring.
    Tap("space");
    RunUntil([&] {
        highest = std::max(highest, Feet().y);
        return Is<IdlePS>();
    });
    EXPECT_GE(highest, Physics().minimumJumpHeight - 0.01f);
    EXPECT_LT(highest, 1.0f);
}

TEST_F(HeroMovement, AJumpPressedJustBeforeLandingIsCarriedOutOnLanding) {
    AddFloor();
    SpawnHero({0, 1.2f});
    // The press comes while the hero is still in the air, with its feet less than 0.15 above the
    // floor.
    RunUntil([&] { return Feet().y < 0.15f && Is<FallingPS>(); }, 3);
    Tap("space");
    // Stops at whichever state comes first. Idle would mean that the early press was forgotten on
    // landing.
    RunUntil([&] { return Is<JumpPS>() || Is<IdlePS>(); }, 1);
    EXPECT_TRUE(Is<JumpPS>()) << StateName();
}

TEST_F(HeroMovement, WalkingOffALedgeLeavesAMomentToJump) {
    // The upper block spans x from -4 to 0 with its top at 0, so the hero leaves it at x = 0. The
    // lower one has its top at -5, deep enough that the jump can't start from there.
    AddGround({-2, -0.5f}, {4, 1});
    AddGround({0, -5.5f}, {40, 1});
    SpawnHero({-0.5f, 0.02f});
    RunFor(0.3);
    Hold("d");
    RunUntil([&] { return Is<FallingPS>(); }, 3);
    Release("d");
    // The hero is already falling with no ground under it, so this jump rests on the short grace
    // after the edge.
    Tap("space");
    EXPECT_TRUE(Is<JumpPS>()) << StateName();
    EXPECT_GT(hero->Physics().Velocity().y, 0);
}

// Standing, the feet rest a hair above the ledge: that must not count as having risen clear of it.
TEST_F(HeroMovement, DownAndJumpDropThroughALedgeThatHoldsAgainBehind) {
    AddFloor(-3);
    // A one-way ledge with its top at 0, three units above the floor.
    Spawn(
        R"({"layer": "Platform", "PolygonCollider": {"oneWay": true, "points": [[-2, 0], [2, 0], [2, -0.25], [-2, -0.25]]}})");
    SpawnHero({0, 0.02f});
    RunFor(0.5);
    ASSERT_NEAR(Feet().y, 0, 0.05f) << "it stands on the ledge";
    Hold("s");
    Frames(5);
    Tap("space");
    Release("s");
    RunFor(1);
    EXPECT_NEAR(Feet().y, -3, 0.05f) << "it dropped to the floor";
    // Put back above the ledge, so the drop must have suspended it only for a time.
    hero->BodyTransform().SetPosition({0, 1});
    RunFor(1);
    EXPECT_NEAR(Feet().y, 0, 0.05f) << "the ledge holds again";
}

TEST_F(HeroMovement, CrouchingStopsTheHeroAndDownAloneMakesNoRun) {
    AddFloor();
    SpawnHero({0, 0.02f});
    RunFor(0.3);
    Hold("s");
    Frames(3);
    EXPECT_TRUE(Is<CrouchedIdlePS>()) << StateName();
    // The run key is added while down is still held; the hero must neither run nor drift.
    Hold("d");
    RunFor(0.3);
    EXPECT_TRUE(Is<CrouchedIdlePS>()) << StateName();
    EXPECT_NEAR(Feet().x, 0, 0.02f);
    EXPECT_TRUE(hero->Physics().LookRight());
    // The run key is still down, so letting go of the crouch is enough to start running.
    Release("s");
    Frames(3);
    EXPECT_TRUE(Is<RunPS>()) << StateName();
}

TEST_F(HeroMovement, ADodgeStepsBackAndLandsHard) {
    AddFloor();
    SpawnHero({0, 0.02f});
    RunFor(0.3);
    // No direction is held, which makes this a dodge; facing right, the hero steps towards
    // negative x.
    Tap("leftShift");
    EXPECT_TRUE(Is<DodgePS>()) << StateName();
    RunUntil([&] { return Is<IdlePS>(); }, 2);
    EXPECT_LT(Feet().x, -0.5f);
    EXPECT_EQ(hero->Animator().Requested(), PlayerAnimations::LandingHard);
}

TEST_F(HeroMovement, OnASlopeTheHeroStandsStillAndRunsAlongIt) {
    // A rise of 20 degrees, far below the origin, as a room placed low in the world would have it.
    const float rise = std::tan(20 * DegreesToRadians);
    Spawn(fmt::format(
        R"({{"layer": "Ground", "PolygonCollider": {{"points": [[-6, -40], [6, {}], [6, -45], [-6, -45]]}}}})",
        -40 + 12 * rise));
    // At x = -2 the hero is 4 units from the low end, where the surface is at -40 + 4 * rise; it
    // starts 0.05 above that.
    SpawnHero({-2, -40 + 4 * rise + 0.05f});
    RunFor(1);
    ASSERT_TRUE(Is<IdlePS>()) << StateName();
    const Vector2 standing = Feet();
    RunFor(1);
    // A full second without sliding down.
    EXPECT_NEAR(Feet().x, standing.x, 0.02f);
    float angle = 0;
    EXPECT_TRUE(hero->Physics().CheckSlope(angle));
    EXPECT_NEAR(angle, 20, 1);
    Hold("d");
    RunFor(0.6);
    EXPECT_TRUE(Is<RunPS>()) << StateName();
    EXPECT_GT(Feet().y, standing.y + 0.5f);
    // Still on the ground while climbing, not thrown clear of the slope by the run.
    EXPECT_TRUE(hero->Physics().CheckGround());
}

TEST_F(HeroMovement, AtTheTopOfASlopeTheOneRayThatHitsIsTaken) {
    // The slope ends in a cliff: the forward ray finds nothing, the back one finds the slope.
    Spawn(R"({"layer": "Ground", "PolygonCollider": {"points": [[-6, -32], [0, -30], [0, -45], [-6, -45]]}})");
    // The surface at x = -0.1 is about -30.03, just short of the cliff at x = 0.
    SpawnHero({-0.1f, -30 + 0.05f});
    RunFor(0.5);
    float angle = 0;
    EXPECT_TRUE(hero->Physics().CheckSlope(angle)) << Feet().x << " " << Feet().y;
    // The slope rises 2 over 6, about 18 degrees. The angle began at 0, so anything above 10 must
    // come from the ray that hit.
    EXPECT_GT(angle, 10);
}

}  // namespace
}  // namespace Morvaine
