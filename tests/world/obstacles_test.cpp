/*
 * Spawns each obstacle from its world template, lets time run, and checks where bodies end up,
 * what they weigh and how much health is left. The fixture lays one wide floor with its top at y =
 * 0, so a height in a check is a height above that floor. Falls and triggers are looked at after
 * time has run, whereas the pendulum's phase and the ring's materials are read straight after the
 * call that sets them.
 */
#include <numbers>

#include "data/data_test.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "world/scene_objects/platforms.hpp"
#include "world/scene_objects/traps.hpp"

namespace Morvaine::SceneObjects {
namespace {

using namespace Obstacles;

class Obstacles : public DataTest {
protected:
    Obstacles() {
        // One unit high and centred on -0.5, so the top lies at 0.
        Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [200, 1]}})", {.position = Vector3{0, -0.5f, 0}});
    }

    // The collider's offset of 0.5 on a height of 1 puts the body's position at its feet, so
    // Position().y reads 3 on a ledge at 3. Doubled braces are fmt's way to write a single one.
    Ref<Rigidbody> Faller(Vector2 at, const char* layer = "Player") {
        return Spawn(fmt::format(R"({{"layer": "{}", "Rigidbody": {{"freezeRotation": true}},
                                    "BoxCollider": {{"size": [0.4, 1], "offset": [0, 0.5]}}}})",
                                 layer),
                     {.position = Vector3(at)})
            ->GetComponent<Rigidbody>();
    }
};

TEST_F(Obstacles, ALedgeLetsOneBodyDropThroughAndShutsBehindIt) {
    const Ref<Platform> ledge =
        Spawn(R"({"extends": "world/objects/platform"})", {.position = Vector3{0, 3, 0}})->GetComponent<Platform>();
    // Each is 0.4 wide, so they span -0.2 to 0.2 and 0.3 to 0.7 and do not touch.
    const Ref<Rigidbody> hero = Faller({0, 3.5f}), other = Faller({0.5f, 3.5f});
    RunFor(1);
    ASSERT_NEAR(hero->Position().y, 3, 0.05f) << "both stand on it";
    ledge->DisableCollision(*hero->GetComponent<Collider>());
    RunFor(1.5);
    EXPECT_NEAR(hero->Position().y, 0, 0.05f) << "dropped to the floor";
    EXPECT_NEAR(other->Position().y, 3, 0.05f) << "the other stayed";
    EXPECT_FALSE(ledge->IsEnabled()) << "shut behind the hero";
    hero->transform->SetPosition({0, 3.5f});
    RunFor(1);
    EXPECT_NEAR(hero->Position().y, 3, 0.05f) << "solid again";
}

TEST_F(Obstacles, ABoxFallsStraightAndStaysHeavyUntilTheNextShove) {
    // The shelf's top is at 2.8 + 0.2 = 3, where the box starts, and its edges are at x = -1 and
    // 1.
    Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [2, 0.4]}})", {.position = Vector3{0, 2.8f, 0}});
    const Ref<MovingBox> box =
        Spawn(R"({"extends": "world/objects/boxes/small"})", {.position = Vector3{0, 3, 0}})->GetComponent<MovingBox>();
    RunFor(0.5);
    ASSERT_TRUE(box->IsGrounded());
    EXPECT_EQ(box->body->mass, MovingBox::boxStopMass) << "immovable until a dash";
    box->EnableInteraction();
    EXPECT_EQ(box->body->mass, 20);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The push is renewed at each check while the box is grounded and stops once it leaves
            // the shelf, so sideways drift after that is the box's own.
            if (box->IsGrounded()) box->body->velocity.x = 3;  // a dash shoves it
            return !box->IsGrounded();
        },
        3));
    const float x = box->transform->Position().x;
    EXPECT_TRUE(box->hitBox->sceneObject->IsActiveSelf()) << "falling hurts";
    ASSERT_TRUE(RunUntil([&] { return box->IsGrounded(); }, 3));
    EXPECT_NEAR(box->transform->Position().x, x, 0.01f) << "straight down";
    EXPECT_FALSE(box->hitBox->sceneObject->IsActiveSelf());
    EXPECT_EQ(box->body->mass, MovingBox::boxStopMass);
}

TEST_F(Obstacles, APitKillsWhatIsOnItsLayersAndSpikesHurtByTheirRecord) {
    const Ref<Fighter> hero = AddFighter({0, 0.5f}, "PlayerHurt"), bat = AddFighter({10, 0.5f}, "Enemy");
    hero->health = 37;
    Spawn(R"({"extends": "world/objects/pit"})", {.position = Vector3{0, 0.5f, 0}});
    Spawn(R"({"extends": "world/objects/spikes"})", {.position = Vector3{10, 0.2f, 0}});
    RunFor(0.2);
    EXPECT_EQ(hero->health, 0);
    // One hit of 8 to 12 leaves 88 to 92. Two hits would leave 84 at most, so the bat must be hurt
    // just once in the 0.2 s.
    EXPECT_GE(bat->health, 100 - 12);
    EXPECT_LE(bat->health, 100 - 8);
}

TEST_F(Obstacles, APendulumStartsWhereItHangsAndSwingsAcross) {
    // On a sine these phases are the middle and the two ends: sin 2π = 0, sin 1.5π = -1, sin 2.5π
    // = 1.
    const struct {
        float angle, phase;
    } cases[] = {{0, 2 * std::numbers::pi_v<float>},
                 {-50, 1.5f * std::numbers::pi_v<float>},
                 {90, 2.5f * std::numbers::pi_v<float>}};
    for (const auto& c : cases) {
        const auto pendulum =
            Spawn(fmt::format(R"({{"extends": "world/objects/pendulum", "with": {{"angle": {}}}}})", c.angle))
                ->GetComponent<PendulumObstacle>();
        EXPECT_NEAR(pendulum->time, c.phase, 1e-4f) << c.angle;
    }
    const auto pendulum = Scenes::FindComponent<PendulumObstacle>();
    RunFor(0.3);
    EXPECT_GT(pendulum->pendulumBody->Rotation(), 20) << "from the middle toward the far side";
}

TEST_F(Obstacles, AHiddenWallFadesOnceForTwoAndReturnsWhenBothHaveLeft) {
    const Ref<InvisibleWall> wall = Spawn(R"({"extends": "world/objects/hidden_wall"})")->GetComponent<InvisibleWall>();
    const auto sensor = [&](float x) {
        return Spawn(R"({"layer": "PlayerSensor", "Rigidbody": {"bodyType": "Kinematic"},
                         "BoxCollider": {"isTrigger": true, "size": 0.2}})",
                     {.position = Vector3{x, 1, 0}});
    };
    const auto a = sensor(0), b = sensor(0.5f);
    RunFor(0.5);
    EXPECT_EQ(wall->colliders, 2);
    EXPECT_TRUE(wall->anim->CurrentState().IsName("Hidden"));
    // The wall has to count who is inside: two become one here, and it shows itself again at zero.
    a->transform->SetPosition({9, 1});
    RunFor(0.2);
    EXPECT_TRUE(wall->anim->CurrentState().IsName("Hidden")) << "one is still inside";
    b->transform->SetPosition({9, 1});
    RunFor(0.2);
    EXPECT_TRUE(wall->anim->CurrentState().IsName("Shown"));
}

TEST_F(Obstacles, ARingsRopeIsItsReachLessTheOffset) {
    const Ref<RopeRing> ring = Spawn(R"({"extends": "world/objects/rope_ring"})")->GetComponent<RopeRing>();
    EXPECT_FLOAT_EQ(ring->RopeLength(), 2.5f);
    ring->SetGlowEnabled(true);
    EXPECT_EQ(ring->spriteRenderer->SharedMaterial(), ring->pulseEffectMaterial);
    // The glow is still on here, so the empty material shows that attaching puts it out as well as
    // changing the sprite.
    ring->Attach();
    EXPECT_EQ(ring->spriteRenderer->SharedMaterial(), Ref<Material>());
    EXPECT_EQ(ring->spriteRenderer->sprite, ring->openRingSprite);
}

}  // namespace
}  // namespace Morvaine::SceneObjects
