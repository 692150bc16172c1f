/*
 * Tests the two ways an enemy sees: ViewAngle, which searches an arc within a radius, and
 * ViewCollider, which picks from the colliders inside its trigger. Both give their find through
 * FindTargetInsideRange and are blocked by the Ground layer. The tests let frames pass after
 * placing or moving things, so that physics knows of them before the search.
 */
#include "enemies/sight.hpp"
#include "support/game_test.hpp"

namespace Morvaine {

namespace {

class Sight : public GameTest {
protected:
    Ref<ViewAngle> AddEye(float angle) {
        const std::string json = R"({"ViewAngle": {"targetLayers": "PlayerHurt", "obstaclesLayer": "Ground",
            "radius": 10, "angle": )" +
                                 std::to_string(angle) + "}}";
        return Spawn(json)->GetComponent<ViewAngle>();
    }
    // With `body` false the Rigidbody is left out of the JSON, which gives a collider that belongs
    // to no body.
    Ref<SceneObject> AddTarget(Vector2 at, Vector2 size = {0.2f, 0.2f}, bool body = true) {
        const std::string json = fmt::format(R"({{"layer": "PlayerHurt", {} "BoxCollider": {{"isTrigger": true,
            "size": [{}, {}]}}}})",
                                             body ? R"("Rigidbody": {"bodyType": "Kinematic"},)" : "", size.x, size.y);
        return Spawn(json, {.position = at});
    }
    void AddWall(Vector2 at, Vector2 size) {
        Spawn(fmt::format(R"({{"layer": "Ground", "BoxCollider": {{"size": [{}, {}]}}}})", size.x, size.y),
              {.position = at});
    }
};

TEST_F(Sight, TheArcIsOpenBelowHalfItsWidth) {
    const auto eye = AddEye(90);
    // An arc of 90 degrees reaches 45 to each side, and the limit itself is outside: 44 is seen,
    // 45 is not.
    const struct {
        float degrees;
        bool seen;
    } cases[] = {{0, true}, {44, true}, {45, false}, {46, false}, {-44, true}, {180, false}};
    for (const auto& c : cases) {
        const float radians = c.degrees * 3.14159265f / 180;
        EXPECT_EQ(eye->WithinArc({5 * std::cos(radians), 5 * std::sin(radians)}), c.seen) << c.degrees;
    }
    // A target at the eye itself has no direction to measure, and it counts as seen.
    EXPECT_TRUE(eye->WithinArc({0, 0}));
}

TEST_F(Sight, ACornerInTheOpenIsEnoughAndAWallHidesTheRest) {
    const auto eye = AddEye(120);
    const auto target = AddTarget({4, 0}, {0.2f, 2});
    Frames(1);
    Ref<Transform> seen;
    EXPECT_TRUE(eye->FindTargetInsideRange(seen));
    EXPECT_EQ(seen, target->transform);

    // The target spans heights -1 to 1 and this wall -0.8 to 0.4. The line to the top corner
    // crosses the wall at about 0.5 and passes over it, while the line to the bottom corner is
    // stopped.
    AddWall({2, -0.2f}, {0.2f, 1.2f});
    Frames(1);
    EXPECT_TRUE(eye->FindTargetInsideRange(seen)) << "the top corner still shows over the wall";
    AddWall({2, 0.5f}, {0.2f, 3});
    Frames(1);
    // The earlier search filled this in, so it is emptied to show that a failed search leaves it
    // empty.
    seen = nullptr;
    EXPECT_FALSE(eye->FindTargetInsideRange(seen));
    EXPECT_FALSE(seen);
}

TEST_F(Sight, ATriggerSeesBodiesInTheOrderTheyCame) {
    const auto eye = Spawn(R"({"layer": "EnemySight", "Rigidbody": {"bodyType": "Kinematic"},
        "CircleCollider": {"isTrigger": true, "radius": 3}, "ViewCollider": {"obstaclesLayer": "Ground"}})")
                         ->GetComponent<ViewCollider>();
    AddTarget({1, 0}, {0.2f, 0.2f}, false);
    const auto second = AddTarget({-1, 0});
    Frames(2);
    ASSERT_EQ(eye->colsInside.size(), 2u);
    Ref<Transform> seen;
    EXPECT_TRUE(eye->FindTargetInsideRange(seen));
    EXPECT_EQ(seen, second->transform) << "a collider without a body is passed over";

    // At 9 it is far outside the trigger's radius of 3. What stays inside is the collider without
    // a body, so there is nothing to see.
    second->transform->SetPosition({9, 0, 0});
    Frames(2);
    EXPECT_EQ(eye->colsInside.size(), 1u);
    EXPECT_FALSE(eye->FindTargetInsideRange(seen));
}

}  // namespace

}  // namespace Morvaine
