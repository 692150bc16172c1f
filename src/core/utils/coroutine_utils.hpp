#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine::CoroutineUtils {

/// Runs `action` after so many real seconds, unless the component's object is deactivated first.
RoutineHandle DoAfterSeconds(Component& behaviour, std::function<void()> action, float seconds);

}  // namespace Morvaine::CoroutineUtils
