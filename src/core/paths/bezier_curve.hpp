#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine {

/// One cubic segment.
struct BezierCurve {
    /// The number of chords that followers measure a curve with.
    static constexpr int Resolution = 20;

    Vector3 startPosition, startTangent, endTangent, endPosition;

    BezierCurve() = default;
    /// Straight, two units to the right of the point.
    explicit BezierCurve(Vector3 referencePoint);

    static Vector3 CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
    /// 0 is the start and 1 the end; beyond them the curve goes on.
    Vector3 GetTransitionPoint(float transition) const;
    /// The length of so many chords.
    float CalculateCurveLength(int resolution) const;

    FIELDS(BezierCurve, void, startPosition, startTangent, endTangent, endPosition)
};

/// A curve whose points are offsets from its object.
class BezierReference : public Component {
public:
    BezierCurve bezierCurve{Vector3()};

    FIELDS(BezierReference, Component, bezierCurve)
};

}  // namespace Morvaine
