#pragma once

#include "core/shake/shake_data.hpp"
#include "engine/camera/noise.hpp"
#include "engine/camera/virtual_camera.hpp"

namespace Morvaine {

/// Plays the shaker's broadcast on a virtual camera, unless the screen-shake option is off.
class ShakeListener : public Component {
public:
    /// Without one, the camera on its own object.
    Ref<VirtualCamera> cameraRig;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(ShakeListener, Component, cameraRig)

private:
    void OnUpdateShake(const ShakeResult& shake);

    Ref<CameraNoise> basic;
    NoiseProfile profile;
};

}  // namespace Morvaine
