#pragma once

#include <cmath>
#include <limits>

namespace Morvaine::inline Engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// The lower bound is tested first, so an inverted range is well defined.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where value lies between from and to, in [0, 1]; 0 for an empty range.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps value into [0, length).
float Repeat(float value, float length);
/// The shortest signed turn between two angles, in degrees.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

// These saturate at the limits of an int, and give 0 for a value that is not a number.
int TruncateToInt(double value);
/// Exact halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

struct Vector2 {
    float x = 0, y = 0;

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Zero when the vector is too short to have a direction.
    Vector2 Normalized() const;

    bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vector2 operator/(Vector2 v) const { return {x / v.x, y / v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
};

/// Converts to and from Vector2 silently. Mixed arithmetic has the type of its left side.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector2 XY() const { return {x, y}; }

    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vector3 Normalized() const;

    bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    bool operator==(const Vector4&) const = default;
};

struct Vector2Int {
    int x = 0, y = 0;

    bool operator==(const Vector2Int&) const = default;
    constexpr Vector2Int operator+(Vector2Int v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2Int operator-(Vector2Int v) const { return {x - v.x, y - v.y}; }
};

// These work in the plane: a Vector3 loses its z.
constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
/// A quarter turn counter-clockwise.
constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
/// Degrees, 0 to 180.
float Angle(Vector2 from, Vector2 to);
/// Degrees, -180 to 180, counter-clockwise positive.
float SignedAngle(Vector2 from, Vector2 to);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector2 Rotated(Vector2 v, float degrees);

/// A rotation. Angles are degrees; Euler angles apply in the order z, x, y. Half turns are exact.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// The shortest rotation between two directions; opposite ones turn about y where they can.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static float Angle(Quaternion a, Quaternion b);

    /// Each in [0, 360).
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// The identity when all four parts are zero.
    Quaternion Normalized() const;

    bool operator==(const Quaternion&) const = default;
    Quaternion operator*(Quaternion q) const;
    Vector3 operator*(Vector3 v) const;
};

/// An axis-aligned rectangle from its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box from its centre and half size.
struct Bounds {
    Vector2 center, extents;

    static constexpr Bounds FromCorners(Vector2 min, Vector2 max) { return {(min + max) / 2, (max - min) / 2}; }
    constexpr Vector2 Min() const { return center - extents; }
    constexpr Vector2 Max() const { return center + extents; }
    constexpr Vector2 Size() const { return extents * 2; }
    bool Contains(Vector2 p) const {
        return std::abs(p.x - center.x) <= extents.x && std::abs(p.y - center.y) <= extents.y;
    }
    bool operator==(const Bounds&) const = default;
};

/// A transform as the camera sees it: where its axes and its origin fall in the plane.
struct Affine {
    Vector2 xAxis{1, 0}, yAxis{0, 1}, origin;

    static Affine From(Vector2 position, float degrees, Vector2 scale = {1, 1});
    constexpr Vector2 Vector(Vector2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    constexpr Vector2 Point(Vector2 p) const { return Vector(p) + origin; }
    constexpr bool Mirrors() const { return Cross(xAxis, yAxis) < 0; }
    /// All zeros when the transform is flat.
    Affine Inverse() const;

    bool operator==(const Affine&) const = default;
    constexpr Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

}  // namespace Morvaine::inline Engine
