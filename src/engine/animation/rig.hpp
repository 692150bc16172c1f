#pragma once

#include "engine/animation/poser.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Morvaine::inline Engine {

/// How a bone differs from the drawing. A clip gives a bone its angle, or [angle, x, y, scaleX, scaleY].
struct BonePose {
    /// Degrees, counter-clockwise.
    float angle = 0;
    /// In the drawing's pixels, with y up.
    float x = 0, y = 0;
    Vector2 scale{1, 1};
    float alpha = 1;

    FIELDS(BonePose, void, angle, x, y, scale, alpha)
};

struct Skeleton;

/// A cut-out figure, drawn as one picture. Its bones are the top-level groups of one SVG file, from back to front;
/// docs/content.md shows how it is drawn.
class Rig : public SpriteRenderer, public PosableParts {
public:
    /// The SVG file's address. Another with the same bones may take its place: a look, a variant of an enemy.
    std::string art;
    /// Children that follow a bone, by the bone's name: a weapon, a hit box.
    OrderedMap<std::string, Ref<Transform>> sockets;

    Place FindPart(std::string_view name) override;
    /// From a bone's pivot to the rig's own space, as it is now posed. Throws ContentError for an unknown name.
    const Affine& BoneMatrix(std::string_view name) const;

    void OnCreated() override;
    void OnFieldWritten(const void* field) override;

    FIELDS(Rig, SpriteRenderer, art, sockets)

protected:
    std::span<const SpritePiece> Pieces() const override;

private:
    void LateUpdate() override;
    void Dress() const;

    // Made from `art` on first use.
    mutable std::shared_ptr<const Skeleton> skeleton;
    mutable std::vector<BonePose> poses;
    mutable std::vector<SpritePiece> pieces;
    mutable bool outdated = true;
};

}  // namespace Morvaine::inline Engine
