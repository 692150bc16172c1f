// The pool biter leaps out of the water at whoever stands near and drops back to its depth.

#include "engine/base/random.hpp"
#include "engine/graph/task.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine::Graphs::AI {

/// One leap: up under `jumpGravity`, down under `fallGravity` no faster than `maxFallVelocity`, then, below its
/// depth, the water's `bouyanceGravity` brings it back up to the depth, where it ends.
struct SmallFishJump : ActionOn<Rigidbody> {
    Param<Vector3> target;
    Param<Vector2> jumpSpeedRange;
    Param<float> jumpGravity = 1, fallGravity = 1, maxFallVelocity = -7, bouyanceGravity = -3;
    float depth = 0;
    bool sank = false;

    void OnExecute() override {
        depth = agent->transform->Position().y;
        sank = false;
        const Vector2 range = jumpSpeedRange;
        const float up = Random::Range(range.x, range.y);
        const float side = target.Get().x - agent->transform->Position().x;
        // Enough sideways speed to come down about where the target stood.
        const float flight = 2 * up / (9.81f * std::max(jumpGravity.Get(), 0.1f));
        agent->gravityScale = jumpGravity;
        agent->velocity = {side / std::max(flight, 0.2f), up};
    }

    void OnUpdate() override {
        const float y = agent->transform->Position().y;
        if (!sank) {
            if (agent->velocity.y < 0) agent->gravityScale = fallGravity;
            agent->velocity = {agent->velocity.x, std::max(agent->velocity.y, maxFallVelocity.Get())};
            if (y < depth && agent->velocity.y < 0) {
                sank = true;
                agent->gravityScale = bouyanceGravity;
                agent->velocity = {0, agent->velocity.y * 0.3f};
            }
            return;
        }
        if (y >= depth) {
            agent->gravityScale = 0;
            agent->velocity = {};
            EndAction(true);
        }
    }

    void OnStop() override { agent->gravityScale = 0; }

    FIELDS(SmallFishJump, ActionOn<Rigidbody>, target, jumpSpeedRange, jumpGravity, fallGravity, maxFallVelocity,
           bouyanceGravity)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.AI.Cave.SmallFishJump", Graphs::AI::SmallFishJump);

}  // namespace Morvaine
