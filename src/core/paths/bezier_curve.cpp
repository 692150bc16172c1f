/*
 * Evaluates a cubic segment from its four control points, and estimates its length by adding up
 * straight chords.
 */
#include "core/paths/bezier_curve.hpp"

namespace Morvaine {

REGISTER(BezierReference);

BezierCurve::BezierCurve(Vector3 referencePoint)
    : startPosition(referencePoint),
      startTangent(referencePoint + Vector3(0.5f, 0)),
      endTangent(referencePoint + Vector3(1.5f, 0)),
      endPosition(referencePoint + Vector3(2, 0)) {}

// The four weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vector3 BezierCurve::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector3 BezierCurve::GetTransitionPoint(float transition) const {
    return CalculateCubicBezierPoint(transition, startPosition, startTangent, endTangent, endPosition);
}

// Chords cut the bends, so a low resolution measures short; with 1 it is just the distance between
// the ends.
float BezierCurve::CalculateCurveLength(int resolution) const {
    if (resolution < 1) return 0;
    const float step = 1 / static_cast<float>(resolution);
    Vector3 previous = startPosition;
    float length = 0;
    for (int i = 1; i <= resolution; ++i) {
        const Vector3 point = GetTransitionPoint(step * static_cast<float>(i));
        length += (point - previous).Length();
        previous = point;
    }
    return length;
}

}  // namespace Morvaine
