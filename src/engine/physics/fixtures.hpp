#pragma once

// For the physics sources only.

#include "engine/physics/proxies.hpp"

namespace Morvaine::inline Engine {

/// Gives `body` the fixtures of the collider's local figure.
void CreateFixtures(ColliderProxy& collider, b2Body& body);

/// True when `rider` stands on, or comes down onto, the one-way `surface`.
bool LandsOn(b2Contact& contact, b2Fixture& surface, b2Fixture& rider);

}  // namespace Morvaine::inline Engine
