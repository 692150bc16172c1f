/*
 * Moves, carries and releases bodies as contacts and physics steps report them. A ledge ignores
 * one collider and watches it each physics step until it has passed, while a carrying platform
 * swaps a rider's parent on contact and gives it back on exit or destruction. Rings only announce
 * who is in reach through static events and leave the choice to the listeners. A box compares its
 * ground state with that of the step before to start and end a fall, and changes its mass to
 * decide whether it can be shoved.
 */
#include "world/scene_objects/platforms.hpp"

#include <algorithm>

#include "core/shared/game_event.hpp"
#include "data/battle/hit_box.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/scene_objects_settings.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Morvaine::SceneObjects {

REGISTER(Platform);
REGISTER(FixablePlatform);
REGISTER(RopeRing);
REGISTER(MovingBox);
REGISTER(CocoonShake, &CocoonShake::Shake);

// Static events outlive the platforms and rings of a room, so their subscribers are dropped at
// shutdown.
RESET_ON_SHUTDOWN(Platform::OnIgnoreSet, RopeRing::OnPlayerInsideRange, RopeRing::OnPlayerOutsideRange);

namespace {

// Touching edges count as overlap: centres 1 apart with half-heights of 0.75 and 0.25 still
// overlap.
bool Overlap(const Bounds& a, const Bounds& b) {
    return std::abs(a.center.x - b.center.x) <= a.extents.x + b.extents.x &&
           std::abs(a.center.y - b.center.y) <= a.extents.y + b.extents.y;
}

}  // namespace

// Starts disabled because FixedUpdate has work only between DisableCollision and the shutting of
// the ledge. The event subscription works apart from that state.
void Platform::OnCreated() {
    OnIgnoreSet.Subscribe(this, &Platform::SetPlatformIgnore);
    SetEnabled(false);
}

Bounds Platform::PlatformBounds() const { return platformCollider->GetBounds(); }

void Platform::SetPlatformIgnore(Collider* ignored, bool enable) {
    if (ignored && platformCollider) Physics::IgnoreCollision(*platformCollider, *ignored, enable);
}

void Platform::DisableCollision(Collider& otherCollider) {
    targetCrossedCollider = false;
    target = &otherCollider;
    SetPlatformIgnore(&otherCollider, true);
    SetEnabled(true);
}

void Platform::FixedUpdate() {
    if (!IsEnabled()) return;
    // The collider may be destroyed while it drops; no pair is then left to restore.
    if (!target) return SetEnabled(false);
    if (!targetCrossedCollider) {
        // At the start the collider may rest just above the ledge without overlapping it, and
        // testing for clearance then would shut the ledge at once. With the top at 5, a lower edge
        // at 5.02 keeps waiting and one at 4.98 counts as crossed.
        targetCrossedCollider = target->GetBounds().Min().y < PlatformBounds().Max().y;
        return;
    }
    // Standing inside the ledge keeps it open: it shuts only behind a collider that is clear of it.
    if (Overlap(target->GetBounds(), PlatformBounds())) return;
    SetPlatformIgnore(target.Get(), false);
    SetEnabled(false);
}

void FixablePlatform::OnCollisionEnter(const Collision& collision) {
    const Ref<Rigidbody> body = collision.collider.AttachedBody();
    if (!body) return;
    const Ref<Transform> rider = body->transform;
    // A rider with several colliders enters more than once. A second entry would record this
    // platform as the parent to go back to.
    if (std::ranges::any_of(children, [&](const auto& entry) { return entry.first == rider; })) return;
    children.emplace_back(rider, rider->Parent());
    PlayerReference::SetConnectedBody(transform, &collision.collider);
    rider->SetParent(transform);
}

void FixablePlatform::OnCollisionExit(const Collision& collision) {
    const Ref<Rigidbody> body = collision.collider.AttachedBody();
    if (!body) return;
    const auto found =
        std::ranges::find_if(children, [&](const auto& entry) { return entry.first == body->transform; });
    if (found == children.end()) return;
    // A platform that is going away (its room unloading under a rider) keeps the rider for OnDestroyed to set down:
    // dropped here, the hero would go down with it.
    if (!sceneObject->IsActiveInHierarchy()) return;
    // Copied out, since the erase below invalidates what `found` points to.
    const auto [rider, parent] = *found;
    children.erase(found);
    // A rider that is switched off is forgotten without being moved back.
    if (rider && rider->sceneObject->IsActiveInHierarchy()) {
        PlayerReference::SetConnectedBody(nullptr, &collision.collider);
        rider->SetParent(parent.Get());
    }
}

void FixablePlatform::OnDestroyed() { ReleaseRiders(); }

// Riders other than the hero stay children of the platform and share its fate. Once the list is
// empty, a late OnCollisionExit finds nothing to undo.
void FixablePlatform::ReleaseRiders() {
    // The hero must not go down with the platform.
    for (const auto& [rider, parent] : children) {
        if (rider && rider->Name() == "Player") rider->SetParent(parent.Get());
    }
    children.clear();
}

float RopeRing::RopeLength() const {
    return activationCollider->radius + GameSettings::SceneObjects().SwingRadiusOffset();
}

float RopeRing::SwingAngle() { return GameSettings::SceneObjects().SwingAngle(); }

Vector2 RopeRing::Center() const { return transform->Position(); }

void RopeRing::OnCreated() {
    // Taken before the glow is first set, because SetGlowEnabled(false) puts this material back.
    defaultMaterial = spriteRenderer->SharedMaterial();
    SetGlowEnabled(false);
}

// Lets listeners drop their reference before the ring is gone. It is raised even if nobody was in
// reach, so they must accept a ring they do not hold.
void RopeRing::OnDestroyed() { OnPlayerOutsideRange.Invoke(*this); }

void RopeRing::SetGlowEnabled(bool enable) {
    spriteRenderer->SetMaterial(enable ? pulseEffectMaterial : defaultMaterial);
}

void RopeRing::Attach() {
    spriteRenderer->sprite = openRingSprite;
    SetGlowEnabled(false);
}

void RopeRing::Detach() { spriteRenderer->sprite = closedRingSprite; }

void RopeRing::OnTriggerEnter(Collider&) { OnPlayerInsideRange.Invoke(*this); }

void RopeRing::OnTriggerExit(Collider&) { OnPlayerOutsideRange.Invoke(*this); }

void MovingBox::OnCreated() {
    const SceneObjectsSettings& settings = GameSettings::SceneObjects();
    switch (movingBoxType) {
        case MovingBoxType::SmallBox: originalMass = settings.SmallBoxMass(); break;
        case MovingBoxType::BigBox: originalMass = settings.BigBoxMass(); break;
        default: throw NotImplementedError("No box is of that size");
    }
    body->mass = originalMass;
    groundCheck = {.direction = {0, -1},
                   .surfaceDirection = {1, 0},
                   .surfaceSize = GetSurfaceSize(),
                   .distance = groundDistance,
                   .count = raycastCount};
    // Both flags start equal, so the first physics step reports no fall or landing that did not
    // happen. A box created in the air keeps its original mass, as DisableInteraction skips it.
    isGrounded = wasGrounded = groundCheck.CheckGround(GetGroundCheckOrigin(), groundLayer);
    if (hitBox) hitBox->sceneObject->SetActive(false);
    DisableInteraction();
}

// `offset.x` widens the surface instead of shifting it. Bounds 1 wide, an edge radius of 0.05 and
// an offset of 0.1 give 1.2.
float MovingBox::GetSurfaceSize() const {
    return boxCollider->GetBounds().Size().x + 2 * boxCollider->edgeRadius + offset.x;
}

// The left end of the checked surface, from which the rays spread to the right: a box at x 10 with
// a surface of 1.2 starts at 9.4.
Vector2 MovingBox::GetGroundCheckOrigin() const {
    const Vector3 at = transform->Position();
    return {at.x - GetSurfaceSize() / 2, at.y + 2 * boxCollider->edgeRadius + offset.y};
}

// Acts only on a change of state, so a fall starts and ends once however many steps it lasts.
void MovingBox::FixedUpdate() {
    isGrounded = groundCheck.CheckGround(GetGroundCheckOrigin(), groundLayer);
    if (wasGrounded && !isGrounded) StartFalling();
    if (!wasGrounded && isGrounded) StopFalling();
    wasGrounded = isGrounded;
}

// Freezing x and clearing the velocity take away the push of the dash, so the box drops straight
// down. The hit box is on only during the fall.
void MovingBox::StartFalling() {
    body->freezeX = true;
    body->velocity = {};
    body->mass = boxStopMass;
    if (hitBox) hitBox->sceneObject->SetActive(true);
}

// The mass stays at `boxStopMass`, so a landed box resists shoving until EnableInteraction
// restores it.
void MovingBox::StopFalling() {
    body->freezeX = false;
    hitGroundSound.PlaySound(transform);
    if (hitBox) hitBox->sceneObject->SetActive(false);
}

void MovingBox::DisableInteraction() {
    // Clearing the velocity in mid-air would halt a fall.
    if (!isGrounded) return;
    body->mass = boxStopMass;
    body->velocity = {};
}

void MovingBox::EnableInteraction() {
    if (isGrounded) body->mass = originalMass;
}

float CocoonShake::ShakeForce() { return GameSettings::SceneObjects().CocoonShakeForce(); }

void CocoonShake::OnEnabled() {
    if (shakeEvent) shakeEvent->Subscribe(this, &CocoonShake::Shake);
}

void CocoonShake::OnDisabled() {
    if (shakeEvent) shakeEvent->Unsubscribe(this, &CocoonShake::Shake);
}

// The random point lies within the unit circle, so both direction and strength vary, up to
// ShakeForce.
void CocoonShake::Shake() { rigidbody->AddForce(Random::InsideUnitCircle() * ShakeForce(), ForceMode::Impulse); }

}  // namespace Morvaine::SceneObjects
