#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

#include <vector>

namespace Morvaine::inline Engine {

/// What a ray or a cast met first. A miss is false, and all zeros.
struct RaycastHit {
    Ref<Collider> collider;
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
    float distance = 0;

    FIELDS(RaycastHit, void, collider, point, normal, distance)

    explicit operator bool() const { return static_cast<bool>(collider); }
    /// The transform of the collider's body, or its own when it has none; null for a miss.
    Ref<Transform> HitTransform() const;
};

/// A half-line in space, as graphs keep one.
struct Ray {
    Vector3 origin{0, 0, 0};
    /// Not kept at length 1.
    Vector3 direction{0, 0, 1};

    FIELDS(Ray, void, origin, direction)
};

/// One point of a contact between two solid colliders, kept after the contact call: as a graph variable, say.
struct ContactPoint2D {
    Vector2 point{0, 0};
    /// From the other collider towards this one.
    Vector2 normal{0, 0};
    Ref<Collider> collider;       ///< The other party.
    Ref<Collider> otherCollider;  ///< The listener's own.

    ContactPoint2D() = default;
    explicit ContactPoint2D(const Collision& collision)
        : point(collision.point),
          normal(collision.normal),
          collider(&collision.collider),
          otherCollider(&collision.ownCollider) {}

    FIELDS(ContactPoint2D, void, point, normal, collider, otherCollider)
};

/// Queries see triggers as well as solids, and every collider where its transform is now.
namespace Physics {

Vector2 Gravity();
/// The layers of solid things, for a ray that has no mask of its own.
LayerMask DefaultRaycastLayers();

/// Takes any length and any direction; a zero direction misses. A collider that the ray starts in is not hit.
RaycastHit Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers);
/// Pushes an upright box. What it merely slides along, such as the floor that it rests on, is not hit.
RaycastHit BoxCast(Vector2 center, Vector2 size, Vector2 direction, float distance, LayerMask layers);

/// One of the colliders that cover the point, or null.
Ref<Collider> OverlapPoint(Vector2 point, LayerMask layers);
/// These replace the contents of `found`, oldest collider first. Keep the vector between calls and nothing allocates.
void OverlapCircle(Vector2 center, float radius, LayerMask layers, std::vector<Collider*>& found);
void OverlapBox(Vector2 center, Vector2 size, LayerMask layers, std::vector<Collider*>& found);

/// Lets two enabled colliders pass through each other, or meet again, also while they touch. It is forgotten when
/// either is disabled.
void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);

// The host drives the physics with these.

/// Moves the bodies by one fixed step, then reports the contacts.
void Step();
/// For the late pass and the drawing: puts each moving body part of the way from its last pose but one to its last.
void BeginInterpolation(float fraction);
/// Puts back each one that nobody has moved meanwhile.
void EndInterpolation();

}  // namespace Physics
}  // namespace Morvaine::inline Engine
