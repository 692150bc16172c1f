#pragma once

#include "engine/canvas/text.hpp"
#include "engine/render/sprite_renderer.hpp"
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

/// A sign in the world that stays whole on screen while its spot is in view: it slides in from the sides by up to its
/// own half width, keeps below the band at the top of the screen where the HUD and the area titles stand, and fades
/// out once its spot has left the view, so that no cut half of it shows at the screen's edge.
class SignInView : public Component {
public:
    /// Its widest line, measured in the language in use.
    Ref<Text> words;
    std::vector<Ref<SpriteRenderer>> sprites;
    /// Half the width of the narrowest sign, and the height of its top over its spot, in world units.
    float halfWidth = 0.5f, top = 2.4f;
    /// Kept free at the sides, in world units, and at the top, in the interface's units, which scale as the HUD does.
    float margin = 0.3f, clearTop = 250;
    /// How far past the margin its spot goes before the sign is gone: as far as the screen's edge, where it would be
    /// cut.
    float fadeDistance = 0.3f;

    FIELDS(SignInView, Component, words, sprites, halfWidth, top, margin, clearTop, fadeDistance)

    /// Where the sign stands, and how opaque, with its spot at `spot` and the camera seeing `view`; `clearShare` is the
    /// share of the view's height kept free at the top.
    struct Placement {
        Vector2 offset;
        float alpha = 1;
    };
    static Placement Place(Vector2 spot, float halfWidth, float top, Rect view, float margin, float clearShare,
                           float fadeDistance);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Follow(Vector3 camera);
    void SetAlpha(float alpha);

    Vector3 startPos;
    std::vector<float> baseAlphas;
};

}  // namespace Morvaine::Gameplay
