#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {

/// What a camera sees.
struct Shot {
    Vector2 position;
    /// Degrees.
    float roll = 0;
    float orthographicSize = 1;

    static Shot Mix(const Shot& from, const Shot& to, float weight);
};

/// Keeps the view of the virtual camera on its object inside a collider's bounds, or centred on them where they are
/// too small.
class CameraConfiner : public Component {
public:
    /// May be replaced at any time, and the camera then cuts to its new place.
    Ref<Collider> boundingShape;
    /// How far past the top of the bounds the view may rise, in world units: room for what the screen draws over its
    /// top edge, so that what stands at the very top of the bounds is not hidden under it.
    float overTop = 0;

    Vector2 Confine(Vector2 center, Vector2 halfView) const;

    FIELDS(CameraConfiner, Component, boundingShape, overTop)
};

/// A point of view for the CameraBrain. The enabled one of the highest priority leads; of equals, the last enabled.
class VirtualCamera : public Component {
public:
    int priority = 10;
    /// Half the height of the view, in world units.
    float orthographicSize = 2.8125f;
    /// Without one it stays where its object is.
    Ref<Transform> follow;
    Vector2 offset;
    /// Seconds in which it makes up all but a hundredth of its lag, on each axis.
    Vector2 damping;

    /// Null when none is enabled.
    static VirtualCamera* Leader();
    /// Moves it on, once a frame however often it is asked, and returns what it sees. After a frame in which nobody
    /// asked, it starts on its target.
    const Shot& UpdateShot(float aspect);

    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(VirtualCamera, Component, priority, orthographicSize, follow, offset, damping)

private:
    Shot shot;
    ObjectId lastBounds;
    std::optional<int64_t> lastFrame;
};

}  // namespace Morvaine::inline Engine
