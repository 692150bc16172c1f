/*
 * Probes the ground under the hero with rays and boxes, and turns requested speeds into velocities
 * on its rigidbody. Facing is read from the transform's right vector, so a flip also changes the
 * sign of the slopes that CheckSlope reports. FixedUpdate keeps three things going between calls:
 * the push away from a body that hurt the hero, the ledges it is dropping through, and the speed
 * of the support that carries it. SetVelocity uses that support speed as last measured, so it
 * relies on FixedUpdate running each physics step.
 */
#include "player/parts/player_physics.hpp"

#include <algorithm>
#include <cmath>

#include "core/utils/morvaine_extensions.hpp"
#include "data/battle/hit_box.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/player_settings.hpp"
#include "engine/base/time.hpp"
#include "engine/physics/physics.hpp"
#include "player/player_controller.hpp"
#include "world/scene_objects/platforms.hpp"

namespace Morvaine {

const PlayerPhysicsSettings& PlayerPhysics::Settings() { return GameSettings::Player().physics; }

void PlayerPhysics::Init(PlayerController& owner) {
    controller = &owner;
    // The lambda holds this object's address, and the owner is the key it is filed under. Destroy
    // removes it by the same key, which must happen before this object goes away.
    PlayerReference::OnAttachConnectedBody.Subscribe(
        &owner, [this](Morvaine::Transform* body, Collider* collider) { AttachConnectedBody(body, collider); });
}

void PlayerPhysics::Destroy() {
    if (controller) PlayerReference::OnAttachConnectedBody.UnsubscribeAll(controller);
}

void PlayerPhysics::AttachConnectedBody(Morvaine::Transform* body, Collider* collider) {
    // The event may name another collider, so only news about the hero's own one is taken.
    if (collider != playerCollider.Get()) return;
    attachedBody = body;
    // Starting from the support's present position keeps the first FixedUpdate from reading an old
    // position as a sudden burst of speed.
    if (body) lastAttachedBodyPosition = body->Position();
}

void PlayerPhysics::JumpOff() {
    const auto colliders = GetGroundColliders();
    if (colliders.empty() || !std::ranges::all_of(colliders, [](const Collider* c) { return c->oneWay; })) return;
    for (Collider* ledge : colliders) {
        // The pair stays ignored until FixedUpdate finds the hero clear of the ledge, which is why
        // each ledge is remembered in droppedThrough.
        Physics::IgnoreCollision(*ledge, *playerCollider);
        droppedThrough.push_back(ledge);
    }
}

void PlayerPhysics::FixedUpdate() {
    // This stands ahead of the early return below, so the carry goes on when nothing supports the
    // hero.
    UpdateCarry();
    // A ledge holds again once the hero's head is below it, or it has risen above it. Standing on it, the feet rest
    // a hair above its top: that is not yet risen.
    constexpr float Resting = 0.05f;
    std::erase_if(droppedThrough, [this](const Ref<Collider>& ledge) {
        if (!ledge) return true;
        const Bounds hero = ColliderBounds(), shelf = ledge->GetBounds();
        // With a ledge from 1.8 to 2.0, feet at 2.03 keep it ignored, because 2.03 is within 2.0 +
        // 0.05. Feet at 2.06 or a head at 1.79 make it solid again.
        if (hero.Max().y >= shelf.Min().y && hero.Min().y <= shelf.Max().y + Resting) return false;
        Physics::IgnoreCollision(*ledge, *playerCollider, false);
        return true;
    });
    // Cleared first, so that after the hero leaves a support SetVelocity no longer corrects for
    // its speed.
    attachedBodyVelocity = {0, 0};
    if (!attachedBody) return;
    const Vector3 now = attachedBody->Position();
    // A support that moved 0.04 in a step of 0.02 seconds gives a speed of 2.
    attachedBodyVelocity = Vector2(now - lastAttachedBodyPosition) / Time::FixedDelta;
    lastAttachedBodyPosition = now;
}

float PlayerPhysics::Direction() const { return Transform().Right().x > 0 ? 1.f : -1.f; }

Bounds PlayerPhysics::ColliderBounds() const { return playerCollider->GetBounds(); }

std::array<Vector2, 5> PlayerPhysics::GeneratePoints() const {
    const Bounds bounds = ColliderBounds();
    const Vector2 offset = Settings().raycastOffset;
    const float x = Transform().Position().x, y = Transform().Position().y + offset.y;
    return {{{bounds.Min().x - offset.x, y},
             {bounds.Min().x + offset.x, y},
             {x + offset.x, y},
             {bounds.Max().x - offset.x, y},
             {bounds.Max().x + offset.x, y}}};
}

bool PlayerPhysics::RayCastGroundCheck(float length) const {
    return std::ranges::any_of(GeneratePoints(), [&](Vector2 origin) {
        return static_cast<bool>(Physics::Raycast(origin, {0, -1}, length, groundLayer));
    });
}

bool PlayerPhysics::CheckGround() const {
    airCheck = false;
    // Carried by something: that something is the ground.
    if (Transform().Parent()) return true;
    return RayCastGroundCheck(Settings().raycastGroundLength);
}

bool PlayerPhysics::IsGround(const Collider& collider) const {
    // Overlap alone is not enough for a platform: while the hero passes through one, the box under
    // its feet can meet it without the colliders touching.
    if (platformLayer.Contains(collider.sceneObject->GetLayer())) return collider.IsTouching(*playerCollider);
    return true;
}

bool PlayerPhysics::CheckAirToGround() const {
    airCheck = true;
    const Bounds bounds = ColliderBounds();
    const float length = Settings().raycastAirGroundLength;
    // The buffer keeps its storage between calls on a thread, so its contents must not be relied
    // on after the next call.
    static thread_local std::vector<Collider*> found;
    // The box hangs from the feet downwards and is 0.01 narrower on each side, so a wall flush
    // with the hero's side is not taken for ground.
    Physics::OverlapBox({bounds.center.x, bounds.Min().y - length / 2}, {bounds.Size().x - 0.02f, length}, groundLayer,
                        found);
    return std::ranges::any_of(
        found, [&](Collider* collider) { return collider != playerCollider.Get() && IsGround(*collider); });
}

bool PlayerPhysics::CheckSlope(float& angle) const {
    angle = 0;
    const float width = ColliderBounds().Size().x;
    const Vector2 p = Transform().Position();
    const float y0 = p.y + Settings().raycastOffset.y, length = Settings().raycastSlopLength;
    const RaycastHit a = Physics::Raycast({p.x + width / 2, y0}, {0, -1}, length, groundLayer);
    const RaycastHit b = Physics::Raycast({p.x - width / 2, y0}, {0, -1}, length, groundLayer);
    // A ray that met nothing is no candidate, wherever the room stands.
    const RaycastHit* chosen = nullptr;
    if (a && b) {
        // The higher hit wins, since that is the side the hero's box rests on. At equal heights
        // the right one is taken.
        chosen = b.point.y > a.point.y ? &b : &a;
    } else if (a || b) {
        chosen = a ? &a : &b;
    }
    if (!chosen) return false;
    const Vector2 right = Transform().Right();
    // Facing right on flat ground, the normal and the right vector are 90 degrees apart, giving 0.
    // On a 30 degree rise ahead they are 120 apart, giving 30, and on a descent 60, giving -30. A
    // zero vector has no angle and yields -90, which a maxSlopeAngle under 90 rejects.
    const float found =
        chosen->normal.SquaredLength() == 0 || right.SquaredLength() == 0 ? -90.f : Angle(chosen->normal, right) - 90.f;
    if (std::abs(found) >= MinSlopeAngle && std::abs(found) <= static_cast<float>(Settings().maxSlopeAngle)) {
        angle = found;
        return true;
    }
    return false;
}

std::vector<Collider*> PlayerPhysics::GetGroundColliders() const {
    std::vector<Collider*> colliders;
    for (const Vector2 origin : GeneratePoints()) {
        const RaycastHit hit = Physics::Raycast(origin, {0, -1}, 0.5f, groundLayer);
        // Several rays often meet the same collider, and it is listed once. One turned down for
        // steepness is not listed, so a later ray can still add it.
        if (!hit || std::ranges::find(colliders, hit.collider.Get()) != colliders.end()) continue;
        if (std::abs(SignedAngle({0, 1}, hit.normal)) <= static_cast<float>(Settings().maxSlopeAngle)) {
            colliders.push_back(hit.collider);
        }
    }
    return colliders;
}

void PlayerPhysics::SetVelocity(float x, float y) {
    if (attachedBody && attachedBodyVelocity.x != 0) {
        // Walking against a moving support adds its speed.
        if (Sign(x) != Sign(attachedBodyVelocity.x)) x -= attachedBodyVelocity.x;
    }
    Body().velocity = {x, y};
}

void PlayerPhysics::SetGroundVelocity(float direction, float speed) {
    float angle = 0;
    if (CheckSlope(angle)) {
        const float radians = angle * Pi / 180;
        SetVelocity(std::cos(radians) * speed * direction, std::sin(radians) * speed);
    } else {
        SetVelocity(speed * direction, Velocity().y);
    }
}

// Three outcomes: along the slope when following it, a full stop against a rise when not
// following, and otherwise a level dash with no vertical speed, which also covers a descent.
void PlayerPhysics::SetGroundDashVelocity(float direction, float speed, bool followSlope) {
    float angle = 0;
    const bool slope = CheckSlope(angle);
    if (slope && followSlope) {
        const float radians = angle * Pi / 180;
        SetVelocity(std::cos(radians) * speed * direction, std::sin(radians) * speed);
    } else if (slope && angle > 0) {
        SetVelocity(0, 0);
    } else {
        SetVelocity(direction * speed, 0);
    }
}

// Written straight to the body, so a support's speed plays no part in an air dash.
void PlayerPhysics::SetAirDashVelocity(float direction, float speed) { Body().velocity = {speed * direction, 0}; }

void PlayerPhysics::SetGravityScale(float scale) { Body().gravityScale = scale; }

void PlayerPhysics::FullFriction() { Body().sharedMaterial = fullFrictionMaterial; }

void PlayerPhysics::NoFriction() { Body().sharedMaterial = zeroFrictionMaterial; }

void PlayerPhysics::SetActiveTopCollider(bool active) {
    for (const auto& collider : topColliders) {
        if (collider) collider->SetEnabled(active);
    }
}

void PlayerPhysics::UpdateFlip(float direction) {
    if (direction == 0 || Sign(direction) == Direction()) return;
    // Half a turn about the vertical axis reverses the right vector, and with it the answer of
    // Direction().
    Transform().Rotate(0, 180, 0);
}

void PlayerPhysics::HoldInvincible(ModifiersList::Holder holder, bool hold) {
    invincibleHolders.HandleModifier(holder, hold);
    // The layer follows from whether any holder is left, so it is worked out again on taking and
    // on letting go.
    triggerRigidbody2d->sceneObject->SetLayer(invincibleHolders.Active() ? playerInvincible : playerDefault);
}

bool PlayerPhysics::IsPlayerInvincible() const {
    return triggerRigidbody2d->sceneObject->GetLayer() == playerInvincible;
}

void PlayerPhysics::Knockback(float direction) {
    MorvaineExtensions::Knockback(*playerCollider, Settings().slightInjuryDisplacement, groundLayer, direction);
}

void PlayerPhysics::CarryClearOf(const HitBox& touching, float direction) {
    carriedFrom = &touching;
    carryDirection = direction;
    carrySteps = CarrySteps;
    // The first step is taken at once, leaving nine of the ten to FixedUpdate.
    UpdateCarry();
}

void PlayerPhysics::UpdateCarry() {
    if (carrySteps <= 0) return;
    --carrySteps;
    const Ref<Collider> body = carriedFrom ? carriedFrom->GetComponent<Collider>() : nullptr;
    const Ref<Collider> hurt = triggerRigidbody2d ? triggerRigidbody2d->GetComponent<Collider>() : nullptr;
    if (!body || !hurt || !body->IsActiveAndEnabled()) return StopCarry();
    const Bounds them = body->GetBounds(), self = hurt->GetBounds();
    const bool level = self.Min().y < them.Max().y && them.Min().y < self.Max().y;
    const float overlap = carryDirection > 0 ? self.Max().x - them.Min().x : them.Max().x - self.Min().x;
    // Already clear, but the carry is not stopped: the remaining steps still count down and push
    // again if the body closes in.
    if (!level || overlap <= -ClearOfTouch) return;
    // An overlap of 0.1 asks for 0.15, capped at 0.12 for this step.
    const float want = std::min(overlap + ClearOfTouch, CarryStep);
    const float from = Transform().Position().x;
    MorvaineExtensions::Knockback(*playerCollider, want, groundLayer, carryDirection);
    const float moved = std::abs(Transform().Position().x - from);
    // If a wall lets the hero move just 0.02 of that, the body is asked for the remaining 0.1 +
    // 0.05 - 0.02 = 0.13. The 0.001 absorbs float rounding.
    if (moved < want - 0.001f) carriedFrom->StepAway(-carryDirection, overlap + ClearOfTouch - moved);
}

void PlayerPhysics::EnableBoxInFront() {
    // Releasing the previous box first means that at most one is enabled through here at a time.
    DisableLastBox();
    const Bounds hero = ColliderBounds();
    const Vector3 facing = Transform().Right();
    const float length = Settings().raycastBoxLength;
    // The upper and lower rays start slightly inside the box, off the lines of ceiling and floor.
    // A ray that hits something other than a box does not end the search.
    const Vector2 origins[] = {{hero.center.x, hero.Max().y - MovingBoxRaycastThreshold},
                               {hero.center.x, hero.Min().y + MovingBoxRaycastThreshold},
                               {hero.center.x, hero.center.y}};
    for (const Vector2 origin : origins) {
        const RaycastHit hit = Physics::Raycast(origin, {facing.x, facing.y}, length, Physics::DefaultRaycastLayers());
        if (!hit) continue;
        if (const Ref<SceneObjects::MovingBox> box =
                hit.collider->sceneObject->GetComponent<SceneObjects::MovingBox>()) {
            lastBoxEnabled = box;
            box->EnableInteraction();
            return;
        }
    }
}

void PlayerPhysics::DisableLastBox() {
    if (!lastBoxEnabled) return;
    lastBoxEnabled->DisableInteraction();
    // Forgetting the box makes a second call do nothing.
    lastBoxEnabled = nullptr;
}

}  // namespace Morvaine
