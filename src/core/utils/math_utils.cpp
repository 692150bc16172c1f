/*
 * Turns angles into directions and back, places points on circles, maps values between ranges and
 * solves the launch velocity of a throw. The functions keep no state; the throws also read the
 * gravity of the physics engine. The namespaces normalize angles differently, so the qualified
 * name matters.
 */
#include "core/utils/math_utils.hpp"

#include "engine/physics/physics.hpp"

namespace Morvaine::MathUtils {

namespace {

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

// The added turn lifts small negative angles: -90 becomes 270.
float NormalizeAngle(float degrees) { return std::fmod(degrees + 360, 360.0f); }

float AngleDiference(float currentAngle, float targetAngle) {
    // From 350 to 10 the difference is 340, which is over half a turn, so the answer is 20.
    const float turn = std::fmod(std::abs(targetAngle - currentAngle), 360.0f);
    return turn > 180 ? 360 - turn : turn;
}

Vector2 AngleToDirection(float angle, float multiplier) {
    return Vector2{std::cos(angle * DegreesToRadians), std::sin(angle * DegreesToRadians)} * multiplier;
}

float DirectionToAngle(Vector2 direction) { return std::atan2(direction.y, direction.x) * RadiansToDegrees; }

float TargetAngle(Vector2 center, Vector2 target) { return DirectionToAngle(target - center); }

float TargetAngle360(Vector2 center, Vector2 target) { return NormalizeAngle(TargetAngle(center, target)); }

Vector2 GetCirclePosition(Vector2 direction, Vector2 center, float angle, float radius) {
    return Rotated(direction * radius, angle) + center;
}

// A quarter turn leads from (0, -radius) to (radius, 0).
Vector2 GetCirclePosition(float angle, float radius) { return GetCirclePosition({0, -1}, {}, angle, radius); }

float Cosecant(float angle) { return std::abs(1 / std::cos(angle * DegreesToRadians)); }

float Secant(float angle) { return std::abs(1 / std::sin(angle * DegreesToRadians)); }

float Hypotenuse(float sideALength, float sideBLength) { return Vector2{sideALength, sideBLength}.Length(); }

float Rebase(float value, Vector2 rangeInput, Vector2 rangeOutput) {
    return Lerp(rangeOutput.x, rangeOutput.y, InverseLerp(rangeInput.x, rangeInput.y, value));
}

// The two ends must differ, since their distance is the divisor.
float InverseLerpUnclamped(float a, float b, float value) { return (value - a) / (b - a); }

Vector2 ObliqueThrowX(Vector2 targetDistance, float gravity, float xSpeed, Vector2 ySpeedLimit) {
    const float time = std::abs(targetDistance.x) / xSpeed;
    const float pull = Physics::Gravity().y * gravity;
    // Solves y = v * t + pull * t * t / 2 for v. With a distance of (4, 0), xSpeed 2 and a pull of
    // -10, the time is 2 and the velocity (2, 10).
    const Vector2 velocity{targetDistance.x > 0 ? xSpeed : -xSpeed, (targetDistance.y - pull * time * time / 2) / time};
    // Tested before the clamp, which would turn an infinite speed into an ordinary limit. A target
    // straight above has a time of 0 and ends here.
    if (!IsFinite(velocity)) return {};
    return {velocity.x, Clamp(velocity.y, ySpeedLimit.x, ySpeedLimit.y)};
}

Vector2 ObliqueThrowTime(Vector2 targetDistance, float gravity, float duration) {
    const float pull = Physics::Gravity().y * gravity;
    // The same equation with the time given: a distance of (4, 0) in 2 seconds under a pull of -10
    // also needs (2, 10).
    const Vector2 velocity{targetDistance.x / duration, targetDistance.y / duration - pull * duration / 2};
    return IsFinite(velocity) ? velocity : Vector2{};
}

}  // namespace Morvaine::MathUtils

namespace Morvaine::FloatExtensions {

float NormalizeAngle(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    // 270 becomes -90, while 180 itself stays.
    return rest > 180 ? rest - 360 : rest;
}

float NormalizeAngle360(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    // The remainder keeps the sign of the angle, so -400 leaves -40 and ends as 320.
    return rest < 0 ? rest + 360 : rest;
}

float Remap(float value, float minIn, float maxIn, float minOut, float maxOut) {
    return MathUtils::InverseLerpUnclamped(minIn, maxIn, value) * (maxOut - minOut) + minOut;
}

// No difference but zero is below the smallest denormal, so this is exact equality, without
// tolerance.
bool IsEqualTo(float a, float b) { return std::abs(a - b) < std::numeric_limits<float>::denorm_min(); }

}  // namespace Morvaine::FloatExtensions

namespace Morvaine::IntExtensions {

int Remap(int value, int minIn, int maxIn, int minOut, int maxOut) {
    const auto real = [](int number) { return static_cast<float>(number); };
    return RoundToInt(FloatExtensions::Remap(real(value), real(minIn), real(maxIn), real(minOut), real(maxOut)));
}

}  // namespace Morvaine::IntExtensions
