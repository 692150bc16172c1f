/*
 * Does the arithmetic behind transforms: scalar helpers, vectors, quaternions and affine maps.
 * Angles come in and go out as degrees and become radians only round the trigonometry. Euler
 * multiplies turns made by AngleAxis, and EulerAngles takes a rotation apart again in the matching
 * order. Several functions test for degenerate input, such as a zero vector or a flat transform,
 * ahead of a division that it would spoil.
 */
#include "engine/base/math.hpp"

#include <algorithm>

namespace Morvaine::inline Engine {
namespace {

constexpr float ShortestDirection = 1e-5f;
constexpr double Degree = 3.14159265358979323846 / 180;

/// The cosine and sine of half an angle, exact at whole half turns so that flips never drift.
Vector2 HalfTurn(float degrees) {
    const double half = std::fmod(degrees / 2.0, 360);
    const Vector2 result{static_cast<float>(std::cos(half * Degree)), static_cast<float>(std::sin(half * Degree))};
    // At a multiple of 90 both values are -1, 0 or 1, so rounding clears the noise: 180 degrees
    // gives a half of 90 and exactly {0, 1}.
    return std::fmod(half, 90) == 0 ? Vector2{std::round(result.x), std::round(result.y)} : result;
}

/// In [0, 360), with the rounding noise round whole degrees removed.
float WrappedDegrees(double radians) {
    double degrees = radians / Degree;
    if (std::abs(degrees - std::round(degrees)) < 1e-4) degrees = std::round(degrees);
    const auto wrapped = static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
    // The test for 0 also turns a minus zero into plain zero.
    return wrapped >= 360 || wrapped == 0 ? 0 : wrapped;
}

Vector3 Cross3(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot4(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    // -30 with a length of 360 gives -30 + 360 = 330. A tiny negative value can round up to length
    // itself, and a zero length gives NaN; both fail the test below and become 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, which wraps to 20; from 10 to 350 is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamp lets NaN through, as both its comparisons fail, and casting NaN to int is undefined,
    // so it is tested first.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

Vector2 Vector2::Normalized() const {
    const float length = Length();
    return length > ShortestDirection ? *this / length : Vector2{};
}

Vector3 Vector3::Normalized() const {
    const float length = Length();
    return length > ShortestDirection ? *this / length : Vector3{};
}

float Angle(Vector2 from, Vector2 to) { return std::abs(SignedAngle(from, to)); }

float SignedAngle(Vector2 from, Vector2 to) {
    if (from == Vector2{} || to == Vector2{}) return 0;
    // Adding 0.0 turns a minus zero into plus zero: from {-1, 0} to {1, 0} the cross product is
    // -0, and the answer would be -180 instead of 180.
    return static_cast<float>(std::atan2(double{Cross(from, to)} + 0.0, double{Dot(from, to)}) / Degree);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const float distance = Distance(current, target);
    return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

Vector2 Rotated(Vector2 v, float degrees) { return Affine::From({}, degrees).Vector(v); }

Quaternion Quaternion::Euler(float x, float y, float z) {
    if (x == 0 && y == 0) return AngleAxis(z, {0, 0, 1});
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector2 half = HalfTurn(degrees);
    const Vector3 part = axis.Normalized() * half.y;
    return Quaternion{part.x, part.y, part.z, half.x}.Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = from.x * to.x + from.y * to.y + from.z * to.z;
    const Vector3 axis = Cross3(from, to);
    // Opposite directions leave both the axis and 1 + cosine near zero, so an axis has to be
    // picked.
    if (cosine < 0 && axis.SquaredLength() < 1e-12f) {
        return AngleAxis(180, std::abs(from.y) < ShortestDirection ? Vector3(0, 1, 0) : Vector3(0, 0, 1));
    }
    // This is a multiple of the half-angle quaternion, found without trigonometry: {1, 0, 0} to
    // {0, 1, 0} gives {0, 0, 1, 1}, a quarter turn about z once normalized.
    return Quaternion{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    if (t == 1) return to;
    const float cosine = Dot4(from, to);
    const float arc = std::acos(std::min(std::abs(cosine), 1.0f));
    const float a = arc < 1e-3f ? 1 - t : std::sin((1 - t) * arc);
    // A quaternion and its negative are the same rotation, and the sign takes the shorter way
    // round. The weights are not divided by sin(arc), since normalizing rescales the sum.
    const float b = (arc < 1e-3f ? t : std::sin(t * arc)) * Sign(cosine);
    return Quaternion{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Length(), std::abs(turn.w)) * RadiansToDegrees;
}

Vector3 Quaternion::EulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double sineX = 2 * (qw * qx - qy * qz);
    // In that case y takes the whole turn and z is 0. The test also keeps asin within its domain
    // when rounding pushes the sine past 1.
    if (std::abs(sineX) > 0.999999) {  // y and z turn about the same axis
        return {sineX > 0 ? 90.0f : 270.0f,
                WrappedDegrees(std::atan2(2 * (qw * qy - qx * qz), 1 - 2 * (qy * qy + qz * qz))), 0};
    }
    return {WrappedDegrees(std::asin(sineX)),
            WrappedDegrees(std::atan2(2 * (qx * qz + qw * qy), 1 - 2 * (qx * qx + qy * qy))),
            WrappedDegrees(std::atan2(2 * (qx * qy + qw * qz), 1 - 2 * (qx * qx + qz * qz)))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot4(*this, *this));
    return length > 0 ? Quaternion{x / length, y / length, z / length, w / length} : Quaternion{};
}

Quaternion Quaternion::operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    if (w == 1) return v;
    const Vector3 axis(x, y, z), twice = Cross3(axis, v) * 2;
    // Holds for a unit quaternion only. A half turn about y has w = 0, so {1, 0, 0} becomes {1, 0,
    // 0} + {-2, 0, 0} = {-1, 0, 0} exactly.
    return v + twice * w + Cross3(axis, twice);
}

Affine Affine::From(Vector2 position, float degrees, Vector2 scale) {
    const Vector2 right = degrees == 0
                              ? Vector2{1, 0}
                              : Vector2{std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
    return {right * scale.x, Perpendicular(right) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vector2{yAxis.y, -xAxis.y} / determinant, Vector2{-yAxis.x, xAxis.x} / determinant, {}};
    // Vector reads only the axes, so they must be set first. Scale 2 at {3, 0} has an inverse of
    // scale 0.5 at {-1.5, 0}.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace Morvaine::inline Engine
