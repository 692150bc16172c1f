#pragma once

#include <vector>

#include "engine/render/line_renderer.hpp"

namespace Morvaine::SceneObjects {
class RopeRing;
}

namespace Morvaine {

/// Chooses the ring that the rope would take, and draws the rope while the hero hangs from it.
class RopeController {
public:
    /// Point 1 is the ring's end.
    Ref<LineRenderer> ropeRenderer;

    FIELDS(RopeController, void, ropeRenderer)

    void Init(Object& owner, Transform& body);
    void Destroy(Object& owner);
    /// After the state's checks.
    void FixedUpdate(bool ropeAvailable);

    SceneObjects::RopeRing* CurrentRing() const { return currentRing; }
    bool HasRing() const { return static_cast<bool>(currentRing); }
    /// The choice holds from now until the swing begins.
    void LockRing() { attached = true; }
    void Attach();
    void Detach();
    void UpdateRope();

private:
    void AddNewRing(SceneObjects::RopeRing& ring);
    void RemoveCurrentRing(SceneObjects::RopeRing& ring);
    void SetCurrent(SceneObjects::RopeRing* ring);
    void FindBestRing();

    Ref<SceneObjects::RopeRing> currentRing;
    std::vector<Ref<SceneObjects::RopeRing>> availableRings;
    Ref<Transform> playerTransform, handTransform;
    bool attached = false;
};

}  // namespace Morvaine
