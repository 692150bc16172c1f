#pragma once

#include <vector>

#include "data/battle/hit_box.hpp"
#include "data/items/equipment.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {

class PlayerController;

enum class HitBoxState { Ready, Attacking, WaitingNewState };

/// A blow of the hero's: each body it touches is hit once while it is on.
class PlayerCombatHitbox : public HitBox {
public:
    /// A body that leaves may be hit again, once this many frames have passed since it came in.
    bool removeCollisionOnExit = false;
    int removeFrameDelay = 50;

    FIELDS(PlayerCombatHitbox, HitBox, removeCollisionOnExit, removeFrameDelay)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisabled() override;
    /// The bodies hit in this activation.
    size_t HitCount() const { return collisions.size(); }

protected:
    void Update() override;

    struct CollisionData {
        int framePassed = 0;
        bool toRemove = false;
    };
    struct Struck {
        Ref<Rigidbody> body;
        CollisionData data;
    };
    void Forget(size_t index) { collisions.erase(collisions.begin() + static_cast<std::ptrdiff_t>(index)); }
    std::vector<Struck> collisions;
};

/// The spikes that a shield may carry: out for the length of their animation.
class SpikeShield : public PlayerCombatHitbox {
public:
    void SetActive(bool active);

    FIELDS(SpikeShield, PlayerCombatHitbox)

protected:
    void Update() override;

private:
    float lenght = -1, time = 0;
};

/// The three blows of a weapon class's combo.
struct EquippedHitbox {
    Ref<PlayerCombatHitbox> first, second, third;

    FIELDS(EquippedHitbox, void, first, second, third)

    void SetDamageGetter(const DamageGetter& getter);
    void SetAttacker(IAttacker* attacker);
    void SetActiveHitBox(bool enable, int index);
    PlayerCombatHitbox* At(int index) const;
};

/// The raised guard: it hands what it stops to the hero, who decides what gets through.
class Shield : public Component, public IHittable {
public:
    Ref<PlayerController> playerController;
    Ref<SceneObject> smallShieldCollider, largeShieldCollider;

    FIELDS(Shield, Component, playerController, smallShieldCollider, largeShieldCollider)

    void Active(bool active, ShieldType type);
    void TakeDamage(Damage& damage) override;
    Ref<Transform> Pivot() const override;
    Ref<Transform> Center() const override;
};

}  // namespace Morvaine

namespace Morvaine {

/// Strikes what enters it, then again every period while it stays inside.
class StayHitBox : public HitBox {
public:
    /// Seconds between strikes; when left out, the game's setting.
    std::optional<float> stayDamageFrequency;

    FIELDS(StayHitBox, HitBox, stayDamageFrequency)

    float StayDamageFrequency() const;
    void SetDamageFrequency(float seconds) { stayDamageFrequency = seconds; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisabled() override;

protected:
    void FixedUpdate() override;

private:
    struct StayCollider {
        Ref<Collider> collider;
        float timer = 0;
        bool stay = true;
    };
    std::vector<StayCollider> colliders;
};

/// The scourge's beam: it burns what stays in it and fades after its time.
class UltimateBeamComponent : public StayHitBox {
public:
    static constexpr const char* Dissipate = "Dissipate";
    Ref<Animator> startAnimator, middleAnimator;

    FIELDS(UltimateBeamComponent, StayHitBox, startAnimator, middleAnimator)

    void Init(float seconds);

protected:
    void Update() override;

private:
    double startTime = 0;
    float duration = 0;
    bool ending = false;
};

/// The mage's ward: nothing hurts the hero while it stands, and it drinks mana every moment.
class MagicShieldComponent : public Component {
public:
    Ref<Animator> animator;
    Ref<PlayerController> playerController;
    int manaLossPerSecond = 0;

    FIELDS(MagicShieldComponent, Component, animator, playerController, manaLossPerSecond)

    void Init(int lossPerSecond, PlayerController& controller);
    bool IsActive() const { return active; }
    void OnDisabled() override;

protected:
    void Update() override;

private:
    Routine Dissipate();
    bool active = false;
};

}  // namespace Morvaine
