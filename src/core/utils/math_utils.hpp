#pragma once

#include "engine/base/math.hpp"

// Angles are degrees.

namespace Morvaine::MathUtils {

/// 0 to 360 for angles from -360 up; lower ones stay negative.
float NormalizeAngle(float degrees);
/// The smaller turn between the two, 0 to 180.
float AngleDiference(float currentAngle, float targetAngle);
Vector2 AngleToDirection(float angle, float multiplier = 1);
/// -180 to 180.
float DirectionToAngle(Vector2 direction);
float TargetAngle(Vector2 center, Vector2 target);
float TargetAngle360(Vector2 center, Vector2 target);

/// `direction` times `radius`, turned counter-clockwise about the centre.
Vector2 GetCirclePosition(Vector2 direction, Vector2 center, float angle, float radius);
/// Begins straight below the origin.
Vector2 GetCirclePosition(float angle, float radius);

/// |1 / cos|, whatever the name says.
float Cosecant(float angle);
/// |1 / sin|, whatever the name says.
float Secant(float angle);
float Hypotenuse(float sideALength, float sideBLength);

/// From one range to the other, clamped.
float Rebase(float value, Vector2 rangeInput, Vector2 rangeOutput);
float InverseLerpUnclamped(float a, float b, float value);

// The velocity that throws a body of gravity scale `gravity` through a point. Zero when the flight would take no time
// or for ever.
Vector2 ObliqueThrowX(Vector2 targetDistance, float gravity, float xSpeed, Vector2 ySpeedLimit = {-Infinity, Infinity});
Vector2 ObliqueThrowTime(Vector2 targetDistance, float gravity, float duration);

}  // namespace Morvaine::MathUtils

namespace Morvaine::FloatExtensions {

/// Up to 180; angles below -180 are not lifted.
float NormalizeAngle(float angle);
float NormalizeAngle360(float angle);
/// Not clamped.
float Remap(float value, float minIn, float maxIn, float minOut, float maxOut);
bool IsEqualTo(float a, float b);
constexpr Vector2 ToVector(float value) { return {value, value}; }

}  // namespace Morvaine::FloatExtensions

namespace Morvaine::IntExtensions {

/// Not clamped; halves go to the even neighbour.
int Remap(int value, int minIn, int maxIn, int minOut, int maxOut);
constexpr Vector2Int ToVector(int value) { return {value, value}; }

}  // namespace Morvaine::IntExtensions
