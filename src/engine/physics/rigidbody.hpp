#pragma once

#include "engine/physics/collider.hpp"

namespace Morvaine::inline Engine {

struct BodyProxy;

enum class RigidbodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

/// Moves its object in the fixed step. The transform stays the truth: writing it teleports the body and keeps the
/// velocity, and a half turn that makes the object face left is never undone.
///
/// A body below another in the hierarchy goes wherever that one goes, and its velocity counts on top of that.
/// The fields may be written at any time, and hold from the next step.
class Rigidbody final : public Component {
public:
    RigidbodyType bodyType = RigidbodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;
    /// For those of its colliders that have none of their own.
    Ref<PhysicsMaterial> sharedMaterial;
    /// Units a second. Both velocities are zeroed when the body is disabled.
    Vector2 velocity{0, 0};
    /// Degrees a second, counter-clockwise.
    float angularVelocity = 0;

    FIELDS(Rigidbody, Component, bodyType, mass, gravityScale, linearDrag, angularDrag, freezeX, freezeY,
           freezeRotation, sharedMaterial, velocity, angularVelocity)

    Vector2 Position() const;
    void SetPosition(Vector2 position);
    /// How far the object's up axis is turned counter-clockwise, in degrees from -180 to 180, whichever way it faces.
    float Rotation() const;
    void SetRotation(float degrees);

    /// A force lasts for the next step; an impulse changes the velocity at once. Only dynamic bodies heed either.
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    friend class Solver;

    BodyProxy* proxy = nullptr;
};

}  // namespace Morvaine::inline Engine
