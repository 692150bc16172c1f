#pragma once

#include <array>
#include <vector>

#include "core/shared/modifiers_list.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {
class HitBox;
namespace SceneObjects {
class MovingBox;
}

class PlayerController;
struct PlayerPhysicsSettings;

/// The hero's way into the physics: whether it stands, on what slope, how fast it goes, which way it faces and
/// whether it can be hurt. Every state moves the hero through this.
class PlayerPhysics {
public:
    static constexpr float MinSlopeAngle = 1;
    static constexpr float MovingBoxRaycastThreshold = 0.01f;

    LayerMask groundLayer;
    Layer playerInvincible, playerDefault;
    LayerMask platformLayer;
    Ref<CompoundCollider> playerCollider;
    /// The hurt trigger's body, whose object changes layer while the hero cannot be hurt.
    Ref<Rigidbody> triggerRigidbody2d;
    /// Off while crouched.
    std::vector<Ref<BoxCollider>> topColliders;
    Ref<PhysicsMaterial> fullFrictionMaterial, zeroFrictionMaterial;

    FIELDS(PlayerPhysics, void, groundLayer, playerInvincible, playerDefault, platformLayer, playerCollider,
           triggerRigidbody2d, topColliders, fullFrictionMaterial, zeroFrictionMaterial)

    void Init(PlayerController& owner);
    void Destroy();
    /// Measures the support's motion; after the state's checks.
    void FixedUpdate();

    Collider& PlayerCollider() const { return *playerCollider; }
    Transform& Transform() const { return *playerCollider->transform; }
    Rigidbody& Body() const { return *playerCollider->AttachedBody(); }
    Vector2 Velocity() const { return Body().velocity; }
    /// +1 facing right, -1 facing left.
    float Direction() const;
    bool LookRight() const { return Direction() > 0; }

    /// On the ground: a ray from any of five points under the feet finds it, or something carries the hero.
    bool CheckGround() const;
    /// In the air: a thin box under the feet overlaps ground (a ledge only while the hero touches it).
    bool CheckAirToGround() const;
    /// A walkable slope under the feet, in degrees: positive when it rises ahead.
    bool CheckSlope(float& angle) const;
    std::vector<Collider*> GetGroundColliders() const;
    std::array<Vector2, 5> GeneratePoints() const;
    bool RayCastGroundCheck(float length) const;
    bool IsGround(const Collider& collider) const;

    /// Counts a moving support's speed against a run the other way.
    void SetVelocity(float x, float y);
    void SetVelocityX(float x) { SetVelocity(x, Velocity().y); }
    void SetVelocityY(float y) { SetVelocity(Velocity().x, y); }
    /// Along the slope where there is one.
    void SetGroundVelocity(float direction, float speed);
    void SetGroundDashVelocity(float direction, float speed, bool followSlope);
    void SetAirDashVelocity(float direction, float speed);
    void SetGravityScale(float scale);
    void FullFriction();
    void NoFriction();
    void SetActiveTopCollider(bool active);
    /// Turns the hero when the direction is against its facing; 0 never turns it.
    void UpdateFlip(float direction);

    /// The hero cannot be hurt while anyone holds it so: an injury, a deflection, a magic shield, an item. Each
    /// letting go leaves the others' hold standing.
    void HoldInvincible(ModifiersList::Holder holder, bool hold);
    /// The hold of an injury.
    void PlayerInvincibleLayer() { HoldInvincible(this, true); }
    void PlayerDefaultLayer() { HoldInvincible(this, false); }
    bool IsPlayerInvincible() const;

    /// `direction` is the side the hit came from: +1 the right. The hero moves the other way, short of walls.
    void Knockback(float direction);
    /// For a few steps after a body hurt the hero by touch, pushes the hero (`direction` the side the hit came from)
    /// until it is clear of that body, quickly but not in one jump; where a wall stops the hero, the body is asked to
    /// step back the rest of the way. A body still moving in is pushed off as long as the carry lasts.
    void CarryClearOf(const HitBox& touching, float direction);
    void StopCarry() { carrySteps = 0; }
    int CarryStepsLeft() const { return carrySteps; }

    /// Drops through the ledges underfoot, unless solid ground is there too. They hold again once the hero is
    /// clear of them.
    void JumpOff();

    /// A platform that carries the hero, or null on leaving it.
    void AttachConnectedBody(Morvaine::Transform* body, Collider* collider);

    /// A ground dash makes the crate it runs into pushable, until the dash ends.
    void EnableBoxInFront();
    void DisableLastBox();
    Ref<SceneObjects::MovingBox> lastBoxEnabled;

private:
    static constexpr int CarrySteps = 10;
    /// The fastest the carry goes, a step; and how far past the body's edge it takes the hero.
    static constexpr float CarryStep = 0.12f, ClearOfTouch = 0.05f;
    static const PlayerPhysicsSettings& Settings();
    void UpdateCarry();
    Bounds ColliderBounds() const;

    PlayerController* controller = nullptr;
    Ref<Morvaine::Transform> attachedBody;
    Vector3 lastAttachedBodyPosition;
    Vector2 attachedBodyVelocity;
    mutable bool airCheck = false;
    ModifiersList invincibleHolders;
    std::vector<Ref<Collider>> droppedThrough;
    Ref<const HitBox> carriedFrom;
    float carryDirection = 0;
    int carrySteps = 0;
};

}  // namespace Morvaine
