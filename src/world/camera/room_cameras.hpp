#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {
class CameraBrain;
class VirtualCamera;
}  // namespace Morvaine::inline Engine

namespace Morvaine::Gameplay {

/// Gives its camera the lead while something is inside its trigger. The first to leave takes it back, whoever is
/// still inside.
class CameraVolume : public Component {
public:
    Ref<VirtualCamera> virtualCamera;
    int focusedPriority = 50;
    int unfocusedPriority = -1;

    FIELDS(CameraVolume, Component, virtualCamera, focusedPriority, unfocusedPriority)

    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Shows the same width of the world on every shape of screen.
class CameraResolution : public Component {
public:
    Ref<VirtualCamera> mainCamera;
    /// World units.
    float width = 10;
    Vector2Int screenSize;

    FIELDS(CameraResolution, Component, mainCamera, width)

    void RescaleCamera();
    void OnCreated() override { RescaleCamera(); }

private:
    void LateUpdate() override { RescaleCamera(); }
};

/// Points the camera of its object at the hero, and keeps it inside the bounds of each room that loads.
class RoomView : public Component {
public:
    FIELDS(RoomView, Component)

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Subscriptions listening;
};

/// Moves the camera, then the parallax layers after it, once a frame.
class ParallaxController : public Component {
public:
    /// Its own update must be left to this.
    Ref<CameraBrain> brain;

    FIELDS(ParallaxController, Component, brain)

    /// Raised with the camera's position.
    static inline Event<Vector3> OnUpdateParallax;

private:
    void LateUpdate() override;
};

/// A backdrop that moves with the camera by a part of its motion: 0 stands still in the world, 1 stays on screen.
class ParallaxUnit : public Component {
public:
    /// Where the layer lies true when the camera is there; its own resting place without one.
    Ref<Transform> pivot;
    float speedCoefficient = 0;
    Vector3 startPos;

    FIELDS(ParallaxUnit, Component, pivot, speedCoefficient)

    Vector3 DisplacementReference() const;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Follow(Vector3 camera);
};

}  // namespace Morvaine::Gameplay
