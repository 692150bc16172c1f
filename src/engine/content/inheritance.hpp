#pragma once

#include <functional>

#include "engine/content/json.hpp"

namespace Morvaine::inline Engine {

/// Lays `patch` over `base`: objects merge and everything else replaces.
void Overlay(Json& base, Json patch);

/// Works every "extends", "with" and "parameters" into plain JSON. `source` gives the JSON at an address as it is
/// written. Throws ContentError.
Json ExpandInheritance(Json json, const std::function<Json(const std::string& address)>& source);

}  // namespace Morvaine::inline Engine
