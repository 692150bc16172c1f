#pragma once

#include "engine/base/math.hpp"

// Save files hold these by number: add new values at the end.

namespace Morvaine {

enum class GameArea { Cave, Forest, City, Temple, Cathedral, FloatLands, Morvenne, Terrakan };

/// Decides immunities, status icons and the colour of a damage popup.
enum class DamageType { Default, Poison, Bleed, Burning, Electric, Dark };

/// The kind of an effect popup.
enum class EffectType { Default, HealingHeal, HealingMana, StaminaBoost, MagicBoost, PhysicBoost };

enum class Axis { X, Y, Both };
enum class Direction { Up, Down, Left, Right };
enum class AxisDirection { Left, Right, Up, Down, Forward, Back };

/// Flags, each admitting the part of a direction that points its way.
enum class DirectionFilter { Up = 2, Right = 4, Down = 8, Left = 16 };

constexpr DirectionFilter operator|(DirectionFilter a, DirectionFilter b) {
    return static_cast<DirectionFilter>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Morvaine
