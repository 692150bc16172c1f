/*
 * Draws the mesh of the MeshFilter beside it, looked up anew for each draw and each bounds query,
 * so a replaced or changed mesh needs no notice.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/render/draw_list.hpp"

namespace Morvaine::inline Engine {

REGISTER(MeshFilter);
REGISTER(MeshRenderer);

const Mesh* MeshRenderer::FindMesh() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter && filter->sharedMesh && !filter->sharedMesh->vertices.empty() ? filter->sharedMesh.get() : nullptr;
}

Rect MeshRenderer::LocalBounds() const {
    const Mesh* mesh = FindMesh();
    if (!mesh) return {};
    // Starts at the first vertex, which FindMesh guarantees, because starting from an empty Rect
    // would stretch the bounds to the origin.
    Rect bounds{mesh->vertices[0].x, mesh->vertices[0].y};
    for (const Vector3& vertex : mesh->vertices) bounds = Enclose(bounds, Rect{vertex.x, vertex.y});
    return bounds;
}

void MeshRenderer::Draw(DrawList& list) const {
    const Mesh* mesh = FindMesh();
    if (!mesh) return;
    static std::vector<Vertex> corners;
    corners.clear();
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        // Vertices beyond the end of uv take a default coordinate.
        corners.push_back({mesh->vertices[i], list.MapTexture(i < mesh->uv.size() ? mesh->uv[i] : Vector2{})});
    }
    list.AddTriangles(sprite, sprite ? sprite->Size() : Vector2{}, corners, mesh->triangles, true);
}

}  // namespace Morvaine::inline Engine
