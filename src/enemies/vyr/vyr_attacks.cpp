// What Vyr's creatures do that others do not: shots of fire that fly straight, and the orbs that carry off the hero's
// mana to whoever drew them.

#include "enemies/vyr/mana_orb.hpp"

#include "core/pool/object_pool.hpp"
#include "data/player_model/player_attributes.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/projectiles/projectile.hpp"
#include "engine/base/random.hpp"
#include "engine/base/time.hpp"
#include "engine/graph/task.hpp"

namespace Morvaine {

void ManaOrb::Launch(Transform* to, float newSpeed, float turn, float distance) {
    owner = to;
    speed = newSpeed;
    rotationSpeed = turn;
    disappearDistance = distance;
    // It sets out away from its owner, and swings round.
    heading = owner && owner->Position().x > transform->Position().x ? Vector2(-1, 0.4f) : Vector2(1, 0.4f);
    heading = heading.Normalized();
}

void ManaOrb::FixedUpdate() {
    if (!owner) return ObjectPool::ReturnToPool(this);
    const Vector2 at(transform->Position()), goal(owner->Position());
    const Vector2 toward = goal - at;
    if (toward.Length() <= disappearDistance) return ObjectPool::ReturnToPool(this);
    const float wanted = std::atan2(toward.y, toward.x), now = std::atan2(heading.y, heading.x);
    float turn = std::remainder(wanted - now, 2 * 3.14159265f);
    const float most = rotationSpeed * 0.017453292f * Time::FixedDelta;
    turn = std::clamp(turn, -most, most);
    heading = {std::cos(now + turn), std::sin(now + turn)};
    const Vector2 next = at + heading * (speed * Time::FixedDelta);
    transform->SetPosition({next.x, next.y, transform->Position().z});
}

REGISTER(ManaOrb);

}  // namespace Morvaine

namespace Morvaine::Graphs::AI::Vyr {

/// A shot that flies straight at where the target is now, unmoved by gravity, for `lifetime` seconds at most.
struct FireAt : ActionTask {
    Param<Ref<LifetimeProjectile>> projectile;
    Param<Ref<Transform>> from;
    Param<Vector3> target;
    Param<float> speed = 5, lifetime = 3;
    Param<DamageData> damage;

    void OnExecute() override {
        const Vector2 start(from.Get()->Position()), goal(target.Get());
        const Vector2 way = goal - start;
        const float length = way.Length();
        const Vector2 direction = length > 1e-4f ? way / length : Vector2(1, 0);
        const Ref<LifetimeProjectile> shot = ObjectPool::SpawnPooledObject(projectile.Get(), start);
        if (!shot) return EndAction(false);
        shot->SetGravityScale(0);
        shot->SetupLifetimeProjectile(lifetime);
        shot->ShootExplicitVelocity(std::make_shared<Damage>(damage.Get()), direction * speed.Get());
        EndAction(true);
    }

    FIELDS(FireAt, ActionTask, projectile, from, target, speed, lifetime, damage)
};

/// Sets the agent's own angle to `from` and turns it by `degrees` at `speed` degrees a second. The angle is the agent's
/// own, so that a sweep reads the same whichever way its owner faces.
struct Sweep : ActionOn<Transform> {
    Param<float> from = 0, degrees = 90, speed = 60;

    void OnExecute() override { agent->SetLocalEulerAngles({0, 0, from}); }
    void OnUpdate() override {
        const float span = std::abs(degrees.Get()), done = std::min(ElapsedTime() * std::abs(speed.Get()), span);
        const float sign = degrees.Get() < 0 ? -1.f : 1.f;
        agent->SetLocalEulerAngles({0, 0, from + sign * done});
        if (done >= span) EndAction(true);
    }

    FIELDS(Sweep, ActionOn<Transform>, from, degrees, speed)
};

/// For `duration` seconds, while the hero is within `radius` of `center` (or within a placed `ring`, as far from its
/// middle as its scale), draws a share of the hero's mana (a random
/// one of `manaPercentAmount`) every `spawnOrbsTime`, and sends it as an orb to the agent.
struct DrainManaOrbs : ActionOn<Transform> {
    Param<Vector3> center;
    Param<float> radius = 3, duration = 2;
    Param<Ref<Transform>> ring;
    Param<Ref<ManaOrb>> orb;
    Param<Vector2> manaPercentAmount{Vector2{0.05f, 0.1f}};
    Param<float> spawnOrbsTime = 0.1f, orbSpeed = 4, orbRotationSpeed = 450, orbDisappearDistance = 1;
    float nextOrb = 0;

    void OnExecute() override { nextOrb = 0; }
    void OnUpdate() override {
        if (ElapsedTime() >= duration) return EndAction(true);
        if (ElapsedTime() < nextOrb) return;
        nextOrb = ElapsedTime() + std::max(spawnOrbsTime.Get(), 0.01f);
        const Ref<Transform> hero = PlayerReference::PlayerCenter;
        const Ref<Transform> area = ring;
        const Vector2 middle(area ? area->Position() : center.Get());
        const float reach = area ? area->LossyScale().x : radius.Get();
        if (!hero || Distance(Vector2(hero->Position()), middle) > reach) return;
        const Vector2 share = manaPercentAmount;
        if (PlayerReference::Attributes) {
            PlayerReference::DrainMana(PlayerReference::Attributes->CurrentMP * Random::Range(share.x, share.y));
        }
        if (const Ref<ManaOrb> spawned = ObjectPool::SpawnPooledObject(orb.Get(), Vector2(hero->Position()))) {
            spawned->Launch(agent, orbSpeed, orbRotationSpeed, orbDisappearDistance);
        }
    }

    FIELDS(DrainManaOrbs, ActionOn<Transform>, center, radius, ring, duration, orb, manaPercentAmount, spawnOrbsTime,
           orbSpeed, orbRotationSpeed, orbDisappearDistance)
};

}  // namespace Morvaine::Graphs::AI::Vyr

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.AI.Vyr.FireAt", Graphs::AI::Vyr::FireAt);
REGISTER_AS("Morvaine.Graphs.AI.Vyr.Sweep", Graphs::AI::Vyr::Sweep);
REGISTER_AS("Morvaine.Graphs.AI.Vyr.DrainManaOrbs", Graphs::AI::Vyr::DrainManaOrbs);

}  // namespace Morvaine
