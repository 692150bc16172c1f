/*
 * Fires a projectile that faces backwards through each of two graph tasks and compares the
 * velocity its rigidbody has after one step.
 */
#include "data/data_test.hpp"
#include "data/projectiles/projectile.hpp"
#include "engine/graph/graph.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {
namespace {

class ProjectileTasks : public DataTest {};

TEST_F(ProjectileTasks, AnAngledShotIgnoresTheFacingAndAVectorShotFollowsIt) {
    // An angle of 90 at speed 5 gives (5 cos 90, 5 sin 90) = (0, 5). The vector is turned with the
    // projectile: half a turn about y makes (4, 3) into (-4, 3).
    const struct {
        const char* task;
        Vector2 velocity;
    } cases[] = {
        {R"({"ShootProjectileAngle": {"projectile": "$shot", "velocity": 5, "angle": 90}})", {0, 5}},
        {R"({"ShootProjectileVector2": {"velocity": [4, 3]}, "agent": "$shot"})", {-4, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // Without gravity the step leaves the y velocity as the task set it.
        const Ref<SceneObject> shot = Spawn(R"({"rotation": [0, 180, 0], "Rigidbody": {"gravityScale": 0},
            "CircleCollider": {"isTrigger": true, "radius": 0.1}, "Projectile": {}})");
        auto& graph = dynamic_cast<Graph&>(BuildAsset(std::string(R"({"type": "Graph",
            "using": ["Morvaine.Graphs.Projectiles"], "variables": {"Projectile shot": null}, "root": )") +
                                                      c.task + "}"));
        const auto owner =
            Spawn(R"({"name": "Caster"})")->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        // The variable must be filled before the first step, in which the root task reads it.
        owner->SetVariable("shot", shot->GetComponent<Projectile>());
        Frames();
        const Vector2 velocity = shot->GetComponent<Rigidbody>()->velocity;
        EXPECT_NEAR(velocity.x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(velocity.y, c.velocity.y, 1e-3f);
    }
}

}  // namespace
}  // namespace Morvaine
