#pragma once

#include "engine/camera/virtual_camera.hpp"

namespace Morvaine::inline Engine {

/// Makes the Camera on its object show the leading virtual camera, blending when the lead changes.
class CameraBrain : public Component {
public:
    float blendSeconds = 0.6f;
    /// Leaves ManualUpdate to someone who must move things after the camera.
    bool updatedByHand = false;

    /// Once a frame, in the late pass.
    void ManualUpdate();
    /// The leader at the last update.
    Ref<VirtualCamera> ActiveCamera() const { return active; }

    /// Lets a cutscene show `to`, mixed with `from` at a weight below 1. Null stands for the game's own shot.
    void SetOverride(VirtualCamera* from, VirtualCamera* to, float weight);
    void ClearOverride() { SetOverride(nullptr, nullptr, 0); }

    FIELDS(CameraBrain, Component, blendSeconds, updatedByHand)

private:
    void LateUpdate() override;
    void UpdateOwnShot(float aspect);

    Ref<VirtualCamera> active, outgoing, overrideFrom, overrideTo;
    std::optional<Shot> ownShot;
    Shot blendFrom;
    float blendLeft = 0, overrideWeight = 0;
};

}  // namespace Morvaine::inline Engine
