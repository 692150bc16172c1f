/*
 * Turns an outline into a textured fill and up to three strips of edge sprites, and hands them to
 * a draw list. The first call to Built makes the shape and keeps it for LocalBounds and Draw.
 * SetOutline, or a field write to points or style, drops it, so that the next reader builds it
 * afresh.
 */
#include "engine/render/terrain_renderer.hpp"

#include <algorithm>

#include "engine/base/polygon.hpp"

namespace Morvaine::inline Engine {
namespace {

// The values index Shape::edges, so they must keep the order in which Built sets up its strips.
enum Facing { Wall, Ceiling, Floor };

constexpr float EdgeInset = 0.02f;

// Takes a unit normal, whose y is the cosine of its angle to straight up. At 55 degrees the level
// is about 0.57, so (0.6, 0.8) is a floor and (1, 0) a wall.
Facing FacingOf(Vector2 outward, const TerrainStyle& style) {
    const float level = std::cos(style.steepestFloor * DegreesToRadians);
    return outward.y >= level ? Floor : outward.y <= -level ? Ceiling : Wall;
}

/// Where two strips of one facing meet, they share a mitred end; otherwise the end is square.
Vector2 EndDirection(Vector2 outward, Vector2 neighbour, const TerrainStyle& style) {
    // Below -0.5 the normals are over 120 degrees apart, and a mitre would stretch the end to more
    // than twice its length.
    if (FacingOf(outward, style) != FacingOf(neighbour, style) || Dot(outward, neighbour) < -0.5f) return outward;
    // Its part along either normal is 1, which keeps the strip's thickness: (0.6, 0.8) and (-0.6,
    // 0.8) give (0, 1.6) / 1.28 = (0, 1.25).
    return (outward + neighbour) / (1 + Dot(outward, neighbour));
}

}  // namespace

REGISTER(TerrainStyle);
REGISTER(TerrainRenderer);

void TerrainRenderer::SetOutline(std::vector<Vector2> outline) {
    points = std::move(outline);
    shape.reset();
}

void TerrainRenderer::OnFieldWritten(const void* field) {
    Renderer::OnFieldWritten(field);
    if (field == &points || field == &style) shape.reset();
}

const TerrainRenderer::Shape& TerrainRenderer::Built() const {
    if (shape) return *shape;
    // Stored before the checks, so that an outline with too few points is not worked through again
    // on each call.
    Shape& built = shape.emplace();
    std::vector<Vector2> outline = points;
    // Equal neighbours would make an edge of no length, which has no direction.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (!style || outline.size() < 3) return built;
    // Clockwise, so that a floor runs from left to right.
    if (Polygon::SignedArea(outline) > 0) std::ranges::reverse(outline);

    built.bounds = Enclose(outline);
    built.fill.sprite = style->fill;
    const Vector2 tile = style->fill ? style->fill->Size() : Vector2{1, 1};
    for (const Vector2 point : outline)
        built.fill.corners.push_back({point, DrawMatrix().Point(point) / tile, style->fillColor});
    for (const auto& triangle : Polygon::Triangulate(outline))
        built.fill.triangles.insert(built.fill.triangles.end(), triangle.begin(), triangle.end());

    built.edges = {Strip{style->wallEdge}, Strip{style->ceilingEdge}, Strip{style->floorEdge}};
    const auto at = [&](size_t i) { return outline[i % outline.size()]; };
    const auto outward = [&](size_t i) { return Perpendicular((at(i + 1) - at(i)).Normalized()); };
    float travelled = 0;
    // Starts at 1 because i - 1 would wrap below zero; at() brings the last edge round to the
    // first points.
    for (size_t i = 1; i <= outline.size(); ++i) {
        Strip& strip = built.edges[FacingOf(outward(i), *style)];
        if (!strip.sprite) continue;
        const Rect rect = strip.sprite->rect;
        const auto addEnd = [&](Vector2 point, Vector2 neighbour) {
            const Vector2 direction = EndDirection(outward(i), neighbour, *style);
            // A little way in, or the repeat would wrap the strip's solid foot round to its clear top.
            strip.corners.push_back({point + direction * rect.y, {travelled / rect.width, EdgeInset}});
            strip.corners.push_back({point + direction * rect.Max().y, {travelled / rect.width, 1 - EdgeInset}});
            built.bounds = Enclose(built.bounds, Enclose({&point, 1}, rect.height));
        };
        const int first = static_cast<int>(strip.corners.size());
        addEnd(at(i), outward(i - 1));
        // Advanced between the two ends, so that the sprite carries on past a corner: at a width
        // of 2, an edge 3 long runs from 0 to 1.5 and the next strip piece starts at 1.5.
        travelled += Distance(at(i), at(i + 1));
        addEnd(at(i + 1), outward(i + 1));
        strip.triangles.insert(strip.triangles.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
    return built;
}

Rect TerrainRenderer::LocalBounds() const { return Built().bounds; }

void TerrainRenderer::Draw(DrawList& list) const {
    const auto add = [&](const Strip& strip) {
        if (strip.triangles.empty()) return;
        list.AddTriangles(strip.sprite, strip.sprite ? strip.sprite->Size() : Vector2{}, strip.corners, strip.triangles,
                          true);
    };
    add(Built().fill);
    std::ranges::for_each(Built().edges, add);
}

}  // namespace Morvaine::inline Engine
