/*
 * Draws a row of points as a band of triangles whose width and colour vary along its length. A
 * line is given its points, while a trail gathers its own: each late update drops the points that
 * have outlived their time and lets the newest one follow the object. Both share the same drawing
 * and bounding code. A trail's points and their times are parallel vectors, newest first, and must
 * change together.
 */
#include "engine/render/line_renderer.hpp"

#include <algorithm>

#include "engine/base/time.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/transform.hpp"

namespace Morvaine::inline Engine {
namespace {

/// Joins rows of `across` corners each into a band.
void Stitch(int rows, int across, std::vector<int>& triangles) {
    triangles.clear();
    for (int corner = 0; corner < (rows - 1) * across; ++corner) {
        // The last corner of a row has no neighbour to its right. With 3 rows of 2, only corners 0
        // and 2 start a square, 0 giving the triangles 0 2 1 and 1 2 3.
        if (corner % across == across - 1) continue;
        triangles.insert(triangles.end(),
                         {corner, corner + across, corner + 1, corner + 1, corner + across, corner + across + 1});
    }
}

}  // namespace

REGISTER(LineRenderer);
REGISTER(TrailRenderer, &TrailRenderer::Clear);

Rect RibbonRenderer::BoundsAround(std::span<const Vector2> path) const {
    float widest = 1;
    for (const Keyframe& key : widthCurve.keys) widest = std::max(widest, key.value);
    return Enclose(path, width * widest);
}

void RibbonRenderer::DrawAlong(DrawList& list, std::span<const Vector2> path) const {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    // Fewer than two points, or points that all coincide, have no length. Past this line there are
    // at least two rows, and the length can be divided by.
    if (length <= 0 || width <= 0) return;

    static std::vector<Vertex> corners;
    static std::vector<int> triangles;
    corners.clear();
    // A sprite of 64 by 32 on a band 0.1 wide repeats every 0.2 units.
    const float tileLength = sprite ? width * sprite->Size().x / sprite->Size().y : length;
    const float pixel = 1 / list.PixelsPerUnit();
    float travelled = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector2 point = path[i], before = path[i > 0 ? i - 1 : i], after = path[std::min(i + 1, path.size() - 1)];
        travelled += Distance(before, point);
        const float along = travelled / length,
                    half = width / 2 * (widthCurve.keys.empty() ? 1 : widthCurve.Evaluate(along));
        // Adding the directions of both neighbouring segments turns the edge to the middle of a
        // bend, where the two segments share their corners.
        const Vector2 side = Perpendicular(((point - before).Normalized() + (after - point).Normalized()).Normalized());
        const Color shade = gradient.Evaluate(along);
        const float u = tiled ? travelled / tileLength : along;
        // A plain band fades out over one more pixel at each side.
        if (!sprite) corners.push_back({point - side * (half + pixel), {}, shade.WithAlpha(0)});
        corners.push_back({point - side * half, list.MapTexture({u, 0}), shade});
        corners.push_back({point + side * half, list.MapTexture({u, 1}), shade});
        if (!sprite) corners.push_back({point + side * (half + pixel), {}, shade.WithAlpha(0)});
    }
    Stitch(static_cast<int>(path.size()), sprite ? 2 : 4, triangles);
    const bool repeats = tiled || list.MapTexture({1, 1}) != Vector2{1, 1};
    list.AddTriangles(sprite, {tileLength, width}, corners, triangles, repeats);
}

void LineRenderer::SetPositionCount(int count) { points.resize(std::max(count, 0)); }

Affine LineRenderer::DrawMatrix() const { return useWorldSpace ? Affine{} : transform->Matrix(); }

void TrailRenderer::Clear() {
    points.clear();
    laidAt.clear();
}

void TrailRenderer::OnDisabled() {
    Renderer::OnDisabled();
    Clear();
}

void TrailRenderer::LateUpdate() {
    // Runs even while nothing is emitted, so a trail that has stopped still dies away from its old
    // end.
    while (!laidAt.empty() && Time::Now() - laidAt.back() > time) {
        points.pop_back();
        laidAt.pop_back();
    }
    if (!emitting) return;
    // The first point follows the object until it is far enough from the second to be left behind.
    if (points.size() < 2 || Distance(points[0], points[1]) >= minVertexDistance) {
        // Makes room for a new head, filled in below; the former head stays where it last was.
        points.emplace(points.begin());
        laidAt.emplace(laidAt.begin());
    }
    points[0] = transform->Position();
    laidAt[0] = Time::Now();
}

}  // namespace Morvaine::inline Engine
