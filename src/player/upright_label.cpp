/*
 * Overwrites the transform's rotation with a default quaternion on each late update.
 */
#include "player/upright_label.hpp"

#include "engine/engine.hpp"

namespace Morvaine {

REGISTER(UprightLabel);

void UprightLabel::LateUpdate() { transform->SetRotation(Quaternion{}); }

}  // namespace Morvaine
