/*
 * Runs visual and timed effects for a set number of frames or seconds and checks where they stand:
 * returned to the pool, faded, turned or streaming. A first group builds enemy and ritual data
 * from content and checks the values derived from it. The Effects fixture sets up an object pool
 * before each test, since many of these effects are taken from it or go back to it. Cape and flag
 * are simulated, so they are checked within loose bounds.
 */
#include "core/pool/object_pool.hpp"
#include "data/effects/cape.hpp"
#include "data/effects/cloth_flag.hpp"
#include "data/effects/looks.hpp"
#include "data/effects/motions.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/effects/spawners.hpp"
#include "data/enemies/enemy_data.hpp"
#include "data/enemies/wheel_ritual_settings.hpp"
#include "engine/host/preferences.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using EnemyRecords = GameTest;

TEST_F(EnemyRecords, HealthFollowsTheDifficultyAndRoundsUp) {
    const auto& bat = dynamic_cast<EnemyData&>(BuildAsset(R"({"type": "BatSettings", "maxHealth": 7})"));
    EXPECT_EQ(bat.MaxHealth(), 6);
    // The difficulty is read again at each call, so one record gives all these values. Setting 1
    // gives the full 7, while numbers off either end, -1 and 5, both give 4.
    for (const auto& [difficulty, health] : {std::pair{1, 7}, {-1, 4}, {5, 4}}) {
        Preferences::SetInt("difficulty", difficulty);
        EXPECT_EQ(bat.MaxHealth(), health);
    }
}

TEST_F(EnemyRecords, TheWheelHasOneOutcomeASection) {
    const auto& wheel = dynamic_cast<WheelRitualSettings&>(
        BuildAsset(R"({"type": "WheelRitualSettings", "sectionCount": 3, "penalties": [{}]})"));
    // The single penalty given is padded to one for each section; a negative section count is
    // refused while the content loads.
    EXPECT_EQ(wheel.penalties.size(), 3u);
    EXPECT_THROW(BuildAsset(R"({"type": "WheelRitualSettings", "sectionCount": -1})"), ContentError);
}

struct Effects : GameTest {
    Effects() { SceneObject::Create("Pool")->AddComponent<ObjectPool>(); }
};

TEST_F(Effects, PooledEffectsReturnWhenTheirTimeIsUp) {
    for (
        const char* effect : {
            R"({"Lifetime": {"lifeTime": 0.3}})",
            R"({"LifetimeEvent": {"lifeTime": 0.3, "onLifeTimeEnd": "#.OnReturnToPool"}})",
            R"({"ParticleSystem": {"duration": 0.1, "lifetime": 0.3, "bursts": [{"count": 3}]}, "ParticleVFX": {"particles": "#"}})",
        }) {
        const Ref<SceneObject> object = Spawn(effect);
        RunFor(0.2);
        EXPECT_TRUE(object->IsActiveSelf()) << effect;
        RunFor(0.2);
        EXPECT_FALSE(object->IsActiveSelf()) << effect;
    }
}

TEST_F(Effects, APooledLifetimeEndsAgainEachTimeItIsReused) {
    // A shock wave's hit box is taken from the pool again and again; none may outlive its template's time.
    const auto& shock = dynamic_cast<Template&>(BuildAsset(R"({"HitBox": {}, "Lifetime": {"lifeTime": 0.3}})"));
    for (int use = 0; use < 3; ++use) {
        const auto hit = ObjectPool::SpawnPooledObject(shock.root->GetComponent<HitBox>(), Vector2{});
        RunFor(0.2);
        EXPECT_TRUE(hit->IsActiveAndEnabled()) << use;
        RunFor(0.2);
        EXPECT_FALSE(hit->IsActiveAndEnabled()) << use;
    }
    const auto counts = ObjectPool::CountInstances(*shock.root->GetComponent<HitBox>());
    // Three uses and one object in all: each time the same instance came back and was handed out
    // again.
    EXPECT_EQ(counts.active + counts.available, 1);
    // A spawner that sets its own time still has the last word.
    const auto hit = ObjectPool::SpawnPooledObject(shock.root->GetComponent<HitBox>(), Vector2{});
    // Set after spawning, this replaces the template's 0.3 s, so the box is still active at 0.6.
    hit->GetComponent<Lifetime>()->SetLifeTime(1);
    RunFor(0.6);
    EXPECT_TRUE(hit->IsActiveAndEnabled());
}

TEST_F(Effects, AfterImagesComeOnWholeStepsAndFadeAsTheyGrow) {
    const auto trail = Spawn(R"({"SpriteRenderer": {}, "TrailGenerator": {"spriteRenderer": "#",
        "prefab": {"SpriteRenderer": {}, "HideEffect": {"spriteRenderer": "#"}}}})")
                           ->GetComponent<TrailGenerator>();
    trail->Init({0.05f, 0.4f, 2});
    // An image is due every 0.05 s, but a frame takes 0.02, so each comes on the third frame: two
    // in six frames. Disabling the generator then keeps the count at two.
    Frames(6);
    trail->SetEnabled(false);
    const auto images = Scenes::FindComponents<HideEffect>();
    ASSERT_EQ(images.size(), 2u);
    Frames(10);
    // The second image was made on the last frame before the count, so ten frames are 0.2 of its
    // 0.4 s: half faded and halfway to double size.
    EXPECT_NEAR(images[1]->spriteRenderer->color.a, 0.5f, 1e-4);
    EXPECT_NEAR(images[1]->transform->LocalScale().x, 1.5f, 1e-4);
    Frames(11);
    // Twenty-one frames exceed the 0.4 s life of even the younger image.
    EXPECT_TRUE(Scenes::FindComponents<HideEffect>().empty());
}

TEST_F(Effects, AShockWaveEndsAtAWallOrAfterItsLastHitBox) {
    Spawn(R"({"layer": "Ground", "position": [3, 0], "BoxCollider": {}})");
    // Two hit boxes are used up long before the wall. With 99 allowed, the wall ends the wave
    // after about half a second at speed 5, time for four boxes 0.11 s apart.
    for (const auto& [amount, left] : {std::pair{2, 2}, {99, 4}}) {
        const auto wave = Spawn(R"({"Rigidbody": {"gravityScale": 0}, "LimitedWaveSpawner": {"rigidbod": "#",
            "colliderCheck": "#", "stopWhenCollides": "Ground", "prefab": {"HitBox": {}}}})")
                              ->GetComponent<LimitedWaveSpawner>();
        wave->Active(5, 0.11f, {}, amount);
        RunFor(1);
        EXPECT_FALSE(wave->IsActiveAndEnabled());
        EXPECT_EQ(ObjectPool::CountInstances(*wave->prefab).active, left);
    }
}

TEST_F(Effects, AColourPulseSwingsAndLeavesTheSpriteAsItWas) {
    const auto pulse =
        Spawn(R"({"SpriteRenderer": {}, "ColorLerp": {"spriteRenderer": "#"}})")->GetComponent<ColorLerp>();
    pulse->Setup(Color::Black, 0.5f);
    RunFor(0.5);
    // Midway between the sprite's white and the black of the pulse. Disabled at that point, it
    // must put the first colour back, not keep the mixture.
    EXPECT_NEAR(pulse->spriteRenderer->color.r, 0.5f, 1e-4);
    pulse->SetEnabled(false);
    EXPECT_EQ(pulse->spriteRenderer->color, Color::White);
}

TEST_F(Effects, ADottedLineFollowsACirclingPoint) {
    const Ref<SceneObject> root = Spawn(R"({"children": {"A": {"position": [0, 4], "RotateAroundPivot": {}}, "B": {},
        "Line": {"SpriteRenderer": {}, "BoxCollider": {},
                 "HorizontalDotLine": {"pointA": "#A", "pointB": "#B", "spriteRenderer": "#", "boxCol": "#"}}}})");
    root->GetComponentInChildren<RotateAroundPivot>()->SetPivot(root->transform, 4, 4, true);
    // About one second, a quarter of the four-second circle: the point goes from above the pivot
    // to 4 units left of it. The line's middle is then at -2, its length 4 and its angle 180.
    Frames(51);
    const auto line = root->GetComponentInChildren<HorizontalDotLine>();
    EXPECT_NEAR(line->transform->Position().x, -2, 0.01);
    EXPECT_NEAR(line->transform->EulerAngles().z, 180, 0.1);
    EXPECT_NEAR(line->boxCol->size.x, 4, 0.01);
}

TEST_F(Effects, ACapeStreamsBehindItsWearerAndTurnsWithThem) {
    const auto cape = Spawn(R"({"Rigidbody": {"gravityScale": 0, "velocity": [2, 0]}, "LineRenderer": {},
        "Cape": {"pivot": "#", "line": "#", "referenceBody": "#"}})")
                          ->GetComponent<Simulation::Cape>();
    // The vector from the cape's fixed end to its free end, read anew at each call.
    const auto tip = [&] { return cape->line->points.back() - cape->line->points.front(); };
    RunFor(2);
    EXPECT_LT(tip().x, -0.3f);
    EXPECT_NEAR(tip().Length(), 0.75f, 0.2f);
    cape->transform->Rotate(0, 180, 0);
    Frames();
    // The body still moves to the right, so the cape changes sides because its wearer turned, and
    // does so within one frame.
    EXPECT_GT(tip().x, 0.3f);
    Destroy(cape->sceneObject);  // with a pass queued
    // Lets the queued pass come due after the cape is gone, which must do no harm.
    Frames();
}

TEST_F(Effects, ACapeLiftsAsItsWearerFallsButNoHigherThanItsLimit) {
    // Without a limit the cape stands straight up over the head; with one it streams behind the back.
    const struct {
        const char* limit;
        float lowest, highest;
    } cases[] = {{"", 0.9f, 1.01f}, {R"(, "highestRise": 0.3)", 0.1f, 0.36f}};
    for (const auto& c : cases) {
        const auto cape = Spawn(R"({"Rigidbody": {"gravityScale": 3, "velocity": [0.5, 0]}, "LineRenderer": {},
            "Cape": {"pivot": "#", "line": "#", "referenceBody": "#", "flutter": 0.4)" +
                                std::string(c.limit) + "}}")
                              ->GetComponent<Simulation::Cape>();
        RunFor(0.6);  // falling ever faster, as the hero does
        const Vector2 tip = cape->line->points.back() - cape->line->points.front();
        // Height over length is 1 for a cape standing straight up and 0 for a level one. The upper
        // bound of 1.01 leaves room for rounding.
        EXPECT_GT(tip.y / tip.Length(), c.lowest) << c.limit;
        EXPECT_LT(tip.y / tip.Length(), c.highest) << c.limit;
        EXPECT_LT(tip.x, 0.05f) << c.limit;  // never in front
        Destroy(cape->sceneObject);
        Frames();
    }
}

TEST_F(Effects, AFlagSwaysAndFollowsItsPole) {
    const auto flag = Spawn(R"({"MeshFilter": {}, "MeshRenderer": {},
        "ClothFlag": {"meshRenderer": "#", "meshFilter": "#", "magnitudeRange": 50}})")
                          ->GetComponent<Simulation::ClothFlag>();
    RunFor(0.3);
    // Held by reference, so the checks after the pole has moved read the mesh as it is then.
    const auto& vertices = flag->meshFilter->sharedMesh->vertices;
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_GT(vertices[10].x, 0.05f);
    flag->transform->SetPosition({0, 0.1f});
    Frames();
    // Vertices are relative to the pole: one at the fixed edge stays at 0 when the pole rises by
    // 0.1, while the free one near the bottom may swing a little around -1.5.
    EXPECT_NEAR(vertices[1].y, 0, 1e-5);
    EXPECT_NEAR(vertices[10].y, -1.5f, 0.2f);
}

}  // namespace
}  // namespace Morvaine
