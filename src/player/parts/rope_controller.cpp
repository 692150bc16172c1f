/*
 * Keeps a list of the rings within reach, filled and emptied by the rings' own range events, and
 * picks from it the one the rope would take. While nothing is held, a fixed step with rings in the
 * list and the rope available chooses afresh, and the chosen ring glows. Once attached is set the
 * choice is frozen and the steps only redraw the rope's end, until Detach lifts the freeze.
 */
#include "player/parts/rope_controller.hpp"

#include <algorithm>

#include "data/settings/scene_objects_settings.hpp"
#include "world/scene_objects/platforms.hpp"

namespace Morvaine {

using SceneObjects::RopeRing;

void RopeController::Init(Object& owner, Transform& body) {
    playerTransform = &body;
    if (ropeRenderer) {
        handTransform = ropeRenderer->transform;
        ropeRenderer->SetEnabled(false);
    }
    RopeRing::OnPlayerInsideRange.Subscribe(&owner, [this](RopeRing& ring) { AddNewRing(ring); });
    RopeRing::OnPlayerOutsideRange.Subscribe(&owner, [this](RopeRing& ring) { RemoveCurrentRing(ring); });
}

void RopeController::Destroy(Object& owner) {
    RopeRing::OnPlayerInsideRange.UnsubscribeAll(&owner);
    RopeRing::OnPlayerOutsideRange.UnsubscribeAll(&owner);
}

void RopeController::FixedUpdate(bool ropeAvailable) {
    // Empty references go first, because FindBestRing follows each entry without a check.
    std::erase_if(availableRings, [](const Ref<RopeRing>& ring) { return !ring; });
    if (attached) {
        UpdateRope();
    } else if (!availableRings.empty() && ropeAvailable) {
        FindBestRing();
    }
}

void RopeController::Attach() {
    if (!currentRing) return;
    if (ropeRenderer) ropeRenderer->SetEnabled(true);
    attached = true;
    currentRing->Attach();
    UpdateRope();
}

void RopeController::Detach() {
    if (ropeRenderer) ropeRenderer->SetEnabled(false);
    // Must be cleared before the SetCurrent below, which refuses any change while attached is
    // true.
    attached = false;
    if (currentRing) currentRing->Detach();
    // A ring that was left behind while hanging is no longer in reach.
    if (std::ranges::find(availableRings, currentRing) == availableRings.end()) SetCurrent(nullptr);
}

void RopeController::UpdateRope() {
    if (!ropeRenderer || !handTransform || !currentRing) return;
    // The ring's centre is in world space but the point is set in the renderer's local space, so
    // it has to be worked out again as the hand moves.
    const Vector3 local = handTransform->InverseTransformPoint({currentRing->Center(), 0});
    ropeRenderer->SetPosition(1, Vector2(local));
}

void RopeController::AddNewRing(RopeRing& ring) { availableRings.emplace_back(&ring); }

void RopeController::RemoveCurrentRing(RopeRing& ring) {
    std::erase_if(availableRings, [&](const Ref<RopeRing>& known) { return known.Get() == &ring; });
    if (!attached) SetCurrent(nullptr);
}

void RopeController::SetCurrent(RopeRing* ring) {
    if (attached || ring == currentRing.Get()) return;
    if (currentRing) currentRing->SetGlowEnabled(false);
    currentRing = ring;
    if (ring) ring->SetGlowEnabled(true);
}

void RopeController::FindBestRing() {
    const float least = GameSettings::SceneObjects().SwingMinDistance();
    RopeRing* best = nullptr;
    float bestDistance = 0;
    const Vector3 body = playerTransform->Position();
    for (const auto& ring : availableRings) {
        const Vector3 at = ring->transform->Position();
        if (at.y < body.y || playerTransform->InverseTransformPoint(at).x <= 0) continue;
        const float distance = (at - body).Length();
        // With a least distance of 2 and rings at 1.5, 4 and 3, the first is skipped, 4 is taken,
        // then 3 replaces it; on a tie the earlier entry stays.
        if (distance < least) continue;
        if (!best || distance < bestDistance) {
            best = ring;
            bestDistance = distance;
        }
    }
    // When no ring fits, this passes null and the old ring's glow goes out.
    SetCurrent(best);
}

}  // namespace Morvaine
