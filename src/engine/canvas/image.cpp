/*
 * Draws a sprite or a plain colour, whole or partly filled, and a raw texture. Image::Draw first
 * fits the area to the sprite's proportions, then takes one of three paths: the whole picture, a
 * fan of triangles for the round fills, or the whole picture under a narrower clip for the
 * straight ones. That clip is state of the caller's draw list, so it has to be put back
 * afterwards.
 */
#include "engine/canvas/image.hpp"

#include <algorithm>
#include <span>

#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"

namespace Morvaine::inline Engine {
namespace {

// A rectangle starts at its bottom-left, so filling from the right or the top must also move the
// origin. At 0.25 from the right, an area 200 wide moves by 150 and keeps 50.
Rect FilledPart(Rect area, FillMethod method, float amount) {
    const Vector2 empty = area.Size() * (1 - amount);
    if (method == FillMethod::FromRight) area.x += empty.x;
    if (method == FillMethod::FromTop) area.y += empty.y;
    const bool sideways = method == FillMethod::FromLeft || method == FillMethod::FromRight;
    (sideways ? area.width : area.height) *= amount;
    return area;
}

}  // namespace

REGISTER(Image);
REGISTER(RawImage);

void Image::Draw(DrawList& list, Rect area) {
    if (fillAmount <= 0 || area.width <= 0 || area.height <= 0 || (preserveAspect && !sprite)) return;
    if (sprite && (preserveAspect || cover)) {
        const Vector2 ratio = area.Size() / sprite->Size();
        // A 50 by 50 sprite in a 200 by 100 area has ratios 4 and 2: cover gives 200 by 200,
        // preserveAspect 100 by 100. With both set, cover wins.
        const Vector2 half = sprite->Size() / 2 * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
        area = Rect::FromCorners(area.Center() - half, area.Center() + half);
    }

    if (fillAmount >= 1) return DrawWhole(list, area);
    if (fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::CounterClockwise)
        return DrawSector(list, area);

    const std::optional<Rect> outer = list.state.clip;
    // Clipping, instead of shrinking the area, leaves the stretch, borders and tiles as they are
    // at full size.
    const Rect filled = Enclose(list.state.matrix, FilledPart(area, fillMethod, fillAmount));
    list.state.clip = outer ? Intersection(*outer, filled) : filled;
    DrawWhole(list, area);
    list.state.clip = outer;
}

void Image::DrawWhole(DrawList& list, Rect area) const {
    if (sprite && tiled) {
        list.AddTiled(*sprite, area, color, sprite->pixelsPerUnit);
    } else if (sprite && sprite->border != SpriteBorder{}) {
        list.AddSliced(*sprite, area, color, sprite->pixelsPerUnit);
    } else {
        list.AddSprite(sprite.Get(), area, color);
    }
}

void Image::DrawSector(DrawList& list, Rect area) const {
    // A fan with a rim point at every eighth of a turn follows the rectangle's corners exactly.
    constexpr int Eighths = 8;
    const auto vertexAt = [&](Vector2 uv) { return Vertex{area.Min() + area.Size() * uv, uv, color}; };
    const auto rimAt = [&](float turns) {
        const Vector2 ray = Rotated({0, 1}, turns * (fillMethod == FillMethod::Clockwise ? -360.0f : 360.0f));
        // Dividing by the longer component pushes the ray out to the edge of the unit square: an
        // eighth of a turn lands exactly on a corner.
        return vertexAt(Vector2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    std::array<Vertex, Eighths + 2> corners{vertexAt({0.5f, 0.5f}), rimAt(0)};
    // Starts as zeros because the first index of each triangle stays 0, the centre.
    std::array<int, Eighths * 3> triangles{};
    // Draw lets only amounts between 0 and 1 through, so count is 1 to 8 and the arrays suffice.
    // At 0.3 it is 3, with rim points at 0.125, 0.25 and 0.3.
    const int count = CeilToInt(fillAmount * Eighths);
    for (int i = 0; i < count; ++i) {
        corners[i + 2] = rimAt(std::min(static_cast<float>(i + 1) / Eighths, fillAmount));
        triangles[3 * i + 1] = i + 1;
        triangles[3 * i + 2] = i + 2;
    }
    list.AddTriangles(sprite.Get(), area.Size(), std::span(corners).first(count + 2),
                      std::span(triangles).first(3 * static_cast<size_t>(count)));
}

void RawImage::Draw(DrawList& list, Rect area) {
    if (texture) list.AddQuad(texture, area, uvRect, color);
}

}  // namespace Morvaine::inline Engine
