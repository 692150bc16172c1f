#include "world/camera/room_cameras.hpp"

#include "data/player_model/player_reference.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/engine.hpp"
#include "engine/host/screen.hpp"
#include "engine/physics/collider.hpp"

namespace Morvaine::Gameplay {

REGISTER(CameraVolume);
REGISTER(CameraResolution);
REGISTER(RoomView);
REGISTER(ParallaxController);
REGISTER(ParallaxUnit);

RESET_ON_SHUTDOWN(ParallaxController::OnUpdateParallax);

void CameraVolume::OnCreated() { virtualCamera->priority = unfocusedPriority; }

void CameraVolume::OnTriggerEnter(Collider&) { virtualCamera->priority = focusedPriority; }

void CameraVolume::OnTriggerExit(Collider&) { virtualCamera->priority = unfocusedPriority; }

void CameraResolution::RescaleCamera() {
    const Vector2Int screen = Screen::Size();
    if (screen == screenSize || screen.x <= 0 || !mainCamera) return;
    mainCamera->orthographicSize = width * static_cast<float>(screen.y) / static_cast<float>(screen.x) * 0.5f;
    screenSize = screen;
}

void RoomView::OnEnabled() {
    listening.Add(PlayerReference::OnUpdateConfiner, this, [this](Collider* bounds) {
        if (const Ref<CameraConfiner> confiner = GetComponent<CameraConfiner>()) confiner->boundingShape = bounds;
        const Ref<Transform> target =
            PlayerReference::PlayerCameraTarget ? PlayerReference::PlayerCameraTarget : PlayerReference::PlayerPivot;
        if (const Ref<VirtualCamera> view = GetComponent<VirtualCamera>(); view && target) view->follow = target;
    });
}

void RoomView::OnDisabled() { listening.Clear(); }

void ParallaxController::LateUpdate() {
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
    transform->SetPosition({startPos.x + speedCoefficient * (camera.x - reference.x),
                            startPos.y + speedCoefficient * (camera.y - reference.y), startPos.z});
}

}  // namespace Morvaine::Gameplay
