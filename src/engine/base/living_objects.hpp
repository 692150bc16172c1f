#pragma once

#include <functional>

#include "engine/base/object.hpp"

namespace Morvaine::inline Engine {

/// Every living object, in the order of their identities.
void ForEachLivingObject(const std::function<void(Object&)>& visit);

}  // namespace Morvaine::inline Engine
