#pragma once

#include "engine/render/renderer.hpp"

namespace Morvaine::inline Engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// One sprite of a drawing that is made of several, placed in its renderer's space.
struct SpritePiece {
    Ref<Sprite> sprite;
    Affine matrix;
    Color color = Color::White;
    /// Drawn as light, whatever the material: glowing eyes, a blade's arc.
    bool additive = false;
};

/// Draws a sprite, or a posed set of them as one picture.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In world units, when sliced or tiled. The pivot keeps its share of the way across.
    Vector2 size{1, 1};

    /// Shows from now on what `source` shows at this moment, flips included: an after-image. Giving it a sprite
    /// ends that.
    void CopyDrawing(const SpriteRenderer& source);

    FIELDS(SpriteRenderer, Renderer, sprite, flipX, flipY, drawMode, size)

protected:
    /// From back to front. A cut-out rig overrides this alone, and gets flips, fades, flashes and after-images.
    virtual std::span<const SpritePiece> Pieces() const;

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
    Affine DrawMatrix() const override;

private:
    Rect SizedRect() const;
    void DrawPieces(DrawList& list, std::span<const SpritePiece> pieces) const;

    std::vector<SpritePiece> copiedPieces;
};

}  // namespace Morvaine::inline Engine
