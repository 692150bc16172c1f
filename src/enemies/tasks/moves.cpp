// How enemies get about: turning to a target, walking and patrolling without falling off ledges, flying, leaping and
// throwing. Speeds are units a second, times seconds; the agent is the enemy's body.

#include "core/pool/object_pool.hpp"
#include "data/projectiles/projectile.hpp"
#include "engine/base/curve.hpp"
#include "engine/base/random.hpp"
#include "engine/graph/task.hpp"
#include "engine/physics/physics.hpp"
#include "world/level/room.hpp"

namespace Morvaine::Graphs::AI::Moves {

namespace {

/// What a walker stands on and bumps into, found once for its body: walkers ask in every step.
class Feet {
public:
    const Collider* Of(const Rigidbody& body) {
        if (!collider || bodyId != body.Id()) {
            collider = body.GetComponent<Collider>();
            bodyId = body.Id();
            ground = LayerMask::Named({"Ground", "Platform"});
            walls = LayerMask::Named({"Ground"});
            const Ref<Level::Room> room = body.GetComponentInParent<Level::Room>();
            across = room && room->sceneBounds
                         ? Vector2{room->sceneBounds->GetBounds().Min().x, room->sceneBounds->GetBounds().Max().x}
                         : Vector2{-Infinity, Infinity};
        }
        return collider.Get();
    }
    /// Valid after Of.
    LayerMask Ground() const { return ground; }
    LayerMask Walls() const { return walls; }
    /// Whether x lies inside the room that the walker was placed in: a door's opening is no way out for it.
    bool InRoom(float x) const {
        return x > across.x + Level::Room::WalkMargin && x < across.y - Level::Room::WalkMargin;
    }

private:
    Ref<Collider> collider;
    ObjectId bodyId;
    LayerMask ground, walls;
    Vector2 across;
};

float Facing(const Transform& body) { return body.Right().x >= 0 ? 1.f : -1.f; }

/// A half turn about y faces left. A body that walks the ceiling stays upside down: turned upright there, its
/// collider would rise into the roof and slip out through the top.
void FaceTowards(Transform& body, float x) {
    const float side = x - body.Position().x;
    if (std::abs(side) < 0.01f) return;
    const float over = body.Up().y < 0 ? 180.f : 0.f;
    body.SetRotation(Quaternion::Euler(over, side > 0 ? 0.f : 180.f, 0));
}

/// The body's feet, from its collider.
Bounds Extent(const Rigidbody& body, Feet& feet) {
    const Collider* collider = feet.Of(body);
    return collider ? collider->GetBounds() : Bounds{Vector2(body.transform->Position()), {0.2f, 0.2f}};
}

/// Down for the body: up for one that walks the ceiling.
float Down(const Rigidbody& body) { return body.transform->Up().y >= 0 ? -1.f : 1.f; }

/// The edge of the box that the body stands on.
float Sole(const Bounds& box, float down) { return down < 0 ? box.Min().y : box.Max().y; }

/// Whether the next steps that way stay on the ground and clear of walls.
bool CanStep(const Rigidbody& body, float side, Feet& feet) {
    const Bounds box = Extent(body, feet);
    const float down = Down(body);
    const Vector2 front{box.center.x + side * (box.extents.x + 0.05f), Sole(box, down) - down * 0.1f};
    if (!feet.InRoom(front.x)) return false;
    if (Physics::Raycast(Vector2{box.center.x, front.y}, {side, 0}, box.extents.x + 0.15f, feet.Walls())) return false;
    return static_cast<bool>(Physics::Raycast(front, {0, down}, 0.4f, feet.Ground()));
}

bool OnGround(const Rigidbody& body, Feet& feet) {
    const Bounds box = Extent(body, feet);
    const float down = Down(body);
    return static_cast<bool>(
        Physics::Raycast({box.center.x, Sole(box, down) - down * 0.05f}, {0, down}, 0.12f, feet.Ground()));
}

}  // namespace

/// Turns the agent toward the target.
struct Face : ActionOn<Transform> {
    Param<Vector3> target;

    void OnExecute() override {
        FaceTowards(*agent, target.Get().x);
        EndAction(true);
    }

    FIELDS(Face, ActionOn<Transform>, target)
};

/// Walks its way at `speed`, or at one drawn from `speedRange` when that is given, turning at walls and ledges; ends
/// after `duration`.
struct Patrol : ActionOn<Rigidbody> {
    Param<float> speed = 1;
    Param<Vector2> speedRange;
    Param<float> duration = 3;
    float pace = 0;
    Feet feet;

    void OnExecute() override {
        const Vector2 range = speedRange;
        pace = range == Vector2{} ? speed.Get() : Random::Range(range.x, range.y);
    }
    void OnUpdate() override {
        float side = Facing(*agent->transform);
        if (!CanStep(*agent, side, feet)) {
            side = -side;
            FaceTowards(*agent->transform, agent->transform->Position().x + side);
        }
        agent->velocity = {side * pace, agent->velocity.y};
        if (ElapsedTime() >= duration) EndAction(true);
    }
    void OnStop() override { agent->velocity = {0, agent->velocity.y}; }

    FIELDS(Patrol, ActionOn<Rigidbody>, speed, speedRange, duration)
};

/// Walks toward the target at `speed`, or at one drawn from `speedRange` when that is given, until within
/// `stopDistance` of it in x; fails at a ledge or a wall.
struct WalkToward : ActionOn<Rigidbody> {
    Param<Vector3> target;
    Param<float> speed = 2, stopDistance = 1;
    Param<Vector2> speedRange;
    float pace = 0;
    Feet feet;

    void OnExecute() override {
        const Vector2 range = speedRange;
        pace = range == Vector2{} ? speed.Get() : Random::Range(range.x, range.y);
    }

    void OnUpdate() override {
        const float x = agent->transform->Position().x, goal = target.Get().x;
        FaceTowards(*agent->transform, goal);
        if (std::abs(goal - x) <= stopDistance) return EndAction(true);
        const float side = goal > x ? 1.f : -1.f;
        if (!CanStep(*agent, side, feet)) return EndAction(false);
        agent->velocity = {side * pace, agent->velocity.y};
    }
    void OnStop() override { agent->velocity = {0, agent->velocity.y}; }

    FIELDS(WalkToward, ActionOn<Rigidbody>, target, speed, stopDistance, speedRange)
};

/// Flies straight to the target, facing it; ends within `arriveDistance`, or fails after `timeout`.
struct FlyToward : ActionOn<Rigidbody> {
    Param<Vector3> target;
    Param<float> speed = 2, arriveDistance = 0.15f, timeout = 5;

    void OnUpdate() override {
        const Vector2 at(agent->transform->Position()), goal(target.Get());
        const Vector2 way = goal - at;
        FaceTowards(*agent->transform, goal.x);
        if (way.Length() <= arriveDistance) return EndAction(true);
        if (ElapsedTime() >= timeout) return EndAction(false);
        agent->velocity = way * (speed / way.Length());
    }
    void OnStop() override { agent->velocity = {}; }

    FIELDS(FlyToward, ActionOn<Rigidbody>, target, speed, arriveDistance, timeout)
};

/// Jumps toward the target and ends on landing.
struct Leap : ActionOn<Rigidbody> {
    Param<Vector3> target;
    Param<float> speedX = 3, speedY = 4;
    Feet feet;

    void OnExecute() override {
        FaceTowards(*agent->transform, target.Get().x);
        agent->velocity = {Facing(*agent->transform) * speedX.Get(), -Down(*agent) * speedY.Get()};
    }
    void OnUpdate() override {
        if (ElapsedTime() > 0.15f && agent->velocity.y * Down(*agent) >= -0.01f && OnGround(*agent, feet))
            EndAction(true);
    }
    void OnStop() override { agent->velocity = {0, agent->velocity.y}; }

    FIELDS(Leap, ActionOn<Rigidbody>, target, speedX, speedY)
};

/// Lobs a pooled projectile from `from` so that it comes down on the target, flying `speedX` across and rising
/// within `speedYLimit`.
struct ThrowAt : ActionTask {
    Param<Ref<Projectile>> projectile;
    Param<Ref<Transform>> from;
    Param<Vector3> target;
    Param<float> speedX = 5;
    Param<Vector2> speedYLimit{Vector2{1, 5}};
    Param<DamageData> damage;
    /// Seconds a shot that keeps time may fly before it is gone; 0 leaves it until it lands.
    Param<float> lifetime = 0;

    void OnExecute() override {
        const Vector2 start(from.Get()->Position()), goal(target.Get());
        const float across = std::max(std::abs(goal.x - start.x), 0.5f);
        const float flight = across / speedX;
        const float gravity = -Physics::Gravity().y;
        const float rise =
            std::clamp((goal.y - start.y) / flight + gravity * flight / 2, speedYLimit.Get().x, speedYLimit.Get().y);
        const float side = goal.x >= start.x ? 1.f : -1.f;
        const Ref<Projectile> shot = ObjectPool::SpawnPooledObject(projectile.Get(), start);
        if (!shot) return EndAction(false);
        shot->SetGravityScale(1);
        if (auto* timed = dynamic_cast<LifetimeProjectile*>(shot.Get()); timed && lifetime > 0)
            timed->SetupLifetimeProjectile(lifetime);
        shot->ShootExplicitVelocity(std::make_shared<Damage>(damage.Get()), {side * speedX.Get(), rise});
        EndAction(true);
    }

    FIELDS(ThrowAt, ActionTask, projectile, from, target, speedX, speedYLimit, damage, lifetime)
};

/// Carries the agent from where it stands to the target over `duration`, by the curve's share of the way.
/// `curveY`, when given, shapes the rise and fall apart from the way across.
struct MoveByCurve : ActionOn<Transform> {
    Param<Vector3> target;
    Param<float> duration = 1;
    Param<Curve> curve, curveY;
    Vector3 start;

    void OnExecute() override { start = agent->Position(); }
    void OnUpdate() override {
        const float t = std::min(ElapsedTime() / std::max(duration.Get(), 0.01f), 1.f);
        const Curve across = curve, up = curveY;
        const float shareX = across.keys.empty() ? t : across.Evaluate(t);
        const float shareY = up.keys.empty() ? shareX : up.Evaluate(t);
        const Vector3 end = target;
        agent->SetPosition({start.x + (end.x - start.x) * shareX, start.y + (end.y - start.y) * shareY, 0});
        if (t >= 1) EndAction(true);
    }

    FIELDS(MoveByCurve, ActionOn<Transform>, target, duration, curve, curveY)
};

/// A point moved by an offset.
struct OffsetPoint : ActionTask {
    Param<Vector3> point;
    Param<Vector2> offset;
    Param<Vector3> result;

    void OnExecute() override {
        result = point.Get() + Vector3(offset.Get());
        EndAction(true);
    }

    FIELDS(OffsetPoint, ActionTask, point, offset, result)
};

/// True when the target is within `distance` of the agent across.
struct NearInX : ConditionOn<Transform> {
    Param<Vector3> target;
    Param<float> distance = 0.5f;

    bool OnCheck() override { return std::abs(target.Get().x - agent->Position().x) <= distance; }

    FIELDS(NearInX, ConditionOn<Transform>, target, distance)
};

/// Pushed back from the way the agent faces, `distance` over `duration`, as a blow's recoil; it keeps its facing and
/// stops short of a wall, a ledge or its room's edge behind it.
struct Recoil : ActionOn<Rigidbody> {
    Param<float> distance = 0.5f, duration = 0.8f;
    Feet feet;

    void OnUpdate() override {
        const float back = -Facing(*agent->transform);
        const float pace = distance.Get() / std::max(duration.Get(), 0.02f);
        agent->velocity = {CanStep(*agent, back, feet) ? back * pace : 0.f, agent->velocity.y};
        if (ElapsedTime() >= duration) EndAction(true);
    }
    void OnStop() override { agent->velocity = {0, agent->velocity.y}; }

    FIELDS(Recoil, ActionOn<Rigidbody>, distance, duration)
};

/// Sets a piece of the agent's body loose: it wakes, leaves for `parent` (so that it outlives the body it came from)
/// and is thrown away from `away` by `force`, a force over one step whose x points away, spun by `torque` the same
/// way round.
struct Fling : ActionOn<Rigidbody> {
    Param<Vector3> away;
    Param<Vector2> force;
    Param<float> torque;
    Param<Ref<Transform>> parent;

    void OnExecute() override {
        agent->sceneObject->SetActive(true);
        if (parent.Get()) agent->transform->SetParent(parent.Get(), Keep::WorldPose);
        const float side = agent->transform->Position().x >= away.Get().x ? 1.f : -1.f;
        const Vector2 push = force;
        agent->AddForce({push.x * side, push.y});
        agent->AddTorque(-torque.Get() * side);
        EndAction(true);
    }

    FIELDS(Fling, ActionOn<Rigidbody>, away, force, torque, parent)
};

/// Whether the agent stands on something.
struct IsGrounded : ConditionOn<Rigidbody> {
    Feet feet;

    bool OnCheck() override { return OnGround(*agent, feet); }

    FIELDS(IsGrounded, ConditionOn<Rigidbody>)
};

}  // namespace Morvaine::Graphs::AI::Moves

namespace Morvaine {

using namespace Graphs::AI::Moves;
REGISTER_AS("Morvaine.Graphs.AI.Moves.Face", Face);
REGISTER_AS("Morvaine.Graphs.AI.Moves.Recoil", Recoil);
REGISTER_AS("Morvaine.Graphs.AI.Moves.Fling", Fling);
REGISTER_AS("Morvaine.Graphs.AI.Moves.Patrol", Patrol);
REGISTER_AS("Morvaine.Graphs.AI.Moves.WalkToward", WalkToward);
REGISTER_AS("Morvaine.Graphs.AI.Moves.FlyToward", FlyToward);
REGISTER_AS("Morvaine.Graphs.AI.Moves.Leap", Leap);
REGISTER_AS("Morvaine.Graphs.AI.Moves.ThrowAt", ThrowAt);
REGISTER_AS("Morvaine.Graphs.AI.Moves.IsGrounded", IsGrounded);
REGISTER_AS("Morvaine.Graphs.AI.Moves.MoveByCurve", MoveByCurve);
REGISTER_AS("Morvaine.Graphs.AI.Moves.OffsetPoint", OffsetPoint);
REGISTER_AS("Morvaine.Graphs.AI.Moves.NearInX", NearInX);

}  // namespace Morvaine
