/*
 * Draws either one sprite or a list of posed pieces, with the pieces going first when there are
 * any. Bounds and drawing both ask Pieces(), so a subclass that overrides it changes the two
 * together. Flips live in the matrix alone, not in the bounds or the pieces.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/draw_list.hpp"

namespace Morvaine::inline Engine {

REGISTER(SpriteRenderer);

void SpriteRenderer::CopyDrawing(const SpriteRenderer& source) {
    // A vector must not be assigned from a range of its own elements.
    if (&source == this) return;
    const auto pieces = source.Pieces();
    copiedPieces.assign(pieces.begin(), pieces.end());
    // The sprite has to be null beside copied pieces, because Pieces() hides them while one is
    // set.
    sprite = pieces.empty() ? source.sprite : Ref<Sprite>();
    flipX = source.flipX;
    flipY = source.flipY;
    drawMode = source.drawMode;
    size = source.size;
}

std::span<const SpritePiece> SpriteRenderer::Pieces() const {
    return sprite ? std::span<const SpritePiece>() : copiedPieces;
}

Rect SpriteRenderer::LocalBounds() const {
    std::optional<Rect> bounds;
    for (const SpritePiece& piece : Pieces()) {
        if (!piece.sprite) continue;
        const Rect rect = Enclose(piece.matrix, piece.sprite->rect);
        bounds = bounds ? Enclose(*bounds, rect) : rect;
    }
    return bounds ? *bounds : sprite ? SizedRect() : Rect{};
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (const auto pieces = Pieces(); !pieces.empty()) return DrawPieces(list, pieces);
    if (!sprite) return;
    switch (drawMode) {
        case SpriteDrawMode::Simple: return list.AddSprite(*sprite);
        case SpriteDrawMode::Sliced: return list.AddSliced(*sprite, SizedRect());
        case SpriteDrawMode::Tiled: return list.AddTiled(*sprite, SizedRect());
    }
}

Affine SpriteRenderer::DrawMatrix() const {
    return Renderer::DrawMatrix() * Affine{{flipX ? -1.0f : 1.0f, 0}, {0, flipY ? -1.0f : 1.0f}};
}

Rect SpriteRenderer::SizedRect() const {
    if (drawMode == SpriteDrawMode::Simple) return sprite->rect;
    // Keeps the pivot's share: a sprite from x = -1 to 1 at a size of 6 spans -3 to 3. Callers
    // check that there is a sprite.
    const Vector2 corner = sprite->rect.Min() / sprite->Size() * size;
    return Rect::FromCorners(corner, corner + size);
}

void SpriteRenderer::DrawPieces(DrawList& list, std::span<const SpritePiece> pieces) const {
    const DrawList::State whole = list.state;
    const bool glows = whole.material && whole.material->blend == BlendMode::Additive;
    const float alpha = whole.tint.a * (whole.material ? whole.material->tint.a : 1);
    const bool faded = alpha < 1 || glows;
    // Must come before the division by alpha below.
    if (alpha <= 0) return;
    if (faded) {
        list.BeginWhole();
        // The fade is taken out of the pieces and given once to EndWhole, so overlaps do not show
        // through. With a tint of 0.5 and a material of 0.8, alpha is 0.4, and 0.5 / 0.4 * 0.8
        // leaves each piece at 1.
        list.state.tint.a /= alpha;
    }
    for (const SpritePiece& piece : pieces) {
        if (!piece.sprite || piece.color.a <= 0) continue;
        list.state.matrix = whole.matrix * piece.matrix;
        list.state.additive = piece.additive;
        list.AddSprite(*piece.sprite, piece.color);
    }
    list.state = whole;
    if (faded) list.EndWhole(alpha);
}

}  // namespace Morvaine::inline Engine
