#pragma once

#include "engine/canvas/graphic.hpp"
#include "engine/render/texture.hpp"

namespace Morvaine::inline Engine {

/// Where a partly filled image begins. The round ones begin at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite stretched over its rectangle, sliced if it has a border. Without a sprite it is a plain colour.
class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    /// As large as fits without stretching, as an icon is. Without a sprite it then shows nothing.
    bool preserveAspect = false;
    /// As small as covers the rectangle without stretching, as a backdrop is.
    bool cover = false;
    bool tiled = false;
    /// The share that shows, from 0 to 1.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::FromLeft;

    void Draw(DrawList& list, Rect area) override;

    FIELDS(Image, Graphic, sprite, preserveAspect, cover, tiled, fillAmount, fillMethod)

private:
    void DrawWhole(DrawList& list, Rect area) const;
    void DrawSector(DrawList& list, Rect area) const;
};

/// A texture that code writes, such as the map or a frame of video. Without one it shows nothing.
class RawImage : public Graphic {
public:
    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Draw(DrawList& list, Rect area) override;

    FIELDS(RawImage, Graphic, texture, uvRect)
};

}  // namespace Morvaine::inline Engine
