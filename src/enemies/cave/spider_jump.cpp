// The cave spider walks the floor or the ceiling and crosses between them: one task looks for a flat surface above
// or below, the other throws the spider there by flipping its gravity.

#include "engine/animation/animator.hpp"
#include "engine/graph/task.hpp"
#include "engine/physics/physics.hpp"

namespace Morvaine::Graphs::AI {

// Moves the spider between floor and ceiling in two steps. SpiderCheckJump casts three rays
// towards the opposite surface and, if it is level across the spider's width, reports the landing
// point. SpiderJump takes such a point, works out the flight time from gravity and body height,
// and near the end of the flight turns the spider over and flips isOnCeiling. The sign of the
// body's gravity scale goes with that flag: positive on the floor, negative on the ceiling.
struct SpiderCheckJump : ConditionOn<Transform> {
    Param<Ref<Collider>> collider;
    Param<LayerMask> layerMask;
    Param<float> distance;
    Param<bool> isOnCeiling;
    Param<Vector2> returnedPosition;

    bool OnCheck() override {
        const Vector2 at(agent->Position());
        const float width = collider.Get()->GetBounds().Size().x;
        const Vector2 direction = isOnCeiling ? Vector2{0, -1} : Vector2{0, 1};
        const RaycastHit centre = Physics::Raycast(at, direction, distance, layerMask);
        if (!centre) return false;
        const RaycastHit left = Physics::Raycast({at.x - width / 2, at.y}, direction, distance, layerMask);
        if (!left) return false;
        const RaycastHit right = Physics::Raycast({at.x + width / 2, at.y}, direction, distance, layerMask);
        if (!right) return false;
        // Both other points are compared with the left one, so centre and right may differ from
        // each other by almost 0.02: heights of 5.009 and 4.991 around a left point of 5 still
        // pass.
        const bool flat =
            std::abs(left.point.y - right.point.y) < 0.01f && std::abs(left.point.y - centre.point.y) < 0.01f;
        // Written only on success, so after a failed check the parameter still holds the previous
        // landing point.
        if (flat) returnedPosition = centre.point;
        return flat;
    }

    FIELDS(SpiderCheckJump, ConditionOn<Transform>, collider, layerMask, distance, isOnCeiling, returnedPosition)
};

struct SpiderJump : ActionTask {
    static constexpr float spinTimePercent = 0.9f;

    Param<Ref<Animator>> animator;
    Param<Ref<Collider>> bodyCollider;
    Param<Ref<Rigidbody>> rb;
    Param<Vector2> jumpPosition;
    Param<bool> isOnCeiling;
    Param<bool> executingJump;
    Param<std::string> jumpAnimation, fallAnimation;
    /// Seconds of flight.
    float time = 0;

    void OnExecute() override {
        executingJump = true;
        Rigidbody& body = *rb.Get();
        const float g = Physics::Gravity().y, s = body.gravityScale;
        const float height = BodyHeight();
        const float y = AgentObject()->transform->Position().y;
        // A surface nearer than one body height gives no flight at all: arrive at once rather than on a root of a
        // negative number.
        if (!isOnCeiling) {
            animator.Get()->Play(jumpAnimation.Get());
            const float h = std::max(jumpPosition.Get().y - y - height, 0.f);
            // The launch speed that just reaches height h under gravity; g is negative, hence the
            // minus sign. With g = -9.81, s = 1 and h = 4, v is about 8.86 and the time to the top
            // about 0.9 seconds.
            const float v = std::sqrt(-2 * g * s * h);
            time = v / (-g * s);
            body.velocity = {0, v};
        } else {
            animator.Get()->Play(fallAnimation.Get());
            // On the ceiling s is negative, so this makes the scale positive and the spider falls.
            // Going up, the flip waits until the turn in OnUpdate, since normal gravity has to
            // slow the leap first.
            body.gravityScale = -s;
            const float h = std::max(y - jumpPosition.Get().y - height, 0.f);
            time = std::sqrt(-2 * h / (g * -s));
        }
    }

    void OnUpdate() override {
        // The turn comes slightly before the computed arrival. At 0.9 of the time a leap has
        // covered 0.99 of its height, a fall 0.81 of it.
        if (ElapsedTime() < spinTimePercent * time) return;
        Transform& spider = *AgentObject()->transform;
        const Vector3 euler = spider.EulerAngles();
        spider.SetRotation(Quaternion::Euler(180, euler.y, euler.z));
        const float height = BodyHeight();
        Vector3 at = spider.Position();
        if (isOnCeiling) {
            // Adds back the body height that was left out of the flight, because the turn moves
            // the spider's origin to its other side. For a leap from 0 to a ceiling at 5 with a
            // body 1 high, h is 4 and the shift adds the last 1.
            at.y -= height;
        } else {
            rb.Get()->gravityScale = -rb.Get()->gravityScale;
            at.y += height;
        }
        spider.SetPosition({at.x, at.y, 0});
        // Flipped only after the branch above has used the old side to choose the shift and the
        // gravity.
        isOnCeiling = !isOnCeiling;
        executingJump = false;
        EndAction(true);
    }

    FIELDS(SpiderJump, ActionTask, animator, bodyCollider, rb, jumpPosition, isOnCeiling, executingJump, jumpAnimation,
           fallAnimation)

private:
    float BodyHeight() const { return bodyCollider.Get()->GetBounds().Size().y; }
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.AI.SpiderCheckJump", Graphs::AI::SpiderCheckJump);
REGISTER_AS("Morvaine.Graphs.AI.SpiderJump", Graphs::AI::SpiderJump);

}  // namespace Morvaine
