#pragma once

// For the physics sources only.

#include "engine/physics/physics_settings.hpp"
#include "engine/physics/solver.hpp"

namespace Morvaine::inline Engine {

/// Every enabled collider and body. Box2D only moves the solids: triggers and queries are answered here, from one
/// tree a layer, because its sensors miss static and sleeping things and its queries lag a step behind.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    PhysicsWorld();

    const PhysicsSettings& Settings() const { return settings; }
    const ContactLedger& Contacts() const { return ledger; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// Notes that the collider has moved or changed; the work waits for the next query or step.
    void MarkStale(ColliderProxy& proxy);
    /// Notes that only the collider's transform has moved.
    void MarkMoved(ColliderProxy& proxy);
    void Ignore(Collider& first, Collider& second, bool ignore);
    void BodyMade() { solver.BodyMade(); }

    /// The colliders that may reach into a box, oldest first. Valid until the next call.
    std::span<ColliderProxy* const> Near(Vector2 min, Vector2 max, LayerMask layers);

    void Step();
    void BeginInterpolation(float fraction);
    void EndInterpolation();

private:
    static void OnMoved(void* transform);
    void RefreshFigures();
    void RefreshFigure(ColliderProxy& proxy);
    void RemoveLeaf(ColliderProxy& proxy);
    void RefreshSolid(ColliderProxy& proxy);
    void WakeAround(const ColliderProxy& proxy);
    void NoteOverlaps(const ColliderProxy& trigger);

    const PhysicsSettings& settings;
    Solver solver;
    ContactLedger ledger;
    ProxyPool<ColliderProxy> colliders;
    ProxyPool<BodyProxy> bodies;
    std::array<b2DynamicTree, 32> trees;
    std::vector<ColliderProxy*> stale, near, tracedWhileDrawn;
    /// Between the two halves of drawing's interpolation.
    bool drawing = false;
    std::uint32_t lastSerial = 0;
};

}  // namespace Morvaine::inline Engine
