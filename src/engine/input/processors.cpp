/*
 * Applies the dead zone first, then the scale, and bounds only the x component.
 */
#include "engine/input/processors.hpp"

#include "engine/input/device.hpp"

namespace Morvaine::inline Engine {

Vector2 InputProcessors::Apply(Vector2 value) const {
    value = (deadZone ? ApplyDeadZone(value) : value) * scale;
    return {Clamp(value.x, min, max), value.y};
}

}  // namespace Morvaine::inline Engine
