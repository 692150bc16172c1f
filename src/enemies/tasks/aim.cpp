// Aiming: shots that fly straight at a target, alone or in a fan, and points worked out from the way an enemy faces.
// Speeds are units a second, angles degrees.

#include "core/pool/object_pool.hpp"
#include "data/projectiles/projectile.hpp"
#include "engine/base/random.hpp"
#include "engine/graph/task.hpp"

namespace Morvaine::Graphs::AI::Moves {

/// Fires `count` pooled shots from `from` at the target with no fall. With `every` at 0 they leave together, spread
/// evenly over `openingAngle` about the line to the target (one shot flies straight); otherwise one leaves every
/// `every` seconds, each aimed anew. Each flies at `speed`, or at one drawn from `speedRange` when that is given.
struct FireFan : ActionTask {
    Param<Ref<Projectile>> projectile;
    Param<Ref<Transform>> from;
    Param<Vector3> target;
    Param<float> speed = 4, openingAngle = 0, every = 0;
    Param<Vector2> speedRange;
    Param<int> count = 1;
    Param<DamageData> damage;
    int fired = 0;

    void OnExecute() override {
        fired = 0;
        if (every.Get() > 0) return Volley(1, 0);
        Volley(std::max(count.Get(), 1), openingAngle);
    }
    void OnUpdate() override {
        if (ElapsedTime() >= every.Get() * static_cast<float>(fired)) Volley(1, 0);
    }

private:
    void Volley(int shots, float spread) {
        const Vector2 start(from.Get()->Position());
        Vector2 way = Vector2(target.Get()) - start;
        if (way.Length() < 0.01f) way = {from.Get()->Right().x >= 0 ? 1.f : -1.f, 0};
        const float aim = std::atan2(way.y, way.x) * Degrees;
        if (shots < 2) spread = 0;
        for (int i = 0; i < shots; ++i) {
            const float step = shots > 1 ? static_cast<float>(i) / static_cast<float>(shots - 1) : 0.5f;
            const float angle = (aim - spread / 2 + spread * step) / Degrees;
            const Vector2 range = speedRange;
            const float pace = range == Vector2{} ? speed.Get() : Random::Range(range.x, range.y);
            const Ref<Projectile> shot =
                ObjectPool::SpawnPooledObject(projectile.Get(), start, Quaternion::Euler(0, 0, angle * Degrees));
            if (!shot) return EndAction(false);
            shot->SetGravityScale(0);
            shot->ShootExplicitVelocity(std::make_shared<Damage>(damage.Get()),
                                        {pace * std::cos(angle), pace * std::sin(angle)});
        }
        fired += shots;
        if (every.Get() <= 0 || fired >= count.Get()) EndAction(true);
    }
    static constexpr float Degrees = 57.29578f;

public:
    FIELDS(FireFan, ActionTask, projectile, from, target, speed, openingAngle, every, speedRange, count, damage)
};

/// The point `offset` from the agent, its x counted the way the agent faces: (-2, 0) is two units behind it.
struct PointAhead : ActionOn<Transform> {
    Param<Vector2> offset;
    Param<Vector3> result;

    void OnExecute() override {
        const float facing = agent->Right().x >= 0 ? 1.f : -1.f;
        const Vector3 at = agent->Position();
        result = Vector3(at.x + offset.Get().x * facing, at.y + offset.Get().y, at.z);
        EndAction(true);
    }

    FIELDS(PointAhead, ActionOn<Transform>, offset, result)
};

/// The point above the target at `height`, off to the side where the agent already is by `distance` across. With a
/// `leash`, the point keeps within that distance across of `anchor`, so that a flier stays by its perch.
struct PointBeside : ActionOn<Transform> {
    Param<Vector3> target;
    Param<Vector2> distance;
    Param<float> height = 2.5f, leash = 0;
    Param<Vector3> anchor;
    Param<Vector3> result;

    void OnExecute() override {
        const Vector3 goal = target;
        const float side = agent->Position().x >= goal.x ? 1.f : -1.f;
        float x = goal.x + side * distance.Get().x;
        if (leash.Get() > 0) x = std::clamp(x, anchor.Get().x - leash.Get(), anchor.Get().x + leash.Get());
        result = Vector3(x, goal.y + height.Get(), goal.z);
        EndAction(true);
    }

    FIELDS(PointBeside, ActionOn<Transform>, target, distance, height, leash, anchor, result)
};

}  // namespace Morvaine::Graphs::AI::Moves

namespace Morvaine {

using namespace Graphs::AI::Moves;
REGISTER_AS("Morvaine.Graphs.AI.Moves.FireFan", FireFan);
REGISTER_AS("Morvaine.Graphs.AI.Moves.PointAhead", PointAhead);
REGISTER_AS("Morvaine.Graphs.AI.Moves.PointBeside", PointBeside);

}  // namespace Morvaine
