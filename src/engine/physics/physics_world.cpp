#include "engine/physics/physics_world.hpp"

#include <bit>

#include "engine/base/statics.hpp"
#include "engine/content/catalogue.hpp"

namespace Morvaine::inline Engine {
namespace {

/// A step that moves or turns a body more than this was a teleport or a flip, and is not drawn as a glide.
constexpr float LongestGlide = 1.5f;
constexpr float WidestGlideDegrees = 60;

/// How far a collider's leaf reaches around it, so that one walking or hovering about stays in its leaf for a good
/// many steps: a leaf put back costs a walk down the tree, which deepens with the crowd.
constexpr float LeafMargin = 0.5f;
/// A leaf this much wider than its collider is shrunk: what it finds, the callers only sift.
constexpr float WidestLeafMargin = 4 * LeafMargin;

b2AABB Widened(const b2AABB& box, float margin) {
    const b2Vec2 reach{margin, margin};
    return {box.lowerBound - reach, box.upperBound + reach};
}

std::unique_ptr<PhysicsWorld> world;
AT_STARTUP(Statics::OnShutdown([] { world.reset(); }));

BodyProxy::Pose PoseOf(const Transform& transform) {
    return {transform.Parent(), transform.LocalPosition(), transform.LocalRotation()};
}

ColliderProxy::Setup SetupOf(const Collider& collider) {
    return {collider.Dimensions(), collider.offset, collider.isTrigger};
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (!world) world = std::make_unique<PhysicsWorld>();
    return *world;
}

PhysicsWorld::PhysicsWorld() : settings(*Catalogue::Load<PhysicsSettings>("engine/physics")), solver(settings) {}

void PhysicsWorld::Add(Collider& collider) {
    ColliderProxy& proxy = colliders.Take();
    collider.proxy = &proxy;
    proxy.owner = &collider;
    proxy.transform = collider.transform;
    proxy.serial = ++lastSerial;
    proxy.setup = SetupOf(collider);
    proxy.ignored.clear();
    proxy.compound = collider.inCompound ? collider.GetComponentInParent<CompoundCollider>() : nullptr;
    if (proxy.compound) proxy.compound->parts.push_back(&collider);
    proxy.nextOnObject = static_cast<ColliderProxy*>(collider.transform->WatchedBy(&OnMoved));
    collider.transform->Watch(&OnMoved, &proxy);
    MarkStale(proxy);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.proxy) return;
    ColliderProxy& proxy = *std::exchange(collider.proxy, nullptr);
    Transform& transform = *collider.transform;
    if (auto* first = static_cast<ColliderProxy*>(transform.WatchedBy(&OnMoved)); first == &proxy) {
        transform.Watch(proxy.nextOnObject ? &OnMoved : nullptr, proxy.nextOnObject);
    } else {
        for (ColliderProxy* other = first; other; other = other->nextOnObject) {
            if (other->nextOnObject == &proxy) other->nextOnObject = proxy.nextOnObject;
        }
    }
    proxy.nextOnObject = nullptr;
    if (proxy.compound) {
        std::erase_if(proxy.compound->parts, [&](const Ref<Collider>& part) { return !part || part == &collider; });
        MarkStale(proxy);
    }
    const std::uint32_t serial = proxy.serial;
    RemoveLeaf(proxy);
    solver.RemoveFixtures(proxy);
    colliders.Return(proxy);
    ledger.Withdraw(serial);
}

void PhysicsWorld::Add(Rigidbody& body) {
    BodyProxy& proxy = bodies.Take();
    proxy = {.owner = &body};
    proxy.previous = proxy.latest = PoseOf(*body.transform);
    body.proxy = &proxy;
    solver.AddBody(proxy);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (!body.proxy) return;
    BodyProxy& proxy = *std::exchange(body.proxy, nullptr);
    solver.RemoveBody(proxy);
    bodies.Return(proxy);
}

void PhysicsWorld::OnMoved(void* firstCollider) {
    for (auto* proxy = static_cast<ColliderProxy*>(firstCollider); proxy; proxy = proxy->nextOnObject) {
        world->MarkMoved(*proxy);
    }
}

void PhysicsWorld::MarkStale(ColliderProxy& proxy) {
    if (!proxy.compound) proxy.shapeStale = proxy.fixturesReshaped = true;
    MarkMoved(proxy);
}

void PhysicsWorld::MarkMoved(ColliderProxy& proxy) {
    if (proxy.compound) return proxy.compound->ShapeChanged();
    proxy.fixturesStale = true;
    if (!std::exchange(proxy.figureStale, true)) stale.push_back(&proxy);
}

void PhysicsWorld::Ignore(Collider& first, Collider& second, bool ignore) {
    if (!first.proxy || !second.proxy || first.proxy->Ignores(*second.proxy) == ignore) return;
    for (const auto& [one, other] : {std::pair{first.proxy, second.proxy}, std::pair{second.proxy, first.proxy}}) {
        if (ignore) {
            one->ignored.push_back(other->serial);
        } else {
            std::erase(one->ignored, other->serial);
        }
        solver.Wake(*one);
    }
}

void PhysicsWorld::RefreshFigures() {
    for (ColliderProxy* proxy : stale) {
        proxy->figureStale = false;
        if (proxy->owner && !proxy->compound) RefreshFigure(*proxy);
    }
    stale.clear();
}

void PhysicsWorld::RefreshFigure(ColliderProxy& proxy) {
    // Drawing moves bodies between their steps and back: the figure of the step still holds. A new layer comes
    // with a new shape.
    const Affine& matrix = proxy.transform->Matrix();
    const bool reshaped = std::exchange(proxy.shapeStale, false);
    if (!reshaped && proxy.leaf >= 0 && matrix == proxy.tracedMatrix) return;
    proxy.tracedMatrix = matrix;
    if (drawing) tracedWhileDrawn.push_back(&proxy);

    Figure& figure = proxy.figure;
    figure.Clear();
    proxy.owner->Trace(figure, {});
    // Moving changes no one's body: that waits for a new parent, a new body or the death of the old one.
    if (reshaped || !proxy.body) {
        proxy.body = proxy.owner->AttachedBody();
        const bool own = !proxy.body || proxy.body->sceneObject == proxy.owner->sceneObject;
        proxy.bodyObject = own ? nullptr : proxy.body->sceneObject;
    }

    const int layer = proxy.owner->sceneObject->GetLayer();
    const b2AABB box{ToBox2D(figure.Min()), ToBox2D(figure.Max())};
    const bool usable = !figure.IsEmpty() && box.IsValid();
    if (!usable || layer != proxy.leafLayer) RemoveLeaf(proxy);
    proxy.leafLayer = layer;
    if (!usable) return;
    // The tree adds a margin of its own to what it is given.
    const b2AABB leafBox = Widened(box, LeafMargin - b2_aabbExtension);
    b2DynamicTree& tree = trees[layer];
    if (proxy.leaf < 0) {
        proxy.leaf = tree.CreateProxy(leafBox, &proxy);
    } else if (proxy.leafBox.Contains(box) && Widened(box, WidestLeafMargin).Contains(proxy.leafBox)) {
        return;
    } else {
        tree.MoveProxy(proxy.leaf, leafBox, b2Vec2_zero);
    }
    proxy.leafBox = tree.GetFatAABB(proxy.leaf);
}

void PhysicsWorld::RemoveLeaf(ColliderProxy& proxy) {
    if (proxy.leaf >= 0) trees[proxy.leafLayer].DestroyProxy(std::exchange(proxy.leaf, -1));
}

std::span<ColliderProxy* const> PhysicsWorld::Near(Vector2 min, Vector2 max, LayerMask layers) {
    struct Gatherer {
        const b2DynamicTree& tree;
        std::vector<ColliderProxy*>& found;

        bool QueryCallback(int leaf) {
            found.push_back(static_cast<ColliderProxy*>(tree.GetUserData(leaf)));
            return true;
        }
    };

    RefreshFigures();
    near.clear();
    if (!IsFinite(min) || !IsFinite(max)) return near;
    for (std::uint32_t left = layers.bits; left != 0; left &= left - 1) {
        Gatherer gatherer{trees[std::countr_zero(left)], near};
        gatherer.tree.Query(&gatherer, {ToBox2D(min), ToBox2D(max)});
    }
    std::ranges::sort(near, {}, &ColliderProxy::serial);
    return near;
}

void PhysicsWorld::RefreshSolid(ColliderProxy& proxy) {
    if (!std::exchange(proxy.fixturesStale, false) || proxy.compound) return;
    BodyProxy* body = proxy.body ? proxy.body->proxy : nullptr;
    if (proxy.setup.isTrigger || proxy.leaf < 0) {
        if (proxy.solid) solver.RemoveFixtures(proxy);
        return;
    }
    solver.FitFixtures(proxy, body);
    // Its body may come back, and nothing else would tell the collider.
    proxy.fixturesStale = proxy.body && !body;
    if (!body || body->owner->bodyType != RigidbodyType::Dynamic) WakeAround(proxy);
}

void PhysicsWorld::WakeAround(const ColliderProxy& proxy) {
    for (ColliderProxy* other : Near(proxy.figure.Min(), proxy.figure.Max(), settings.LayersMetBy(proxy.leafLayer))) {
        solver.Wake(*other);
    }
}

void PhysicsWorld::NoteOverlaps(const ColliderProxy& trigger) {
    const Figure& figure = trigger.figure;
    for (const ColliderProxy* other : Near(figure.Min(), figure.Max(), settings.LayersMetBy(trigger.leafLayer))) {
        const bool notedByOther = other->setup.isTrigger && other->serial <= trigger.serial;
        const bool sameThing = other->owner->transform == trigger.owner->transform ||
                               (trigger.body && trigger.body.Get() == other->body.Get());
        if (!notedByOther && !sameThing && !trigger.Ignores(*other) && figure.Overlaps(other->figure)) {
            ledger.Note(trigger.AsParty(), other->AsParty(), true);
        }
    }
}

void PhysicsWorld::Step() {
    RefreshFigures();
    bodies.ForEach([&](BodyProxy& body) { solver.PushPose(body); });
    // A collider whose size or kind changed is fitted at once, and its figure traced again after the step, before
    // any trigger or query looks at it.
    colliders.ForEach([&](ColliderProxy& proxy) {
        const ColliderProxy::Setup setup = SetupOf(*proxy.owner);
        if (std::exchange(proxy.setup, setup) != setup) MarkStale(proxy);
        RefreshSolid(proxy);
    });
    bodies.ForEach([&](BodyProxy& body) { solver.PushMotion(body); });

    solver.Step();

    // Each body's colliders are traced where it has come to while what they read is still at hand; one riding on a
    // body pulled later is traced again at the end.
    bodies.ForEach([&](BodyProxy& body) {
        solver.Pull(body);
        body.previous = std::exchange(body.latest, PoseOf(*body.owner->transform));
        RefreshFigures();
    });
    RefreshFigures();
    solver.NoteContacts(ledger);
    colliders.ForEach([&](const ColliderProxy& proxy) {
        if (proxy.setup.isTrigger && proxy.leaf >= 0) NoteOverlaps(proxy);
    });
    ledger.Report();
}

// Bodies glide to the pose drawn and back without telling their colliders, whose figures stay those of the step for
// any query in between. One traced in between, at the drawn pose, is traced again afterwards.
void PhysicsWorld::BeginInterpolation(float fraction) {
    drawing = true;
    bodies.ForEach([&](BodyProxy& body) {
        Transform& transform = *body.owner->transform;
        const BodyProxy::Pose &from = body.previous, &to = body.latest;
        if (const BodyProxy::Pose now = PoseOf(transform); now != to) body.previous = body.latest = now;
        if (from == to || from.parent != to.parent || Distance(from.position, to.position) > LongestGlide) return;

        const bool turns =
            from.rotation != to.rotation && Quaternion::Angle(from.rotation, to.rotation) < WidestGlideDegrees;
        transform.Glide(Lerp(from.position, to.position, fraction),
                        turns ? Quaternion::Slerp(from.rotation, to.rotation, fraction) : to.rotation);
        body.drawn = PoseOf(transform);
    });
}

void PhysicsWorld::EndInterpolation() {
    bodies.ForEach([](BodyProxy& body) {
        if (!body.drawn) return;
        Transform& transform = *body.owner->transform;
        const BodyProxy::Pose now = PoseOf(transform), drawn = *std::exchange(body.drawn, std::nullopt);
        if (now.parent != drawn.parent) return;
        // What else moved it meanwhile stays, and was told.
        transform.Glide(now.position == drawn.position ? body.latest.position : now.position,
                        now.rotation == drawn.rotation ? body.latest.rotation : now.rotation);
    });
    drawing = false;
    for (ColliderProxy* proxy : tracedWhileDrawn) {
        if (proxy->owner) MarkMoved(*proxy);
    }
    tracedWhileDrawn.clear();
}

}  // namespace Morvaine::inline Engine
