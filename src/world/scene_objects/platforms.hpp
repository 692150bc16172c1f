#pragma once

#include <map>

#include "core/audio/sound.hpp"
#include "core/shared/ground_check.hpp"

namespace Morvaine {
struct GameEvent;
class HitBox;
inline namespace Engine {
class BoxCollider;
class CircleCollider;
class Collider;
class Material;
class Rigidbody;
class SpriteRenderer;
class Sprite;
}  // namespace Engine
}  // namespace Morvaine

namespace Morvaine::SceneObjects {

/// A one-way ledge that lets one collider drop through it, and shuts again once that collider is clear of it.
class Platform : public Component {
public:
    Ref<Collider> platformCollider;

    FIELDS(Platform, Component, platformCollider)

    /// Raised with a collider and whether every platform should let it through.
    static inline Event<Collider*, bool> OnIgnoreSet;
    static void DisableAll(Collider& ignored) { OnIgnoreSet.Invoke(&ignored, true); }
    static void EnableAll(Collider& ignored) { OnIgnoreSet.Invoke(&ignored, false); }

    Bounds PlatformBounds() const;
    void DisableCollision(Collider& otherCollider);
    void SetPlatformIgnore(Collider* ignored, bool enable);

    void OnCreated() override;

private:
    void FixedUpdate() override;
    Ref<Collider> target;
    bool targetCrossedCollider = false;
};

/// Carries what stands on it: the rider becomes its child until it steps off.
class FixablePlatform : public Component {
public:
    Ref<Collider> platformCollider;

    FIELDS(FixablePlatform, Component, platformCollider)

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnDestroyed() override;
    /// Gives the hero back to where it stood before it rode here: the platform, or its room, is going away.
    void ReleaseRiders();

private:
    /// Each rider and the parent that it had.
    std::vector<std::pair<Ref<Transform>, Ref<Transform>>> children;
};

/// A ring to swing from. The hero's rope chooses among the rings in reach.
class RopeRing : public Component {
public:
    Ref<Sprite> closedRingSprite, openRingSprite;
    Ref<SpriteRenderer> spriteRenderer;
    /// Lights the ring that the rope would take.
    Ref<Material> pulseEffectMaterial;
    Ref<CircleCollider> activationCollider;

    FIELDS(RopeRing, Component, closedRingSprite, openRingSprite, spriteRenderer, pulseEffectMaterial,
           activationCollider)

    static inline Event<RopeRing&> OnPlayerInsideRange, OnPlayerOutsideRange;

    float RopeLength() const;
    /// Degrees.
    static float SwingAngle();
    Vector2 Center() const;

    void SetGlowEnabled(bool enable);
    void Attach();
    void Detach();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<Material> defaultMaterial;
};

enum class MovingBoxType { SmallBox, BigBox };

/// A crate that a dash shoves along, and that falls straight and hard off a ledge.
class MovingBox : public Component {
public:
    static constexpr float boxStopMass = 999;

    MovingBoxType movingBoxType{};
    Ref<Rigidbody> body;
    Ref<BoxCollider> boxCollider;
    Vector2 offset;
    LayerMask groundLayer;
    float groundDistance = 0.1f;
    int raycastCount = 3;
    Ref<HitBox> hitBox;
    SoundReference hitGroundSound;

    FIELDS(MovingBox, Component, movingBoxType, body, boxCollider, offset, groundLayer, groundDistance, raycastCount,
           hitBox, hitGroundSound)

    bool IsGrounded() const { return isGrounded; }
    float OriginalMass() const { return originalMass; }

    void EnableInteraction();
    void DisableInteraction();
    void StartFalling();
    void StopFalling();
    float GetSurfaceSize() const;
    Vector2 GetGroundCheckOrigin() const;

    void OnCreated() override;

private:
    void FixedUpdate() override;
    GroundCheck groundCheck;
    float originalMass = 0;
    bool isGrounded = false, wasGrounded = false;
};

/// A hanging cocoon that jolts when its event is raised.
class CocoonShake : public Component {
public:
    Ref<GameEvent> shakeEvent;
    Ref<Rigidbody> rigidbody;

    FIELDS(CocoonShake, Component, shakeEvent, rigidbody)

    static float ShakeForce();
    void Shake();

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Morvaine::SceneObjects
