#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {
class CameraBrain;
class Director;
}  // namespace Morvaine::inline Engine

namespace Morvaine::Gameplay {

/// Gives the camera tracks of a room's cutscene the gameplay scene's camera brain, which no room can name itself.
class DirectorCameraRigBinder : public Component {
public:
    /// The director of the same object when left empty.
    Ref<Director> director;
    std::vector<std::string> cameraRigTrackNames{"Camera"};

    /// The gameplay scene's brain, or null outside it.
    static Ref<CameraBrain> MainCamera();
    /// Binds the first track of each name to the brain; nothing without a brain or a sequence.
    void BindAll();

    void OnCreated() override { BindAll(); }

    FIELDS(DirectorCameraRigBinder, Component, director, cameraRigTrackNames)
};

}  // namespace Morvaine::Gameplay
