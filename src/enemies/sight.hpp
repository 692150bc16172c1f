#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine {

/// Whether a target is in range and in clear line of sight, and which one.
class ViewDetection : public Component {
public:
    /// What blocks the view.
    LayerMask obstaclesLayer;

    /// True, with the target, when one is seen; `target` is left alone otherwise.
    virtual bool FindTargetInsideRange(Ref<Transform>& target) = 0;
    /// Whether a corner of the collider's bounds can be seen from here.
    bool CanSeeTarget(const Collider& collider) const;

    FIELDS(ViewDetection, Component, obstaclesLayer)

protected:
    bool CanSeePoint(Vector2 point) const;
};

/// Looks round a circle, within an arc about the way that it faces.
class ViewAngle : public ViewDetection {
public:
    LayerMask targetLayers;
    float radius = 5;
    /// Degrees: the whole width of the arc.
    float angle = 90;

    bool FindTargetInsideRange(Ref<Transform>& target) override;
    /// Whether the point lies inside the arc.
    bool WithinArc(Vector2 point) const;

    FIELDS(ViewAngle, ViewDetection, targetLayers, radius, angle)

private:
    std::vector<Collider*> found;
};

/// Looks among the bodies inside its own trigger; the collision matrix chooses what can enter it.
class ViewCollider : public ViewDetection {
public:
    /// In order of entry; one that entered twice is listed twice.
    std::vector<Ref<Collider>> colsInside;

    bool FindTargetInsideRange(Ref<Transform>& target) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    FIELDS(ViewCollider, ViewDetection)
};

}  // namespace Morvaine
