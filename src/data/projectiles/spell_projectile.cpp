/*
 * Plays the cast sound and effect just before the shot. A time-out only starts the fading
 * animation, whose closing call to OnDissapateEnd returns the spell to the pool.
 */
#include "data/projectiles/spell_projectile.hpp"

#include "core/pool/object_pool.hpp"
#include "engine/animation/animator.hpp"

namespace Morvaine {

REGISTER(SpellProjectile, &SpellProjectile::OnDissapateEnd);

void SpellProjectile::BeforeShoot() {
    spellSound.PlaySound();
    if (castPrefab) ObjectPool::SpawnPooledObject(castPrefab.Get(), transform->Position(), transform->Rotation());
}

void SpellProjectile::OnTimeOut() { spellAnimator->Play(Dissipate); }

void SpellProjectile::OnDissapateEnd() { ObjectPool::ReturnToPool(this); }

}  // namespace Morvaine
