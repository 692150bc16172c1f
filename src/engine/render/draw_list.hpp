#pragma once

#include <optional>

#include "engine/render/material.hpp"

namespace Morvaine::inline Engine {

class GpuTexture;
class Texture;
struct SpriteRaster;

struct Vertex {
    Vector2 position;
    /// (0, 0) is the picture's bottom-left corner and (1, 1) its top-right.
    Vector2 uv;
    Color color = Color::White;
};

/// Collects triangles in the order of drawing, joining neighbours that can share a draw call. Positions pass through
/// `state.matrix` into the world, or into screen pixels (y up) in the overlay. A null sprite or texture is plain white.
class DrawList {
public:
    /// What applies to everything added. Copy it before changing it, and put it back afterwards.
    struct State {
        Affine matrix;
        Color tint = Color::White;
        const Material* material = nullptr;
        /// Drawn as light, whatever the material.
        bool additive = false;
        /// Nothing shows outside it. It is not passed through `matrix`.
        std::optional<Rect> clip;
    };
    State state;

    /// At its own size, with its pivot at the origin.
    void AddSprite(const Sprite& sprite, Color color = Color::White) { AddSprite(&sprite, sprite.rect, color); }
    /// Stretched over `area`.
    void AddSprite(const Sprite* sprite, Rect area, Color color = Color::White);
    /// The borders keep their size, times `scale`, and shrink only where they would not fit. On a canvas the scale
    /// is the sprite's pixelsPerUnit.
    void AddSliced(const Sprite& sprite, Rect area, Color color = Color::White, float scale = 1);
    /// The same, but what lies between the borders is repeated from the bottom-left instead of stretched.
    void AddTiled(const Sprite& sprite, Rect area, Color color = Color::White, float scale = 1);
    void AddQuad(const Texture* texture, Rect area, Rect uv = {0, 0, 1, 1}, Color color = Color::White);
    /// Three indices a triangle.
    void AddTriangles(const Texture* texture, std::span<const Vertex> corners, std::span<const int> triangles);
    /// `size` is how large the whole sprite would be drawn, which decides its sharpness. With `repeat` the
    /// coordinates may leave the range from 0 to 1, at the cost of a draw call.
    void AddTriangles(const Sprite* sprite, Vector2 size, std::span<const Vertex> corners,
                      std::span<const int> triangles, bool repeat = false);

    /// What is added between these is faded as one picture, so that no part shows through another. They do not nest.
    void BeginWhole();
    void EndWhole(float alpha);

    /// Screen pixels in one unit of the present coordinates.
    float PixelsPerUnit() const;
    /// A texture coordinate after the material's scale and offset.
    Vector2 MapTexture(Vector2 uv) const;

    // The rest is for the frame's painter.

    struct ScreenVertex {
        Vector2 position, uv;
        Pixel color;  // premultiplied
    };
    struct Batch {
        enum class Kind { Triangles, BeginWhole, EndWhole };
        Kind kind = Kind::Triangles;
        const GpuTexture* texture = nullptr;
        const Material* material = nullptr;  // only where it needs more than the plain shader
        std::optional<Rect> clip;            // in pixels; for a whole, what it covers
        /// The end of a whole: the quads that lay the offscreen picture over the screen, in its shade.
        size_t firstIndex = 0, indexCount = 0;
        Pixel shade;                              // of a whole
        size_t firstVertex = 0, vertexCount = 0;  // of a whole, at its beginning
        /// Hides whatever lies behind it wherever it is drawn.
        bool opaque = false;
        /// Of a whole's beginning: the wholes that are drawn offscreen before anything else, at the list's start.
        bool prelude = false;
        /// Of a whole's end: light, such as an after-image, which may be drawn offscreen at half its size.
        bool soft = false;
    };

    void Clear();
    /// Readies the list for the painter with fewer draw calls and the same picture: wholes are drawn offscreen
    /// first, each in its own part of one picture, so that the screen's picture is drawn in one go; and triangles move
    /// back into an earlier batch of the same texture, material and clip wherever nothing drawn in between overlaps
    /// them.
    void JoinBatches();
    /// Starts a pass whose coordinates `view` turns into pixels.
    void SetView(const Affine& view);

    std::vector<ScreenVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    /// The offscreen picture that the wholes drawn first share: as wide as the screen, and taller once a trail of
    /// after-images needs the room, so that none of them is drawn on its own. It is kept between pictures, until
    /// Rendering::ReleaseUndrawn.
    Vector2Int scratchSize;

private:
    const SpriteRaster& RasterFor(const Sprite* sprite, Vector2 size, bool repeat = false) const;
    void Use(const GpuTexture& texture, bool opaque = false);
    /// Whether the solid parts of a raster drawn in these shades now hide what lies behind them.
    bool CanHide(std::span<const Pixel> shades) const;
    Pixel Shade(Color color) const;
    void PushQuad(Rect area, Rect uv, Pixel color);
    /// A piece of a sprite, its `share` from 0 to 1 across it, stretched over `area`.
    void PushPiece(Rect area, Rect share, const SpriteRaster& raster, std::span<const Rect> patches, Pixel color);
    void PushTriangles(Rect uvArea, std::span<const Vertex> corners, std::span<const int> triangles);
    void AddBordered(const Sprite& sprite, Rect area, Color color, float scale, bool tiled);
    void PackWholes();

    Affine view;
    size_t wholeBatch = 0, wholeVertex = 0;
    int wholeDepth = 0;

    // Kept between pictures by JoinBatches, so that it allocates nothing once warm.
    struct Group {
        size_t batch;
        Rect bounds;
        std::optional<size_t> opening;  // of a whole's end, drawn where it is: the group of its beginning
        size_t indexCount = 0;
    };
    std::vector<Group> groups;
    std::vector<size_t> groupOf;
    std::vector<uint32_t> joinedIndices;
    std::vector<Batch> joinedBatches, preludeBatches;
    /// The first vertex of each quad that lays a whole drawn first over the picture.
    std::vector<size_t> preludeCovers;
};

}  // namespace Morvaine::inline Engine
