#pragma once

#include "engine/base/math.hpp"
#include "engine/content/fields.hpp"

namespace Morvaine::inline Engine {

/// What is done to a value on its way from a control to a listener, in this order.
struct InputProcessors {
    bool deadZone = false;
    Vector2 scale{1, 1};
    /// The bounds of a button's value.
    float min = -Infinity, max = Infinity;

    Vector2 Apply(Vector2 value) const;

    FIELDS(InputProcessors, void, deadZone, scale, min, max)
};

}  // namespace Morvaine::inline Engine
