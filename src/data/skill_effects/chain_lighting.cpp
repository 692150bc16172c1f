/*
 * Sends a pooled bolt on from a body that was hit to the foes around it, one after another.
 * ChainLighting stores the hit and the damage source in Prepare, and Start, which needs both,
 * spawns the bolt and passes them to Init. From then on the bolt runs itself: FixedUpdate flies
 * it, Strike deals the damage and FindNewTarget picks the next body. It goes back to the pool when
 * its hops, its foes or its target run out.
 */
#include "data/skill_effects/chain_lighting.hpp"

#include <algorithm>

#include "core/pool/object_pool.hpp"
#include "core/utils/collection_utils.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/base/time.hpp"
#include "engine/physics/physics.hpp"

namespace Morvaine {

REGISTER(ChainLighting);
REGISTER(ChainLightingArrow);

namespace {

/// Null for scenery, the dead and the player.
IDamageable* FoeBehind(const Collider* collider) {
    const Rigidbody* body = collider->AttachedBody();
    if (!body || body->transform == PlayerReference::IDamageableTransform.Get()) return nullptr;
    IDamageable* foe = body->GetComponent<IDamageable>();
    return foe && !foe->IsDead() ? foe : nullptr;
}

}  // namespace

// The body already hit becomes the current target just so that the search leaves it out; the first
// strike lands on another one.
void ChainLightingArrow::Init(DamageGetter getter, IHittable* firstReceiver, float hops, float searchRadius,
                              float newSpeed) {
    damageGetter = std::move(getter);
    hopCount = hops;
    radius = searchRadius;
    speed = newSpeed;
    lastTarget = nullptr;
    currentTarget = dynamic_cast<IDamageable*>(firstReceiver);
    if (!FindNewTarget()) return ObjectPool::ReturnToPool(this);
    SetFlying(true);
}

// Gates FixedUpdate as well as the sprite, so a pooled bolt stays still and unseen until Init
// finds it a target.
void ChainLightingArrow::SetFlying(bool flying) {
    initialized = flying;
    if (spriteRenderer) spriteRenderer->SetEnabled(flying);
}

bool ChainLightingArrow::FindNewTarget() {
    Physics::OverlapCircle(transform->Position(), radius, LayerMask::Everything(), nearby);
    // The cap comes after the sifting, or a room's walls and triggers would crowd out every foe.
    std::erase_if(nearby, [this](const Collider* collider) {
        const IDamageable* foe = FoeBehind(collider);
        return !foe || foe == currentTarget.Get();
    });
    if (nearby.empty()) return false;
    nearby.resize(std::min(nearby.size(), MaxTargetsListCount));
    nearby = CollectionExtensions::Shuffle(std::move(nearby));

    // Prefers a foe other than the one before the current, and turns back if the list holds no
    // other. With just A and B in reach the bolt goes A, B, A. The search must run before
    // lastTarget is overwritten, since the lambda reads it.
    const auto fresh = std::ranges::find_if(
        nearby, [this](const Collider* collider) { return FoeBehind(collider) != lastTarget.Get(); });
    lastTarget = currentTarget;
    currentTarget = FoeBehind(fresh == nearby.end() ? nearby.back() : *fresh);
    return true;
}

void ChainLightingArrow::FixedUpdate() {
    if (!initialized) return;
    if (!currentTarget) return ObjectPool::ReturnToPool(this);
    const Vector2 from = transform->Position(), goal = currentTarget->Center()->Position();
    // A zero vector has no direction to turn to.
    if (from != goal) transform->SetRight(goal - from);
    transform->SetPosition(MoveTowards(from, goal, speed * Time::FixedDelta));
    if (Distance(transform->Position(), goal) < Threshold) Strike(goal);
}

void ChainLightingArrow::Strike(Vector2 point) {
    // Asked for anew at each strike, so the hit box info added below goes to the damage of this
    // strike.
    const SharedDamage damage = damageGetter();
    damage->AddHitBoxInfo(transform, transform->Position(), nullptr);
    currentTarget->TakeDamage(*damage);
    if (lightingExplosionPrefab) ObjectPool::SpawnPooledObject(lightingExplosionPrefab.Get(), point);
    // With hopCount 5 the fifth strike brings it to 0 and ends the bolt without another search. A
    // fraction counts as a whole hop: 2.5 gives three strikes.
    if (--hopCount <= 0 || !FindNewTarget()) ObjectPool::ReturnToPool(this);
}

void ChainLighting::Prepare(const DamageInfo& info, PlayerDamageGetter getter) {
    damageInfo = info;
    getDamageFunc = std::move(getter);
}

// The reference outlives the flight, so a bolt that was put away is told from a flying one by its
// inactive object.
bool ChainLighting::CanSpawn() const { return !lightingArrow || !lightingArrow->sceneObject->IsActiveInHierarchy(); }

void ChainLighting::Start() {
    if (!CanSpawn()) return;
    const Ref<Transform> center = damageInfo.Receiver ? damageInfo.Receiver->Center() : nullptr;
    lightingArrow =
        ObjectPool::SpawnPooledObject(prefab, center ? center->Position().XY() : damageInfo.Damage.ContactPoint);
    // bind_front stores its own copies of the function and the damage data, so the bolt can ask
    // for damage without coming back to this effect.
    lightingArrow->Init(std::bind_front(getDamageFunc, damageData), damageInfo.Receiver, hopCount, searchRadius, speed);
}

}  // namespace Morvaine
