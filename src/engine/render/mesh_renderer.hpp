#pragma once

#include "engine/render/renderer.hpp"

namespace Morvaine::inline Engine {

/// Triangles that code builds, and may change in every step.
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    /// Three indices each.
    std::vector<int> triangles;
};

/// Holds the mesh that the MeshRenderer beside it draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

/// Draws a mesh with a repeating sprite, scaled and offset by the material's "_MainTex_ST".
class MeshRenderer : public Renderer {
public:
    Ref<Sprite> sprite;

    FIELDS(MeshRenderer, Renderer, sprite)

private:
    const Mesh* FindMesh() const;
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
};

}  // namespace Morvaine::inline Engine
