#pragma once

#include "data/projectiles/projectile.hpp"

namespace Morvaine {

inline namespace Engine {
class Animator;
}

/// A spell that fades when its time is up, harmful to the last.
class SpellProjectile : public LifetimeProjectile {
public:
    static constexpr const char* Dissipate = "Dissipate";

    Ref<Animator> spellAnimator;
    Ref<SceneObject> castPrefab;
    SoundReference spellSound;

    /// The Dissipate animation must call this at its end.
    void OnDissapateEnd();

    FIELDS(SpellProjectile, LifetimeProjectile, spellAnimator, castPrefab, spellSound)

protected:
    void BeforeShoot() override;
    void OnTimeOut() override;
};

}  // namespace Morvaine
