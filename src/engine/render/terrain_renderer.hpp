#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"

namespace Morvaine::inline Engine {

/// The look of one kind of ground. An edge sprite repeats along the outline at its own size, with its pivot's height
/// on the outline and its top facing out of the ground.
struct TerrainStyle : Record {
    /// Repeats across the world, so that neighbouring polygons match. Without one the fill is plain, which is cheaper.
    Ref<Sprite> fill;
    Color fillColor = Color::White;
    Ref<Sprite> floorEdge, wallEdge, ceilingEdge;
    /// Degrees of slope up to which an edge is a floor, or a ceiling.
    float steepestFloor = 55;

    FIELDS(TerrainStyle, Record, fill, fillColor, floorEdge, wallEdge, ceilingEdge, steepestFloor)
};

/// Ground: a filled polygon with a strip along its edges.
class TerrainRenderer : public Renderer {
public:
    Ref<TerrainStyle> style;
    /// Either way round, and not crossing itself. Once it has been drawn, change it through SetOutline.
    std::vector<Vector2> points;

    void SetOutline(std::vector<Vector2> outline);
    void OnFieldWritten(const void* field) override;

    FIELDS(TerrainRenderer, Renderer, style, points)

private:
    struct Strip {
        Ref<Sprite> sprite;
        std::vector<Vertex> corners;
        std::vector<int> triangles;
    };
    struct Shape {
        Strip fill;
        std::array<Strip, 3> edges;  // in the order of drawing: walls, ceilings, floors
        Rect bounds;
    };

    const Shape& Built() const;
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

    mutable std::optional<Shape> shape;
};

}  // namespace Morvaine::inline Engine
