/*
 * Carries poses, shapes and velocities into Box2D, runs the step and brings the results back to
 * the transforms. PushPose comes first because FitFixtures places figures relative to the pose it
 * recorded. PushMotion follows the fixtures because changing them marks the mass for another fit.
 * Pull then measures travel and turn from the start that PushMotion noted, and records the pose so
 * that the next PushPose can tell a written transform from the solver's own move.
 */
#include "engine/physics/solver.hpp"

#include "engine/base/log.hpp"
#include "engine/base/time.hpp"
#include "engine/physics/fixtures.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/scene/lifecycle.hpp"

namespace Morvaine::inline Engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Box2D turns a mass of zero or less into 1, so FitMass raises such masses to this instead.
constexpr float LeastMass = 0.0001f;

b2BodyType TypeOfBody(const Rigidbody& body) {
    if (body.bodyType == RigidbodyType::Dynamic) return b2_dynamicBody;
    return body.bodyType == RigidbodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// Null for the ground and for scenery, whose definitions leave the user data at zero.
BodyProxy* ProxyOf(b2Body& body) { return reinterpret_cast<BodyProxy*>(body.GetUserData().pointer); }

const PhysicsMaterial& MaterialOf(const ColliderProxy& collider, const PhysicsMaterial& ordinary) {
    if (collider.owner->sharedMaterial) return *collider.owner->sharedMaterial;
    return collider.body && collider.body->sharedMaterial ? *collider.body->sharedMaterial : ordinary;
}

/// Spreads the authored mass over the body's shapes.
void FitMass(BodyProxy& body) {
    // Noted as authored, before it is raised to LeastMass, so that PushMotion's comparison with
    // the owner settles even for a mass of zero.
    body.mass = body.owner->mass;
    body.massChanged = false;
    if (body.solid->GetType() != b2_dynamicBody) return;
    // Box2D works out mass and inertia from the shapes, and the inertia is then scaled by the same
    // ratio as the mass. Shapes of mass 2 and inertia 3 under an authored mass of 4 get 3 * 4 / 2
    // = 6.
    body.solid->ResetMassData();
    b2MassData data;
    body.solid->GetMassData(&data);
    const float mass = std::max(body.mass, LeastMass);
    data.I = data.mass > 0 ? data.I * mass / data.mass : mass;
    data.mass = mass;
    body.solid->SetMassData(&data);
}

}  // namespace

Solver::Solver(const PhysicsSettings& settings) : settings(settings), world(ToBox2D(settings.gravity)) {
    // Box2D keeps bare pointers to the solver, so it has to stay at one address while the world
    // lives.
    world.SetContactFilter(this);
    world.SetContactListener(this);
    const b2BodyDef still;
    ground = world.CreateBody(&still);
}

void Solver::AddBody(BodyProxy& body) {
    b2BodyDef definition;
    definition.type = TypeOfBody(*body.owner);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    body.solid = world.CreateBody(&definition);
}

// RemoveFixtures takes off all the fixtures of one collider, so the loop turns once per collider.
// Leaving them to DestroyBody would keep freed fixtures in the colliders' lists.
void Solver::RemoveBody(BodyProxy& body) {
    while (b2Fixture* fixture = body.solid->GetFixtureList()) RemoveFixtures(ProxyOf(*fixture));
    world.DestroyBody(body.solid);
}

void Solver::PushPose(BodyProxy& body) {
    const Rigidbody& owner = *body.owner;
    if (body.solid->GetType() != TypeOfBody(owner)) {
        while (b2Fixture* fixture = body.solid->GetFixtureList()) RemoveFixtures(ProxyOf(*fixture));
        body.solid->SetType(TypeOfBody(owner));
        // FitMass leaves a body that is not dynamic unfitted yet clears the mark, so one that
        // turns dynamic has to be marked again.
        body.massChanged = true;
    }
    const Vector2 position = owner.Position();
    const float radians = owner.Rotation() * DegreesToRadians;
    // The recorded pose is the one last set here or in Pull, so only a transform moved by
    // something else gets past this. Going on in every step would keep the body from ever
    // sleeping. A pose that is not finite is not passed on, and the old one stays.
    if ((position == body.position && radians == body.radians) || !IsFinite(position) || !b2IsValid(radians)) return;
    body.position = position;
    body.radians = radians;
    body.solid->SetTransform(ToBox2D(position), radians);
    body.solid->SetAwake(true);
    // The contacts from before the move are still listed: a sleeper that rested on this body would
    // otherwise hang in the air.
    for (b2ContactEdge* edge = body.solid->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    // The rail is anchored at the old place and would drag the body back; forgetting its axes
    // makes FitRail build a new one here.
    body.railX = body.railY = false;
}

void Solver::FitRail(BodyProxy& body) {
    const bool dynamic = body.solid->GetType() == b2_dynamicBody;
    const bool x = dynamic && body.owner->freezeX, y = dynamic && body.owner->freezeY;
    // The last test catches a body that was teleported and unfrozen before the same step: its
    // flags already read false, but the old joint is still there.
    if (x == body.railX && y == body.railY && (x || y) == (body.rail != nullptr)) return;
    if (body.rail) world.DestroyJoint(std::exchange(body.rail, nullptr));
    body.railX = x;
    body.railY = y;
    // The revolute joint pins the body's origin and the wheel joint lets it slide along the free
    // axis, so freezing x slides along (0, 1). Both leave turning free, which freezeRotation
    // governs.
    if (x && y) {
        b2RevoluteJointDef pin;
        pin.Initialize(ground, body.solid, body.solid->GetPosition());
        body.rail = world.CreateJoint(&pin);
    } else if (x || y) {
        b2WheelJointDef slide;
        slide.Initialize(ground, body.solid, body.solid->GetPosition(), x ? b2Vec2(0, 1) : b2Vec2(1, 0));
        body.rail = world.CreateJoint(&slide);
    }
    // A body released in its sleep would not start to fall.
    body.solid->SetAwake(true);
}

void Solver::PushMotion(BodyProxy& body) {
    Rigidbody& owner = *body.owner;
    b2Body& solid = *body.solid;
    // One bad term spoils its sum, so a single test covers velocity and force alike. All four are
    // cleared, or the bad value would spread to other bodies through contacts.
    if (!IsFinite(owner.velocity + body.force) || !b2IsValid(owner.angularVelocity + body.angularImpulse)) {
        Log::Warning("{} was given a velocity or a force that is not a number", owner.Describe());
        owner.velocity = body.force = {};
        owner.angularVelocity = body.angularImpulse = 0;
    }
    // SetFixedRotation has Box2D compute the mass from the shapes again, which undoes FitMass.
    if (solid.IsFixedRotation() != owner.freezeRotation) {
        solid.SetFixedRotation(owner.freezeRotation);
        body.massChanged = true;
    }
    if (body.massChanged || body.mass != owner.mass) FitMass(body);
    FitRail(body);
    // The setters below do not wake a sleeping body, which would go on ignoring the new gravity or
    // friction.
    if (solid.GetGravityScale() != owner.gravityScale || body.material != owner.sharedMaterial.Get()) {
        solid.SetAwake(true);
    }
    body.material = owner.sharedMaterial;
    solid.SetGravityScale(owner.gravityScale);
    solid.SetLinearDamping(owner.linearDrag);
    solid.SetAngularDamping(owner.angularDrag);

    // The solver sees a rider move with its lift, or friction would carry it a second time.
    // The carrier is looked for again only after a change of parent anywhere, a new body, or the death of the one
    // found: a crowd's bodies would otherwise search their ancestors in every step.
    const Transform* parent = owner.transform->Parent();
    // The links fill the upper 32 bits and the bodies made the lower, so a change in either count
    // gives another stamp.
    const std::uint64_t stamp = std::uint64_t{Lifecycle::Links()} << 32 | bodiesMade;
    // A carrier that has died reads as null, and hadCarrier tells that from never having found
    // one.
    const bool known = parent == body.carrierParent && stamp == body.carrierStamp && body.hadCarrier == !!body.carrier;
    const Ref<Rigidbody> carrier =
        known ? body.carrier : (parent ? parent->GetComponentInParent<Rigidbody>() : nullptr);
    body.carrierParent = parent;
    body.carrierStamp = stamp;
    body.hadCarrier = carrier != nullptr;
    const bool rides = carrier && carrier->bodyType == RigidbodyType::Kinematic && solid.GetType() == b2_dynamicBody;
    const Vector2 carried = rides && IsFinite(carrier->velocity) ? carrier->velocity : Vector2{};
    // The owner's velocity is relative to its lift. Stepping off a lift that rises at 2 while
    // climbing at 1 gives 1 + 2 - 0 = 3, and boarding it again gives 3 + 0 - 2 = 1.
    if (carrier.Get() != body.carrier.Get()) {
        // Stepping on or off keeps the motion that the body had in the world.
        owner.velocity += body.carried - (rides && carrier->proxy ? carrier->proxy->lastVelocity : Vector2{});
    }
    body.carrier = carrier;
    body.carried = carried;

    // Sleeping is only put off by a velocity that is new.
    const b2Vec2 velocity = ToBox2D(owner.velocity + carried);
    if (velocity != solid.GetLinearVelocity()) solid.SetLinearVelocity(velocity);
    // Compared in degrees, by the same product that Pull wrote to the owner: a trip to radians and
    // back could differ in the last bit and wake the body in every step.
    if (!owner.freezeRotation && owner.angularVelocity != solid.GetAngularVelocity() * RadiansToDegrees) {
        solid.SetAngularVelocity(owner.angularVelocity * DegreesToRadians);
    }
    // Emptied as they are applied, so they last one step, and a body that is not dynamic does not
    // store them up.
    if (body.force != Vector2{}) solid.ApplyForceToCenter(ToBox2D(std::exchange(body.force, {})), true);
    if (body.angularImpulse != 0) solid.ApplyAngularImpulse(std::exchange(body.angularImpulse, 0), true);
    body.start = solid.GetPosition();
    body.startRadians = solid.GetAngle();
}

void Solver::Pull(BodyProxy& body) {
    Rigidbody& owner = *body.owner;
    const b2Body& solid = *body.solid;
    body.lastVelocity = FromBox2D(solid.GetLinearVelocity());
    owner.velocity = body.lastVelocity - body.carried;
    owner.angularVelocity = solid.GetAngularVelocity() * RadiansToDegrees;

    // A carried body adds just its own turn, as the parent's reaches it through the hierarchy. The
    // angle recorded is read back from the transform, since Box2D's angle can grow past 180
    // degrees while Rotation wraps, and PushPose would take the gap for a teleport.
    if (const float turn = solid.GetAngle() - body.startRadians; turn != 0) {
        owner.SetRotation(body.carrier ? owner.Rotation() + turn * RadiansToDegrees
                                       : solid.GetAngle() * RadiansToDegrees);
        body.radians = owner.Rotation() * DegreesToRadians;
    }
    const Vector2 position = FromBox2D(solid.GetPosition());
    if (!body.carrier) {
        if (solid.GetPosition() == body.start) return;
        owner.SetPosition(position);
        body.position = owner.Position();
        return;
    }
    // The hierarchy adds the carrier's motion, before or after this, so only the body's own is added here.
    const Vector2 motion = position - FromBox2D(body.start) - body.carried * Time::FixedDelta;
    if (motion != Vector2{}) owner.SetPosition(owner.Position() + motion);
    // This is the solver's place, not the transform's: if the hierarchy puts the object elsewhere,
    // PushPose sees the difference and moves the body there.
    body.position = position;
}

void Solver::FitFixtures(ColliderProxy& collider, BodyProxy* body) {
    // Scenery is measured from its own position and without a turn, so its figure stays the same
    // when it is merely shifted.
    const Vector2 origin = body ? body->position : collider.owner->transform->Position().XY();
    const Affine fromWorld = Affine::From(origin, body ? body->radians * RadiansToDegrees : 0).Inverse();
    const bool sameBody = !collider.fixtures.empty() && collider.fixturesOn == body;
    // Box2D asks ShouldCollide when a contact is made, so a new layer needs new fixtures.
    const bool kept = sameBody && collider.fixtureLayer == collider.leafLayer;
    // The figure follows from the shape and the matrix alone, so a collider that moved with its body (most moves)
    // keeps its fixtures without being traced again.
    const Affine seen = fromWorld * collider.tracedMatrix;
    const bool unmoved =
        !std::exchange(collider.fixturesReshaped, false) && seen == std::exchange(collider.fittedMatrix, seen);
    if (!(kept && unmoved)) {
        traced.Clear();
        collider.owner->Trace(traced, fromWorld);
    }
    // A figure close to the one in place keeps its fixtures, since destroying them would end their
    // contacts. Scenery still has to follow its collider.
    if (kept && (unmoved || traced.IsCloseTo(collider.localFigure))) {
        if (!body) collider.scenery->SetTransform(ToBox2D(origin), 0);
        return;
    }
    RemoveFixtures(collider);
    // Cleared only now, because RemoveFixtures sets it for a collider that sat on a body.
    collider.fixturesStale = false;
    collider.localFigure = traced;
    collider.fixtureLayer = collider.leafLayer;
    if (body) {
        body->massChanged = true;
        body->solid->SetAwake(true);
    } else {
        b2BodyDef still;
        still.position = ToBox2D(origin);
        collider.scenery = world.CreateBody(&still);
    }
    collider.solid = true;
    collider.fixturesOn = body;
    CreateFixtures(collider, body ? *body->solid : *collider.scenery);
}

void Solver::RemoveFixtures(ColliderProxy& collider) {
    // A scenery body serves one collider, and its fixtures die with it. A Rigidbody's may hold
    // fixtures of several colliders, so there they go one by one, and the collider is marked
    // stale.
    if (collider.scenery) {
        world.DestroyBody(std::exchange(collider.scenery, nullptr));
    } else if (!collider.fixtures.empty()) {
        b2Body& solid = *collider.fixtures.front()->GetBody();
        for (b2Fixture* fixture : collider.fixtures) solid.DestroyFixture(fixture);
        ProxyOf(solid)->massChanged = true;
        collider.fixturesStale = true;
    }
    collider.fixtures.clear();
    collider.fixturesOn = nullptr;
    collider.solid = false;
}

void Solver::Wake(ColliderProxy& collider) {
    if (!collider.fixtures.empty()) collider.fixtures.front()->GetBody()->SetAwake(true);
}

void Solver::Step() { world.Step(Time::FixedDelta, VelocityIterations, PositionIterations); }

void Solver::NoteContacts(ContactLedger& ledger) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // PreSolve disables the contacts of ignored pairs and of one-way colliders that were not
        // landed on, so those are not noted.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        b2WorldManifold touch;
        contact->GetWorldManifold(&touch);
        ledger.Note(ProxyOf(*contact->GetFixtureA()).AsParty(), ProxyOf(*contact->GetFixtureB()).AsParty(), false,
                    FromBox2D(touch.points[0]), FromBox2D(touch.normal));
    }
}

bool Solver::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return settings.LayersMetBy(ProxyOf(*first).fixtureLayer).Contains(ProxyOf(*second).fixtureLayer);
}

void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture &a = *contact->GetFixtureA(), &b = *contact->GetFixtureB();
    const ColliderProxy &first = ProxyOf(a), &second = ProxyOf(b);
    // Box2D enables a contact again at each update, so the verdict has to be given in every step.
    // Each one-way collider is asked about from its own side.
    contact->SetEnabled(!first.Ignores(second) && (!first.owner->oneWay || LandsOn(*contact, a, b)) &&
                        (!second.owner->oneWay || LandsOn(*contact, b, a)));

    const PhysicsMaterial &one = MaterialOf(first, ordinary), &other = MaterialOf(second, ordinary);
    // Mixed in every step, so that a changed material reaches contacts that already exist. Box2D
    // takes the root of the product for friction, 0.4 and 0.9 giving 0.6, and the larger of the
    // two for bounce.
    contact->SetFriction(b2MixFriction(one.friction, other.friction));
    contact->SetRestitution(b2MixRestitution(one.bounciness, other.bounciness));
}

}  // namespace Morvaine::inline Engine
