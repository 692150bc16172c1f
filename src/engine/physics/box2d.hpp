#pragma once

// For the physics sources only: the rest of the game never sees Box2D.

#include "engine/base/math.hpp"

#include <box2d/box2d.h>

namespace Morvaine::inline Engine {

inline b2Vec2 ToBox2D(Vector2 v) { return {v.x, v.y}; }

inline Vector2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

inline Vector2 Lowest(Vector2 a, Vector2 b) { return FromBox2D(b2Min(ToBox2D(a), ToBox2D(b))); }
inline Vector2 Highest(Vector2 a, Vector2 b) { return FromBox2D(b2Max(ToBox2D(a), ToBox2D(b))); }
inline bool IsFinite(Vector2 v) { return ToBox2D(v).IsValid(); }

}  // namespace Morvaine::inline Engine
