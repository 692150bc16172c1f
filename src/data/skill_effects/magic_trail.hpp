#pragma once

#include "core/shared/timer.hpp"
#include "data/battle/hit_box.hpp"
#include "data/battle/player_damage_data.hpp"
#include "data/items/item_effects.hpp"

namespace Morvaine {

/// Bursts at the first touch, or when its time is up.
class ExplosiveOrb : public HitBox {
public:
    Ref<SceneObject> impactFX;

    void Setup(SharedDamage damage, float duration);

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    FIELDS(ExplosiveOrb, HitBox, impactFX)

private:
    void Explode();

    Timer timer;
};

/// Lays orbs evenly along its object's path, and removes itself when the object is put away.
class ExplosiveOrbGenerator : public Component {
public:
    /// With a spacing of zero or less it lays none.
    void Setup(ExplosiveOrb* orb, SharedDamage damage, float spacing, float duration);

    void Update() override;
    void OnDisabled() override;

private:
    Ref<ExplosiveOrb> prefab;
    SharedDamage prefabDamage;
    float spawnDistance = 0, orbDuration = 0;
    Vector2 lastPosition;
    /// The way travelled since the last orb.
    float deltaPosMagnitude = 0;
};

/// While it is worn, whatever the player shoots or throws leaves orbs behind.
class MagicTrail : public EquipmentEffect {
public:
    float spawDistance = 2;
    float orbDuration = 5;
    PlayerDamageData playerDamageData;
    Ref<ExplosiveOrb> orbGenerator;

    void Setup(Transform* projectile, SharedDamage damage);

    bool Update() override { return false; }

    FIELDS(MagicTrail, EquipmentEffect, spawDistance, orbDuration, playerDamageData, orbGenerator)
};

}  // namespace Morvaine
