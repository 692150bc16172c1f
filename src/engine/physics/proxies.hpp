#pragma once

// For the physics sources only: what the world keeps about each enabled collider and body.

#include "engine/physics/box2d.hpp"
#include "engine/physics/contact_ledger.hpp"
#include "engine/physics/figure.hpp"
#include "engine/physics/rigidbody.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace Morvaine::inline Engine {

struct alignas(64) BodyProxy {
    Rigidbody* owner = nullptr;
    b2Body* solid = nullptr;
    /// Holds a frozen axis.
    b2Joint* rail = nullptr;
    bool railX = false, railY = false;
    bool massChanged = true;
    float mass = 0;
    const PhysicsMaterial* material = nullptr;
    /// The solver's pose as the step began.
    b2Vec2 start{0, 0};
    float startRadians = 0;

    /// The transform's pose when the solver last agreed with it.
    Vector2 position{0, 0};
    float radians = 0;
    /// The body above it in the hierarchy, and the velocity that it gets from riding on it.
    Ref<Rigidbody> carrier;
    /// The parent from which the carrier was looked for, and the count of links and bodies made then.
    const Transform* carrierParent = nullptr;
    std::uint64_t carrierStamp = ~std::uint64_t{0};
    bool hadCarrier = false;
    Vector2 carried{0, 0};
    /// In the world, as the last step left it.
    Vector2 lastVelocity;
    Vector2 force;
    float angularImpulse = 0;

    /// Its local pose after each of the last two steps, and the one in between that is being drawn.
    struct Pose {
        const Transform* parent = nullptr;
        Vector3 position;
        Quaternion rotation;

        bool operator==(const Pose&) const = default;
    };
    Pose previous, latest;
    std::optional<Pose> drawn;
};

struct alignas(64) ColliderProxy {
    /// The fields whose change calls for a new figure.
    struct Setup {
        Vector3 dimensions;
        Vector2 offset;
        bool isTrigger;

        bool operator==(const Setup&) const = default;
    };

    // What the walks over every collider in a step read comes first, in one line of the cache.
    Collider* owner = nullptr;
    std::uint32_t serial = 0;
    Setup setup{};
    int leaf = -1;
    int leafLayer = 0;
    bool figureStale = false;
    /// Set when more than the transform changed; a move back to where the figure was traced then costs nothing.
    bool shapeStale = false;
    bool fixturesStale = false;
    /// Whether the solver holds fixtures or a static body for it.
    bool solid = false;
    /// The next collider on the same object, each of which the object's moves concern.
    ColliderProxy* nextOnObject = nullptr;
    /// The owner's.
    Transform* transform = nullptr;

    /// Set for a part of a compound, which has no figure or fixtures of its own.
    Ref<CompoundCollider> compound;
    Ref<Rigidbody> body;
    /// The body's object, when that is not the collider's own: set with `body`, so that a step's contacts need not
    /// read either component.
    Ref<SceneObject> bodyObject;
    /// The serial numbers of the colliders that it passes through.
    std::vector<std::uint32_t> ignored;

    /// For triggers and queries: the shape in the world, and its leaf (above) in the tree of its layer, which holds
    /// this box around it.
    Figure figure;
    b2AABB leafBox{};
    Affine tracedMatrix;

    /// For the solver: the shape as its body sees it, and the collider's matrix as the body saw it then; a new
    /// setup or shape marks it reshaped. Scenery has a static body of its own.
    Figure localFigure;
    Affine fittedMatrix;
    bool fixturesReshaped = true;
    int fixtureLayer = 0;
    b2Body* scenery = nullptr;
    std::vector<b2Fixture*> fixtures;
    /// The body that holds the fixtures; null for scenery.
    BodyProxy* fixturesOn = nullptr;

    bool Ignores(const ColliderProxy& other) const { return std::ranges::count(ignored, other.serial) > 0; }
    ContactLedger::Party AsParty() const { return {serial, owner, body ? bodyObject : nullptr}; }
};

/// Hands out proxies that never move, and takes them back with their memory for the next owner. They lie side by
/// side in blocks, so that a walk over all of them in a step reads memory in order.
template <class Proxy>
class ProxyPool {
public:
    Proxy& Take() {
        if (!spare.empty()) {
            Proxy& proxy = *spare.back();
            spare.pop_back();
            return proxy;
        }
        if (used % BlockSize == 0) blocks.push_back(std::make_unique<Proxy[]>(BlockSize));
        return blocks.back()[used++ % BlockSize];
    }
    void Return(Proxy& proxy) {
        proxy.owner = nullptr;
        spare.push_back(&proxy);
    }
    void ForEach(auto visit) {
        for (size_t i = 0; i < used; ++i) {
            Proxy& proxy = blocks[i / BlockSize][i % BlockSize];
            if (proxy.owner) visit(proxy);
        }
    }

private:
    static constexpr size_t BlockSize = 64;

    std::vector<std::unique_ptr<Proxy[]>> blocks;
    size_t used = 0;
    std::vector<Proxy*> spare;
};

inline ColliderProxy& ProxyOf(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
}

}  // namespace Morvaine::inline Engine
