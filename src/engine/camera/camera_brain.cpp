/*
 * Works out one shot a frame and writes it to the Camera and its transform. UpdateOwnShot follows
 * the leading virtual camera, blending from the previous one, and ManualUpdate then mixes in the
 * override, if there is one.
 */
#include "engine/camera/camera_brain.hpp"

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"

namespace Morvaine::inline Engine {

REGISTER(CameraBrain);

void CameraBrain::LateUpdate() {
    if (!updatedByHand) ManualUpdate();
}

void CameraBrain::SetOverride(VirtualCamera* from, VirtualCamera* to, float weight) {
    overrideFrom = from;
    overrideTo = to;
    overrideWeight = weight;
}

void CameraBrain::UpdateOwnShot(float aspect) {
    VirtualCamera* leader = VirtualCamera::Leader();
    // Without a leader the last shot stays as it was.
    if (!leader) return;
    if (leader != active) {
        // An interrupted blend goes on from where it stands. A destroyed camera went with its room: that is a cut.
        outgoing = blendLeft > 0 ? nullptr : active;
        blendLeft = active ? blendSeconds : 0;
        blendFrom = ownShot.value_or(Shot{});
        active = leader;
    }
    ownShot = leader->UpdateShot(aspect);
    blendLeft -= Time::Delta();
    // Also returns when blendSeconds is 0, before the division below.
    if (blendLeft <= 0) return;
    if (outgoing) blendFrom = outgoing->UpdateShot(aspect);
    const float t = 1 - blendLeft / blendSeconds;
    // Eases in and out: with 0.45 of 0.6 seconds left, t is 0.25 and the weight about 0.16.
    ownShot = Shot::Mix(blendFrom, *ownShot, t * t * (3 - 2 * t));
}

void CameraBrain::ManualUpdate() {
    Camera& camera = *GetComponent<Camera>();
    const float aspect = camera.Aspect();
    UpdateOwnShot(aspect);
    if (!ownShot && !overrideFrom && !overrideTo) return;

    // With no shot of the game's own, a null side of the override takes the other side's shot, so
    // the mix has two valid ends.
    const Shot own = ownShot ? *ownShot : (overrideTo ? overrideTo : overrideFrom)->UpdateShot(aspect);
    const auto shotOf = [&](VirtualCamera* source) { return source ? source->UpdateShot(aspect) : own; };
    const Shot shot = Shot::Mix(shotOf(overrideFrom), shotOf(overrideTo), overrideWeight);
    transform->SetPositionAndRotation({shot.position, transform->Position().z}, Quaternion::Euler(0, 0, shot.roll));
    camera.orthographicSize = shot.orthographicSize;
}

}  // namespace Morvaine::inline Engine
