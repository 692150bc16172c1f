#include "enemies/parts/shield.hpp"

#include "core/pool/object_pool.hpp"
#include "data/effects/pooled_effects.hpp"

namespace Morvaine {

REGISTER(EnemyShield);

bool EnemyShield::Blocks(const Damage& damage) const {
    if (!sceneObject->IsActiveInHierarchy() || !damage.HitBoxSender) return false;
    // Measured from the one who holds it: a blade can reach past the shield's own middle.
    const Transform& holder = transform->Parent() ? *transform->Parent() : *transform;
    const float facing = holder.Right().x >= 0 ? 1.f : -1.f;
    const float from = damage.HitBoxSender->Position().x - holder.Position().x;
    return from * facing > 0;
}

void EnemyShield::Block(const Damage& damage) {
    ++blocked;
    const Vector2 at = damage.ContactPoint == Vector2{} ? Vector2(transform->Position()) : damage.ContactPoint;
    if (sparks) ObjectPool::SpawnPooledObject(sparks, at);
    blockSound.PlaySound(transform);
    OnBlock();
}

}  // namespace Morvaine
