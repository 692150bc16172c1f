#pragma once

#include "engine/canvas/rect_transform.hpp"
#include "engine/render/renderer.hpp"

namespace Morvaine::inline Engine {

/// The root of an interface that covers the screen. What is below it is drawn in the order of the tree, renderers
/// such as a character's included. A canvas inside another is a root of its own.
class Canvas final : public CanvasElement {
public:
    /// The greater is drawn later and hears the pointer first.
    int sortingOrder = 0;
    /// The screen on which one unit is one pixel.
    Vector2 referenceResolution{1280, 720};
    /// 0 scales with the screen's width and 1 with its height. Without it, the reference just fits on the screen.
    std::optional<float> matchWidthOrHeight;
    /// Puts the edges of images on whole pixels.
    bool pixelPerfect = true;

    /// Screen pixels in one unit.
    float ScaleFactor() const;

    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(Canvas, Component, sortingOrder, referenceResolution, matchWidthOrHeight, pixelPerfect)
};

/// The root of a piece of interface in the world, sorted like any renderer: a health bar, a speech bubble, a number.
/// Its object's scale turns its units into the world's. It hears no pointer.
class WorldCanvas final : public Renderer {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(WorldCanvas, Renderer)

protected:
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
    Affine DrawMatrix() const override { return {}; }
};

/// Fades and switches everything from its object down.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// False greys out the controls.
    bool interactable = true;
    /// False lets the pointer through.
    bool blocksRaycasts = true;

    FIELDS(CanvasGroup, Component, alpha, interactable, blocksRaycasts)
};

/// Nothing below it shows, or hears the pointer, outside its rectangle.
class Mask final : public CanvasElement {
public:
    FIELDS(Mask, Component)
};

namespace Canvases {

/// The frame's layout step, after the late pass.
void Update();

/// Visits the active objects of the screen canvases from back to front.
void ForEachObject(const std::function<void(SceneObject&)>& visit);
/// The frontmost object at a screen point that hears or blocks the pointer.
Ref<SceneObject> Raycast(Vector2 point);
/// The part of an object's rectangle that shows, in screen pixels; nothing when it is inactive, faded out, masked
/// away or on no screen canvas.
std::optional<Rect> VisibleRect(const SceneObject& object);
/// The frontmost object of this name that shows; "Panel/Title" is a Title somewhere under a Panel.
Ref<SceneObject> FindVisible(std::string_view path);
/// What the screen says, from back to front.
std::vector<std::string> VisibleTexts();

}  // namespace Canvases

}  // namespace Morvaine::inline Engine
