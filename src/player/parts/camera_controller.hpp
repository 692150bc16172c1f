#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "engine/physics/collider.hpp"

namespace Morvaine {

class CameraInputs;

/// The hero's two cameras, the ordinary one and the wider one of the rope, and the look down.
class CameraController {
public:
    Ref<CameraConfiner> defaultCamera, ropeCamera;
    /// What the cameras follow: a child of the hero.
    Ref<Transform> cameraTarget;

    FIELDS(CameraController, void, defaultCamera, ropeCamera, cameraTarget)

    /// Sets both cameras free of the hero, so that they neither turn nor move with it.
    CameraController();
    ~CameraController();
    CameraController(const CameraController& other) : CameraController() { *this = other; }
    CameraController& operator=(const CameraController& other);
    void Init(Object& owner);
    void Destroy(Object& owner);
    /// The slide of the target.
    void FixedUpdate();

    void SwitchRopeCamera();
    void SwitchDefaultCamera();
    /// The look-down button: true held, false let go.
    void OnMoveCamera(bool moveDown);
    void OnUpdateConfiner(Collider* bounds);

private:
    void SwitchCamera(SceneObject* newCamera);

    std::unique_ptr<CameraInputs> cameraInputs;
    Ref<SceneObject> currentGamera;
    Vector3 nextPosition, cameraStartPosition;
    bool moving = false;
};

}  // namespace Morvaine
