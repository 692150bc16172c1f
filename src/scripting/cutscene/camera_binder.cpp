/*
 * Binds the gameplay camera brain to the named tracks of a director's sequence, on creation and
 * through the registered BindAll.
 */
#include "scripting/cutscene/camera_binder.hpp"

#include <algorithm>

#include "engine/camera/camera_brain.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "world/gameplay/gameplay_controller.hpp"

namespace Morvaine::Gameplay {

REGISTER(DirectorCameraRigBinder, &DirectorCameraRigBinder::BindAll);

Ref<CameraBrain> DirectorCameraRigBinder::MainCamera() { return GameplayController::MainCamera(); }

void DirectorCameraRigBinder::BindAll() {
    if (!director) director = GetComponent<Director>();
    const Ref<CameraBrain> brain = MainCamera();
    // With any of the three missing, the call returns before it changes a binding.
    if (!brain || !director || !director->sequence) return;
    const auto& tracks = director->sequence->tracks;
    for (const std::string& name : cameraRigTrackNames) {
        const auto found = std::ranges::find_if(tracks, [&](const auto& track) { return track->name == name; });
        // A name without a matching track is skipped, and the names after it are still tried.
        if (found != tracks.end()) director->SetBinding(name, brain.Get());
    }
}

}  // namespace Morvaine::Gameplay
