/*
 * Keeps one of two cameras live and slides the target they follow when the look-down input
 * changes. Init frees the cameras from their parent and subscribes to the input and to confiner
 * changes, and Destroy ends both. An input event only sets a goal; FixedUpdate then moves the
 * target there over several steps.
 */
#include "player/parts/camera_controller.hpp"

#include <algorithm>

#include "data/player_model/player_reference.hpp"
#include "data/settings/player_settings.hpp"
#include "engine/base/time.hpp"
#include "input/input_handlers.hpp"

namespace Morvaine {

CameraController::CameraController() = default;
// Defined here because the header only declares CameraInputs, and a unique_ptr needs the full type
// to delete it.
CameraController::~CameraController() = default;

// Copies the scene references only. The inputs, the live camera and any slide under way stay
// behind, so a copy needs its own Init.
CameraController& CameraController::operator=(const CameraController& other) {
    defaultCamera = other.defaultCamera;
    ropeCamera = other.ropeCamera;
    cameraTarget = other.cameraTarget;
    return *this;
}

void CameraController::Init(Object& owner) {
    cameraInputs = std::make_unique<CameraInputs>(true);
    cameraInputs->OnMoveCamera.Subscribe(&owner, [this](bool down) { OnMoveCamera(down); });
    if (defaultCamera) currentGamera = defaultCamera->sceneObject;
    for (CameraConfiner* camera : {defaultCamera.Get(), ropeCamera.Get()}) {
        if (camera) camera->transform->SetParent(nullptr);
    }
    if (ropeCamera && currentGamera != ropeCamera->sceneObject) ropeCamera->sceneObject->SetActive(false);
    // Read once as the rest position. Goals are measured from it, so repeated presses do not add
    // up.
    if (cameraTarget) cameraStartPosition = cameraTarget->LocalPosition();
    PlayerReference::OnUpdateConfiner.Subscribe(&owner, [this](Collider* bounds) { OnUpdateConfiner(bounds); });
}

void CameraController::Destroy(Object& owner) {
    if (cameraInputs) cameraInputs->Dispose();
    PlayerReference::OnUpdateConfiner.UnsubscribeAll(&owner);
    // The cameras were set free of the hero; they go with it.
    for (CameraConfiner* camera : {defaultCamera.Get(), ropeCamera.Get()}) {
        if (camera) Morvaine::Destroy(camera->sceneObject);
    }
}

void CameraController::FixedUpdate() {
    if (!moving || !cameraTarget) return;
    // A fraction of the remaining way: speed 5 and a step of 0.02 give 0.1, so a distance of 1
    // shrinks to 0.9, then 0.81. The clamp to 1 prevents overshooting.
    const float t = std::clamp(GameSettings::Player().visual.downViewCameraSpeed * Time::FixedDelta, 0.f, 1.f);
    const Vector3 now = cameraTarget->LocalPosition();
    cameraTarget->SetLocalPosition(now + (nextPosition - now) * t);
    // Steps by a fraction would only creep closer, so the last hundredth is jumped and the slide
    // ends.
    if ((nextPosition - cameraTarget->LocalPosition()).Length() < 0.01f) {
        cameraTarget->SetLocalPosition(nextPosition);
        moving = false;
    }
}

void CameraController::SwitchCamera(SceneObject* newCamera) {
    if (!newCamera) return;
    if (currentGamera) currentGamera->SetActive(false);
    currentGamera = newCamera;
    newCamera->SetActive(true);
}

void CameraController::SwitchRopeCamera() {
    if (ropeCamera) SwitchCamera(ropeCamera->sceneObject);
}

void CameraController::SwitchDefaultCamera() {
    if (defaultCamera) SwitchCamera(defaultCamera->sceneObject);
}

void CameraController::OnMoveCamera(bool moveDown) {
    nextPosition = cameraStartPosition;
    moving = true;
    // Added as it stands, so the sign of the setting decides which way the target goes.
    if (moveDown) nextPosition.y += GameSettings::Player().visual.downViewDistance;
}

void CameraController::OnUpdateConfiner(Collider* bounds) {
    for (CameraConfiner* camera : {defaultCamera.Get(), ropeCamera.Get()}) {
        if (camera) camera->boundingShape = bounds;
    }
}

}  // namespace Morvaine
