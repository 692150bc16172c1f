/*
 * Maps between the world and the screen for an orthographic view, and keeps the enabled cameras in
 * the order they were enabled.
 */
#include "engine/render/camera.hpp"

#include "engine/host/screen.hpp"
#include "engine/scene/transform.hpp"

namespace Morvaine::inline Engine {
namespace {

std::vector<Camera*> enabledCameras;

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

REGISTER(Camera);

Ref<Camera> Camera::Main() { return enabledCameras.empty() ? nullptr : enabledCameras.back(); }

float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }

Rect Camera::View() const {
    const Vector2 center = transform->Position(), half{orthographicSize * Aspect(), orthographicSize};
    return Rect::FromCorners(center - half, center + half);
}

Affine Camera::WorldToScreen() const {
    // A size of 5 on a screen 1080 pixels high gives 1080 / 10 = 108 pixels a unit.
    const float zoom = ScreenSize().y / (2 * orthographicSize);
    // From right to left: the camera's position moves to the origin, its turn is undone and the
    // zoom applied, and the result is centred on the screen.
    return Affine::From(ScreenSize() / 2, -transform->EulerAngles().z, {zoom, zoom}) *
           Affine{.origin = -transform->Position().XY()};
}

Vector2 Camera::WorldToViewportPoint(Vector2 point) const { return WorldToScreenPoint(point) / ScreenSize(); }

void Camera::OnEnabled() { enabledCameras.push_back(this); }

// When the last one goes, the camera enabled before it becomes the main one.
void Camera::OnDisabled() { std::erase(enabledCameras, this); }

}  // namespace Morvaine::inline Engine
