/*
 * Runs small graphs that set objects on a circle, follow a path, shake the camera or spawn
 * enemies, and compares the outcome with positions, counts and times. A test attaches a graph with
 * Run, steps some frames, then reads variables and transforms back. Content has to be added before
 * the scene is built, because AddContent restarts the application.
 */
#include "core/paths/path_pack.hpp"
#include "data/settings/game_settings.hpp"
#include "enemies/enemy.hpp"
#include "enemies/temporary_enemy.hpp"
#include "scripting/graph_fixture.hpp"

namespace Morvaine {
namespace {

class Spawning : public GraphFixture {
protected:
    // This pool lasts until the first AddContent; a test that adds content and still needs a pool
    // spawns another.
    Spawning() { Spawn(R"({"ObjectPool": {}})"); }
};

TEST_F(Spawning, ACircleOfCopiesStandsUprightAroundItsPivot) {
    AddContent("props/spark.json", R"({"SpriteRenderer": {}})");
    Spawn(R"({"ObjectPool": {}})");
    const auto owner = Run(R"("variables": {"SpriteRenderer spark": "props/spark", "list<SpriteRenderer> sparks": null},
        "root": {"SpawnAroundRadius<SpriteRenderer>": {"prefab": "$spark", "returnedObjects": "$sparks"}})");
    Frames();
    const ListRef sparks = *owner->GetVariable("sparks")->As<ListRef>();
    ASSERT_EQ(sparks->items.size(), 3u);
    // No count or radius is given, so the task's defaults apply: three copies, one unit out, 120
    // degrees apart. The second is at (cos 120, sin 120) = (-0.5, 0.866).
    const Vector2 expected[] = {{1, 0}, {-0.5f, 0.866f}, {-0.5f, -0.866f}};
    for (size_t i = 0; i < 3; ++i) {
        // List entries are untyped values, so the object is fetched from the entry's place and
        // cast. A null result stops the test here, before it is dereferenced.
        auto* copy = dynamic_cast<Component*>(GraphTypes::ObjectOf(sparks->items[i].GetPlace()));
        ASSERT_TRUE(copy);
        EXPECT_NEAR(copy->transform->Position().x, expected[i].x, 1e-3f);
        EXPECT_NEAR(copy->transform->Position().y, expected[i].y, 1e-3f);
        EXPECT_EQ(copy->transform->Rotation(), Quaternion());
    }
}

TEST_F(Spawning, AFastWalkAlongAPathCoversItsSpeedAndNoMore) {
    // Points every 0.2 along x: at 15 units a second one step passes a point and a half.
    std::string points;
    // The 51 points run from 0 to 10, which matches the pathLength given below.
    for (int i = 0; i <= 50; ++i) points += (i ? ", [" : "[") + std::to_string(i * 0.2) + ", 0, 0]";
    const auto owner = Run(R"("root": {"Morvaine.Graphs.Paths.FollowPathBySpeed": {"pathReference": "#Path",
        "speed": 15}})",
                           R"({"name": "Room", "children": {"Path": {"PathReference": {"pathPack": {"type": "PathPack",
            "pathPoints": [)" + points +
                               R"(], "pathLength": 10}}}, "Agent": {}}})");
    Frames(2);
    // Halting at the next point on every step would give 0.4, and rounding up to a whole point
    // 0.8.
    EXPECT_NEAR(owner->transform->Position().x, 0.6f, 1e-3f);  // two steps of 0.3
}

}  // namespace
}  // namespace Morvaine

namespace Morvaine {
namespace {

TEST_F(Spawning, ObjectsGoRoundTheirPivotFromStraightAbove) {
    const auto owner = Run(R"("variables": {"list<Transform> ring": null}, "root":
        {"Morvaine.Graphs.Effects.SetObjectsAroundRadius": {"objects": "$ring", "radius": 2}})");
    // The list is filled between Run and the first frame, when the task reads it. Though declared
    // null, the variable already holds a list object.
    auto& ring = *owner->GetVariable("ring")->As<ListRef>();
    std::vector<Ref<SceneObject>> stones;
    for (int i = 0; i < 4; ++i) {
        stones.push_back(Spawn(R"({"name": "Stone"})"));
        // The entry is first made with the list's element type, then a reference is written
        // straight into its storage. ReferTo builds that reference for the same type, which the
        // cast relies on.
        Value& item = ring->items.emplace_back(*ring->element);
        *static_cast<AnyRef*>(item.GetPlace().address) = ring->element->ReferTo(stones.back()->transform);
    }
    Frames();
    // Four stones are 90 degrees apart, counter-clockwise from the top. The second is at 90 + 90 =
    // 180 degrees, so 2 * (cos 180, sin 180) = (-2, 0).
    const Vector2 expected[] = {{0, 2}, {-2, 0}, {0, -2}, {2, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(stones[i]->transform->Position().x, expected[i].x, 1e-4f);
        EXPECT_NEAR(stones[i]->transform->Position().y, expected[i].y, 1e-4f);
    }
}

TEST_F(Spawning, AWaitedShakeEndsAfterItsDurationNotItsFades) {
    AddContent("shakes/quake.json",
               R"({"type": "ShakeData", "shakeParameters": {"fadeIn": 0.5, "duration": 1, "fadeOut": 0.5}})");
    Spawn(R"({"Shaker": {}})");
    const auto owner = Run(R"("variables": {"bool done": false}, "root": {"sequence": [
        {"Morvaine.Graphs.Events.Morvaine.Graphs.Effects.ShakeCamera": {"waitUntilFinish": true,
            "shakeData": "shakes/quake"}},
        {"SetBool": {"variable": "$done"}}]})");
    // The checks at 0.9 and 1.1 seconds enclose the duration of 1. With both fades added the shake
    // would last 2 seconds and done would still be false at the second check.
    RunFor(0.9);
    EXPECT_FALSE(Get<bool>(owner, "done"));
    RunFor(0.2);
    EXPECT_TRUE(Get<bool>(owner, "done"));
}

// The plain prefab gets its TemporaryEnemy from the spawn and the marked one brings its own; both
// must end up with exactly one. After two spawns the variable holds the later copy.
TEST_F(Spawning, ASpawnedEnemyIsAFreshCopyMarkedOnceAndGoesForGoodAfterItsKill) {
    Catalogue::Load<GameSettings>("settings/game")->Initialize();
    AddContent("foes/plain.json", R"({"children": {"Body": {"Rigidbody": {"gravityScale": 0}, "Enemy": {}}}})");
    AddContent("foes/marked.json", R"({"TemporaryEnemy": {}, "children": {"Body": {"Enemy": {}}}})");
    const std::string spawn = R"({"SpawnEnemy": {"prefab": "$foe", "position": [1, 2, 3], "parent": "$den",
        "returnedObject": "$spawned"}})";
    for (const char* foe : {"foes/plain", "foes/marked"}) {
        const auto owner = Run(R"("variables": {"Transform foe": ")" + std::string(foe) +
                                   R"(", "Transform spawned": null, "Transform den": "#Den"}, "root": {"sequence": [)" +
                                   spawn + ", " + spawn + "]}",
                               R"({"name": "Agent", "children": {"Den": {}}})");
        Frames();
        const Ref<Transform> den = owner->transform->Find("Den");
        ASSERT_EQ(den->ChildCount(), 2) << foe;  // two fresh copies, not one from a pool
        const Ref<Transform> spawned = Get<Ref<Transform>>(owner, "spawned");
        ASSERT_TRUE(spawned) << foe;
        EXPECT_EQ(spawned->Parent().Get(), den.Get()) << foe;
        EXPECT_EQ(spawned->Position(), Vector3(1, 2, 3)) << foe;
        EXPECT_EQ(spawned->sceneObject->GetComponents<TemporaryEnemy>().size(), 1u) << foe;

        // The Enemy sits on the Body child, yet the whole copy has to go. The Ref is const and
        // turns false because its object was destroyed, not because it was reassigned.
        spawned->GetComponentInChildren<Enemy>()->KillEnemy();
        RunFor(0.5);
        EXPECT_FALSE(spawned) << foe;
        EXPECT_EQ(den->ChildCount(), 1) << foe;
    }
}

}  // namespace
}  // namespace Morvaine
