/*
 * Reads and writes the pose through the transform itself, while forces and torques wait on the
 * proxy until the solver's PushMotion applies them; AddForce adds an impulse straight to the
 * velocity.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/base/time.hpp"
#include "engine/physics/physics_world.hpp"

namespace Morvaine::inline Engine {

REGISTER(Rigidbody);

Vector2 Rigidbody::Position() const { return transform->Position(); }

void Rigidbody::SetPosition(Vector2 position) { transform->SetPosition({position, transform->Position().z}); }

float Rigidbody::Rotation() const {
    const Vector3 up = transform->Up();
    // An unturned up axis (0, 1) gives 0, and (-1, 0), a quarter turn counter-clockwise, gives
    // atan2(1, 0) = 90.
    return std::atan2(-up.x, up.y) * RadiansToDegrees;
}

void Rigidbody::SetRotation(float degrees) {
    // Turning by the difference alone, about the world's z axis, keeps a half turn that faces
    // left.
    const Quaternion turn = Quaternion::Euler(0, 0, degrees - Rotation());
    transform->SetRotation((turn * transform->Rotation()).Normalized());
}

void Rigidbody::AddForce(Vector2 force, ForceMode mode) {
    if (bodyType != RigidbodyType::Dynamic) return;
    if (mode == ForceMode::Impulse) {
        velocity += force / mass;
    } else if (proxy) {
        proxy->force += force;
    }
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
    // A torque held for one step is an impulse of torque times that step.
    if (proxy) proxy->angularImpulse += mode == ForceMode::Impulse ? torque : torque * Time::FixedDelta;
}

void Rigidbody::OnCreated() {
    PhysicsWorld::Get().BodyMade();
    // Added to a living object, it takes over colliders that were scenery.
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) collider->ShapeChanged();
}

void Rigidbody::OnEnabled() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisabled() {
    PhysicsWorld::Get().Remove(*this);
    velocity = {};
    angularVelocity = 0;
}

}  // namespace Morvaine::inline Engine
