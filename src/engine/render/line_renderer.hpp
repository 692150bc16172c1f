#pragma once

#include "engine/base/curve.hpp"
#include "engine/render/renderer.hpp"

namespace Morvaine::inline Engine {

/// A band along a row of points.
class RibbonRenderer : public Renderer {
public:
    /// Its x runs along the band. Without one the band is plain, with smooth edges.
    Ref<Sprite> sprite;
    /// Repeats the sprite in its own proportions instead of stretching it from end to end.
    bool tiled = false;
    float width = 0.1f;
    /// Multiplies the width, from the first point (0) to the last (1).
    Curve widthCurve;
    Gradient gradient;

    FIELDS(RibbonRenderer, Renderer, sprite, tiled, width, widthCurve, gradient)

protected:
    Rect BoundsAround(std::span<const Vector2> path) const;
    void DrawAlong(DrawList& list, std::span<const Vector2> path) const;
};

/// A beam, a rope or a cape.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector2> points;
    bool useWorldSpace = true;

    int PositionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count);
    /// Throws std::out_of_range.
    void SetPosition(int index, Vector2 point) { points.at(static_cast<size_t>(index)) = point; }

    FIELDS(LineRenderer, RibbonRenderer, points, useWorldSpace)

private:
    Rect LocalBounds() const override { return BoundsAround(points); }
    void Draw(DrawList& list) const override { DrawAlong(list, points); }
    Affine DrawMatrix() const override;
};

/// The path that its object has lately taken, from the object (0) to the oldest point (1).
class TrailRenderer : public RibbonRenderer {
public:
    /// Seconds that a point lasts.
    float time = 0.3f;
    float minVertexDistance = 0.05f;
    bool emitting = true;

    void Clear();
    void OnDisabled() override;

    FIELDS(TrailRenderer, RibbonRenderer, time, minVertexDistance, emitting)

private:
    void LateUpdate() override;
    Rect LocalBounds() const override { return BoundsAround(points); }
    void Draw(DrawList& list) const override { DrawAlong(list, points); }
    Affine DrawMatrix() const override { return {}; }

    std::vector<Vector2> points;
    std::vector<double> laidAt;
};

}  // namespace Morvaine::inline Engine
