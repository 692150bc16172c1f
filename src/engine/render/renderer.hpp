#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {

class DrawList;

/// One of the draw layers that the record "engine/rendering" lists from back to front. In content: its name.
struct SortingLayer {
    /// Its place counted from the layer "Default".
    int depth = 0;

    /// Nothing when no layer has the name.
    static std::optional<SortingLayer> Find(std::string_view name);
    static const std::vector<std::string>& Names();
    const std::string& Name() const;

    bool operator==(const SortingLayer&) const = default;
    void Read(const Reader& reader);
};

/// Something that the camera draws: by sorting layer, then by order, then the greater z first, then the one that was
/// enabled first. A subclass that overrides OnEnabled or OnDisabled must call these.
class Renderer : public Component {
public:
    Color color = Color::White;
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    /// Hides it whatever `enabled` says, which an animation may be keying.
    bool forceRenderingOff = false;

    /// The material in use, which other renderers may be using too; null for the plain one.
    Ref<Material> SharedMaterial() const { return material; }
    void SetMaterial(Ref<Material> value) { material = value; }
    /// Its own copy of the material, made on first use: changing it changes no other renderer.
    Material& OwnMaterial();
    /// Lays the values over its own copy of the material.
    void SetPropertyBlock(const MaterialProperties& block);

    /// Whether the camera saw it in the last frame. Its object hears of changes through OnVisibilityChanged.
    bool IsVisible() const { return visible; }
    /// Around all that it draws, in the world.
    virtual Rect WorldBounds() const;
    /// Adds it to a list with its transform, colour and material, on top of the list's own matrix, tint and clip. This
    /// is also how a canvas shows a renderer.
    void Submit(DrawList& list) const;
    /// While set, the camera leaves it to the canvas that it is in.
    bool drawnByCanvas = false;

    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(Renderer, Component, color, material, sortingLayer, sortingOrder, forceRenderingOff)

protected:
    /// Around all that Draw adds.
    virtual Rect LocalBounds() const = 0;
    /// The list already carries the matrix, the colour and the material.
    virtual void Draw(DrawList& list) const = 0;
    /// From Draw's coordinates to the world: the transform's, unless overridden.
    virtual Affine DrawMatrix() const;

private:
    friend class Visibility;

    Ref<Material> material;
    std::unique_ptr<Material> ownMaterial;
    bool visible = false;
    size_t slot = 0;  // in the list of enabled renderers
};

/// The smallest upright rectangle around a transformed one.
Rect Enclose(const Affine& matrix, const Rect& rect);
Rect Enclose(const Rect& a, const Rect& b);
Rect Enclose(std::span<const Vector2> points, float margin = 0);

}  // namespace Morvaine::inline Engine
