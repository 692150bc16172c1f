/*
 * Steers the room's cameras and the things that are placed by them. ParallaxController sets the
 * order within a frame: it updates the camera, then raises OnUpdateParallax, on which ParallaxUnit
 * and SignInView move themselves. Both compute from a resting place taken when they are enabled,
 * not from where they stood last frame, so errors do not add up. CameraVolume, CameraResolution
 * and RoomView act on the virtual cameras instead, through priority, size, target and bounds.
 */
#include "world/camera/room_cameras.hpp"

#include "data/player_model/player_reference.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/engine.hpp"
#include "engine/host/screen.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"

namespace Morvaine::Gameplay {

REGISTER(CameraVolume);
REGISTER(CameraResolution);
REGISTER(RoomView);
REGISTER(ParallaxController);
REGISTER(ParallaxUnit);
REGISTER(SignInView);

RESET_ON_SHUTDOWN(ParallaxController::OnUpdateParallax);

void CameraVolume::OnCreated() { virtualCamera->priority = unfocusedPriority; }

void CameraVolume::OnTriggerEnter(Collider&) { virtualCamera->priority = focusedPriority; }

void CameraVolume::OnTriggerExit(Collider&) { virtualCamera->priority = unfocusedPriority; }

void CameraResolution::RescaleCamera() {
    const Vector2Int screen = Screen::Size();
    // Runs every frame but works only when the size changes, so a new `width` alone shows no
    // effect until then. The size is stored last: without a camera it stays unset and the next
    // frame tries again.
    if (screen == screenSize || screen.x <= 0 || !mainCamera) return;
    // The orthographic size is half the height seen: a width of 10 on 1280x720 gives 10 * 720 /
    // 1280 * 0.5 = 2.8125.
    mainCamera->orthographicSize = width * static_cast<float>(screen.y) / static_cast<float>(screen.x) * 0.5f;
    screenSize = screen;
}

void RoomView::OnEnabled() {
    // The target is looked up anew at each change of bounds, so the view picks up a hero who
    // appeared after it was enabled.
    listening.Add(PlayerReference::OnUpdateConfiner, this, [this](Collider* bounds) {
        if (const Ref<CameraConfiner> confiner = GetComponent<CameraConfiner>()) confiner->boundingShape = bounds;
        const Ref<Transform> target =
            PlayerReference::PlayerCameraTarget ? PlayerReference::PlayerCameraTarget : PlayerReference::PlayerPivot;
        if (const Ref<VirtualCamera> view = GetComponent<VirtualCamera>(); view && target) view->follow = target;
    });
}

void RoomView::OnDisabled() { listening.Clear(); }

void ParallaxController::LateUpdate() {
    // Must come before the event, or the layers would be placed by the last frame's camera and
    // trail it.
    brain->ManualUpdate();
    OnUpdateParallax.Invoke(brain->transform->Position());
}

Vector3 ParallaxUnit::DisplacementReference() const { return pivot ? pivot->Position() : startPos; }

void ParallaxUnit::OnEnabled() {
    startPos = transform->Position();
    ParallaxController::OnUpdateParallax.Subscribe(this, &ParallaxUnit::Follow);
}

void ParallaxUnit::OnDisabled() { ParallaxController::OnUpdateParallax.Unsubscribe(this, &ParallaxUnit::Follow); }

void ParallaxUnit::Follow(Vector3 camera) {
    const Vector3 reference = DisplacementReference();
    // With startPos.x 10, a coefficient of 0.5 and no pivot, a camera at 14 puts the layer at 12;
    // a pivot at 6 makes it 14. Depth is kept.
    transform->SetPosition({startPos.x + speedCoefficient * (camera.x - reference.x),
                            startPos.y + speedCoefficient * (camera.y - reference.y), startPos.z});
}

SignInView::Placement SignInView::Place(Vector2 spot, float halfWidth, float top, Rect view, float margin,
                                        float clearShare, float fadeDistance) {
    Placement placed;
    const float left = view.x + margin, right = view.x + view.width - margin;
    // It slides by no more than its half width, so its spot stays under it and it leaves with the spot.
    if (spot.x + halfWidth > right) {
        // With `right` at 15.7 and a half width of 1, a spot at 15.5 reaches 16.5 and slides by
        // -0.8; at 16 it would need -1.3 but stops at -1.
        placed.offset.x = std::max(right - (spot.x + halfWidth), -halfWidth);
    } else if (spot.x - halfWidth < left) {
        placed.offset.x = std::min(left - (spot.x - halfWidth), halfWidth);
    }
    const float ceiling = view.y + view.height * (1 - clearShare);
    // Lowered at most until its top meets its spot. With the ceiling at 6.75, a spot at 5 and a
    // top of 2.4 give -0.65.
    if (spot.y + top > ceiling) placed.offset.y = std::max(ceiling - (spot.y + top), -top);
    const float outside = std::max({0.0f, spot.x - right, left - spot.x});
    // With a fade distance of 0.3, a spot 0.15 past the margin gives 0.5. A distance of 0 or less
    // hides the sign at once, without dividing by it.
    placed.alpha = fadeDistance > 0 ? std::clamp(1 - outside / fadeDistance, 0.0f, 1.0f) : (outside > 0 ? 0.0f : 1.0f);
    return placed;
}

void SignInView::OnEnabled() {
    startPos = transform->Position();
    baseAlphas.clear();
    // A missing sprite gets an entry too, so that the indices of both lists match in SetAlpha.
    for (const Ref<SpriteRenderer>& sprite : sprites) baseAlphas.push_back(sprite ? sprite->color.a : 1.0f);
    ParallaxController::OnUpdateParallax.Subscribe(this, &SignInView::Follow);
}

void SignInView::OnDisabled() {
    ParallaxController::OnUpdateParallax.Unsubscribe(this, &SignInView::Follow);
    transform->SetPosition(startPos);
    // Gives the sprites their own alphas back, or the next OnEnabled would take faded ones as
    // their base.
    SetAlpha(1);
}

void SignInView::Follow(Vector3) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    float half = halfWidth;
    if (words)
        half = std::max(half, words->PreferredSize(LayoutAxis::Horizontal) * words->transform->LossyScale().x / 2);
    // The HUD's canvas fits a screen of 1280x720 into the window.
    const float height = static_cast<float>(std::max(Screen::Height(), 1));
    // At 1920x1080 the scale is 1.5, so a clearTop of 250 covers 375 pixels, about 0.35 of the
    // height.
    const float scale = std::min(static_cast<float>(std::max(Screen::Width(), 1)) / 1280, height / 720);
    const Placement placed =
        Place({startPos.x, startPos.y}, half, top, camera->View(), margin, clearTop * scale / height, fadeDistance);
    transform->SetPosition({startPos.x + placed.offset.x, startPos.y + placed.offset.y, startPos.z});
    SetAlpha(placed.alpha);
}

void SignInView::SetAlpha(float alpha) {
    // The tint carries the words' outline along with them.
    if (words) words->stateTint.a = alpha;
    for (size_t index = 0; index < sprites.size() && index < baseAlphas.size(); ++index) {
        if (sprites[index]) sprites[index]->color.a = baseAlphas[index] * alpha;
    }
}

}  // namespace Morvaine::Gameplay
