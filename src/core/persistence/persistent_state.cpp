/*
 * Saves and restores where an object stands, as an offset from its root plus a world rotation.
 */
#include "core/persistence/persistent_state.hpp"

namespace Morvaine {

REGISTER(BoolState, &BoolState::SaveState, &BoolState::LoadState);
REGISTER(StringState, &StringState::SaveState, &StringState::LoadState);
REGISTER(OrientationState, &OrientationState::SaveState, &OrientationState::LoadState);
REGISTER_SAVED(OrientationData, "Morvaine.Persistence.OrientationData, Morvaine.Persistence");

OrientationData OrientationData::Of(Transform& transform) {
    const Vector3 offset = transform.Position() - transform.Root().Position();
    const Quaternion rotation = transform.Rotation();
    return {offset.x, offset.y, offset.z, rotation.x, rotation.y, rotation.z, rotation.w};
}

void OrientationState::SaveState() {
    CurrentState = OrientationData::Of(*transform);
    PersistentState::SaveState();
}

void OrientationState::LoadState() {
    PersistentState::LoadState();
    // The base call must come first, as it fills CurrentState. An object at x 12 under a root at x
    // 10 stores 2; if the root stands at x 30 on loading, the object lands at x 32.
    transform->SetPositionAndRotation(transform->Root().Position() + CurrentState.Position(),
                                      CurrentState.Rotation().Normalized());
}

}  // namespace Morvaine
