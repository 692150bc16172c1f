#pragma once

#include <vector>

#include "data/battle/hit_box.hpp"
#include "data/items/equipment.hpp"
#include "data/projectiles/projectile.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/sprite_renderer.hpp"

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

/// What is inside a hit box that strikes again while it stays: each collider is struck as it comes in, then once a
/// period while it stays, and dropped at its next period once it has left.
class StayContacts {
public:
    /// True for a collider that was not inside: strike it now. One that comes back keeps its time.
    bool Enter(Collider& other);
    void Exit(Collider& other);
    void Clear() { colliders.clear(); }
    bool Empty() const { return colliders.empty(); }

    /// One fixed step; `strike(collider)` for each that is due and still inside. A strike may end the hit box or empty
    /// the list, so the walk goes over a copy and finds each entry again.
    template <class Strike>
    void Step(float period, Strike&& strike) {
        const auto walk = colliders;
        for (const StayCollider& entry : walk) {
            const auto live = Find(entry.collider.Get());
            if (live == colliders.end()) continue;
            live->timer += Time::FixedDelta;
            if (live->timer < period) continue;
            if (!live->stay || !live->collider) {
                colliders.erase(live);
                continue;
            }
            live->timer -= period;
            Collider& target = *live->collider;
            strike(target);
        }
    }

private:
    struct StayCollider {
        Ref<Collider> collider;
        float timer = 0;
        bool stay = true;
    };
    std::vector<StayCollider>::iterator Find(const Collider* collider);
    std::vector<StayCollider> colliders;
};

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
    StayContacts contacts;
};

/// The gale that a bow's strong shot raises about the hero: it cuts what stays in it, and sweeps again and again, a
/// sweep chosen at random each time the last one ends.
class SkyCutterHitBox : public StayHitBox {
public:
    Ref<Animator> animator;
    std::vector<std::string> states;

    FIELDS(SkyCutterHitBox, StayHitBox, animator, states)

    void OnEnabled() override;

protected:
    void Update() override;

private:
    void PlayAnother();
};

/// A thrown hatchet: it cuts what it passes through, again while a body stays in its path, and each cut counts as
/// its impact.
class Axe : public Projectile {
public:
    FIELDS(Axe, Projectile)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisabled() override;

protected:
    void FixedUpdate() override;

private:
    StayContacts contacts;
};

/// The dust that the spin raises: shown only on ground that runs under its whole width.
class SpinWhipDust : public Component {
public:
    float raycastLenght = 0.1f;
    float raycastWidth = 1;
    Ref<SpriteRenderer> spriteRenderer;
    LayerMask groundLayer;

    FIELDS(SpinWhipDust, Component, raycastLenght, raycastWidth, spriteRenderer, groundLayer)

    /// Five rays down, spread over the width; true when all of them meet the ground.
    bool CheckGround() const;

protected:
    void LateUpdate() override;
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
