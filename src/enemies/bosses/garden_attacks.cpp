// What the garden's two lords throw at the hero once their spots are chosen: thorns and plants that warn before they
// grow, spheres that circle their caster before they fly, seeds lobbed under their own weight, and a spring back
// before the roots.

#include <cmath>
#include <numbers>

#include "core/pool/object_pool.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/projectiles/projectile.hpp"
#include "engine/base/time.hpp"
#include "engine/graph/task.hpp"
#include "engine/graph/variables.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine::Graphs::AI::Garden {

namespace {

/// A list of points as the point tasks write them: 2D or 3D.
std::vector<Vector2> PointsOf(const ListRef& list) {
    std::vector<Vector2> points;
    if (!list) return points;
    for (const Value& item : list->items) {
        if (const auto* flat = item.TryGet<Vector2>())
            points.push_back(*flat);
        else if (const auto* deep = item.TryGet<Vector3>())
            points.push_back(Vector2(*deep));
    }
    return points;
}

std::vector<Quaternion> TurnsOf(const ListRef& list) {
    std::vector<Quaternion> turns;
    if (!list) return turns;
    for (const Value& item : list->items) {
        if (const auto* turn = item.TryGet<Quaternion>()) turns.push_back(*turn);
    }
    return turns;
}

}  // namespace

/// On every point a warning shows for `warnTime` seconds; then what grows there stands `growTime` seconds and strikes
/// with `damage`. A point of `turns` turns what grows on the same point of `points`; without one it stands upright.
/// Ends once everything has grown.
struct GrowAt : ActionTask {
    Param<Ref<Lifetime>> warning;
    Param<Ref<HitBox>> growth;
    Param<ListRef> points, turns;
    Param<DamageData> damage;
    Param<float> warnTime = 1, growTime = 1;

    std::vector<Vector2> spots;
    std::vector<Quaternion> spin;

    void OnExecute() override {
        spots = PointsOf(points.Get());
        spin = TurnsOf(turns.Get());
        for (size_t i = 0; i < spots.size(); ++i) {
            if (const Ref<Lifetime> shown = ObjectPool::SpawnPooledObject(warning.Get(), spots[i], Turn(i))) {
                shown->SetLifeTime(warnTime);
            }
        }
    }

    void OnUpdate() override {
        if (ElapsedTime() < warnTime) return;
        for (size_t i = 0; i < spots.size(); ++i) {
            const Ref<HitBox> grown = ObjectPool::SpawnPooledObject(growth.Get(), spots[i], Turn(i));
            if (!grown) continue;
            grown->SetDamage(damage.Get(), false);
            if (const auto life = grown->GetComponent<Lifetime>()) life->SetLifeTime(growTime);
        }
        EndAction(true);
    }

    FIELDS(GrowAt, ActionTask, warning, growth, points, turns, damage, warnTime, growTime)

private:
    Quaternion Turn(size_t i) const { return i < spin.size() ? spin[i] : Quaternion(); }
};

/// `count` spheres circle the agent at `radius`, a lap every `lapSeconds`, for `circleSeconds`; they hold still for
/// `delay` and then fly at where the hero stands at `speed`, for three seconds at most.
struct CircleThenLoose : ActionOn<Transform> {
    Param<Ref<LifetimeProjectile>> sphere;
    Param<int> count = 3;
    Param<float> radius = 1, lapSeconds = 1, circleSeconds = 3, delay = 0.5f, speed = 5;
    Param<DamageData> damage;

    std::vector<Ref<LifetimeProjectile>> spheres;
    float angle = 0;
    bool loosed = false;

    void OnExecute() override {
        spheres.clear();
        angle = 0;
        loosed = false;
        for (int i = 0; i < std::max(count.Get(), 0); ++i) {
            const Ref<LifetimeProjectile> shot =
                ObjectPool::SpawnPooledObject(sphere.Get(), Vector2(agent->Position()));
            if (!shot) continue;
            shot->SetGravityScale(0);
            shot->SetupLifetimeProjectile(circleSeconds + delay + 3, damage.Get());
            spheres.push_back(shot);
        }
        Place(0);
    }

    void OnUpdate() override {
        if (ElapsedTime() < circleSeconds) {
            Place(Time::FixedDelta * 2 * std::numbers::pi_v<float> / std::max(lapSeconds.Get(), 0.05f));
            return;
        }
        if (ElapsedTime() < circleSeconds + delay) return;
        if (!loosed) Loose();
        EndAction(true);
    }

    void OnStop() override {
        if (!loosed) Loose();
    }

    FIELDS(CircleThenLoose, ActionOn<Transform>, sphere, count, radius, lapSeconds, circleSeconds, delay, speed, damage)

private:
    void Place(float turn) {
        angle += turn;
        const Vector2 middle(agent->Position());
        for (size_t i = 0; i < spheres.size(); ++i) {
            if (!spheres[i] || !spheres[i]->sceneObject->IsActiveSelf()) continue;
            const float a =
                angle + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(spheres.size());
            spheres[i]->transform->SetPosition(Vector3(middle + Vector2(std::cos(a), std::sin(a)) * radius.Get(), 0));
        }
    }

    void Loose() {
        loosed = true;
        const Ref<Transform> hero = PlayerReference::PlayerCenter;
        for (const Ref<LifetimeProjectile>& shot : spheres) {
            if (!shot || !shot->sceneObject->IsActiveSelf()) continue;
            const Vector2 from(shot->transform->Position());
            Vector2 way = hero ? Vector2(hero->Position()) - from : Vector2(0, -1);
            const float length = way.Length();
            way = length > 1e-4f ? way / length : Vector2(0, -1);
            shot->ShootExplicitVelocity(std::make_shared<Damage>(damage.Get()), way * speed.Get());
        }
        spheres.clear();
    }
};

/// One seed thrown from `from` along `direction` at `speed`, under `gravity`: it bursts where it lands, or after
/// `lifetime`.
struct Lob : ActionTask {
    Param<Ref<LifetimeProjectile>> projectile;
    Param<Ref<Transform>> from;
    Param<Vector2> direction = Vector2(0, -1);
    Param<float> speed = 1, gravity = 1, lifetime = 4;
    Param<DamageData> damage;

    void OnExecute() override {
        const Ref<LifetimeProjectile> shot =
            ObjectPool::SpawnPooledObject(projectile.Get(), Vector2(from.Get()->Position()));
        if (!shot) return EndAction(false);
        shot->SetGravityScale(gravity);
        shot->SetupLifetimeProjectile(lifetime);
        shot->ShootExplicitVelocity(std::make_shared<Damage>(damage.Get()), direction.Get() * speed.Get());
        EndAction(true);
    }

    FIELDS(Lob, ActionTask, projectile, from, direction, speed, gravity, lifetime, damage)
};

/// The agent springs back from the way it faces, by `distance` (across and up) over `duration` seconds, and stops.
struct StepBack : ActionOn<Rigidbody> {
    Param<Vector2> distance;
    Param<float> duration = 0.3f;

    void OnExecute() override {
        const float facing = agent->transform->Right().x >= 0 ? 1.f : -1.f;
        const float seconds = std::max(duration.Get(), 0.02f);
        agent->velocity = Vector2(-facing * distance.Get().x, distance.Get().y) / seconds;
    }
    void OnUpdate() override {
        if (ElapsedTime() >= duration) EndAction(true);
    }
    void OnStop() override { agent->velocity = Vector2(0, agent->velocity.y < 0 ? agent->velocity.y : 0); }

    FIELDS(StepBack, ActionOn<Rigidbody>, distance, duration)
};

}  // namespace Morvaine::Graphs::AI::Garden

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.AI.Garden.GrowAt", Graphs::AI::Garden::GrowAt);
REGISTER_AS("Morvaine.Graphs.AI.Garden.CircleThenLoose", Graphs::AI::Garden::CircleThenLoose);
REGISTER_AS("Morvaine.Graphs.AI.Garden.Lob", Graphs::AI::Garden::Lob);
REGISTER_AS("Morvaine.Graphs.AI.Garden.StepBack", Graphs::AI::Garden::StepBack);

}  // namespace Morvaine
