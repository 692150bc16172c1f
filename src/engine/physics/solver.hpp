#pragma once

// For the physics sources only.

#include "engine/physics/proxies.hpp"

namespace Morvaine::inline Engine {

struct PhysicsSettings;

/// Keeps a Box2D world in step with the bodies and solid colliders. A step is: PushPose for every body, FitFixtures
/// for every changed collider, PushMotion for every body, Step, Pull for every body.
class Solver : private b2ContactFilter, private b2ContactListener {
public:
    explicit Solver(const PhysicsSettings& settings);

    void AddBody(BodyProxy& body);
    void RemoveBody(BodyProxy& body);
    /// Teleports the body if its transform was written.
    void PushPose(BodyProxy& body);
    void PushMotion(BodyProxy& body);
    void Pull(BodyProxy& body);

    /// With no body, the collider is scenery.
    void FitFixtures(ColliderProxy& collider, BodyProxy* body);
    void RemoveFixtures(ColliderProxy& collider);
    void Wake(ColliderProxy& collider);
    /// Notes a body that a search up a hierarchy may now find.
    void BodyMade() { ++bodiesMade; }

    void Step();
    void NoteContacts(ContactLedger& ledger);

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void FitRail(BodyProxy& body);

    const PhysicsSettings& settings;
    b2World world;
    /// What frozen axes are held against.
    b2Body* ground;
    Figure traced;
    /// For a collider that has no material.
    const PhysicsMaterial ordinary;
    std::uint32_t bodiesMade = 0;
};

}  // namespace Morvaine::inline Engine
