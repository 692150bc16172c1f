/*
 * Builds a flag as a grid mesh and moves its vertices as the dots of a Verlet solver. Vertices and
 * dots share one row-by-row index, which the links, the pinned top row and the copy back to the
 * mesh all rely on. Dots are in world space and vertices are relative to the flag, so its position
 * is added on the way in and taken off on the way out.
 */
#include "data/effects/cloth_flag.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"

namespace Morvaine::Simulation {

REGISTER(ClothFlag);

Vector2 MeshGenerator::RestPoint(int x, int y) const {
    // Divides by vertices, not sections: a length of 2 with 3 sections gives quads 0.5 high, which
    // reach down 1.5.
    const Vector2 quad{thickness / static_cast<float>(VerticesLength().x),
                       length / static_cast<float>(VerticesLength().y)};
    // Half the sections are taken off to centre the grid: with 2 sections the columns lie at -1, 0
    // and 1 quads.
    return quad * Vector2{static_cast<float>(x) - static_cast<float>(horizontalSections) / 2, static_cast<float>(-y)};
}

std::shared_ptr<Mesh> MeshGenerator::UpdateMesh() const {
    if (horizontalSections < 1 || verticalSections < 1)
        throw ContentError("A flag needs at least one section each way");
    auto mesh = std::make_shared<Mesh>(Mesh{"Flag Quad"});
    const auto [columns, rows] = VerticesLength();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            mesh->vertices.push_back(RestPoint(x, y));
            mesh->uv.push_back({static_cast<float>(x) / static_cast<float>(columns),
                                static_cast<float>(y) / static_cast<float>(rows)});
            // The last column and row only close the quads before them and start none.
            if (x == horizontalSections || y == verticalSections) continue;
            const int corner = GetFlatIndex(x, y), below = corner + columns;
            // Two triangles that share a diagonal: with 3 columns, the first quad is 0, 4, 3 and
            // 4, 0, 1.
            mesh->triangles.insert(mesh->triangles.end(), {corner, below + 1, below, below + 1, corner, corner + 1});
        }
    }
    return mesh;
}

void ClothFlag::OnStarted() {
    // The timer starts full, so the first simulated step already brings a gust.
    frequency = timer = Random::Range(frequencyRange.x, frequencyRange.y);
    // Each flag needs a mesh of its own, because FixedUpdate writes into its vertices.
    meshFilter->sharedMesh = meshGenerator.UpdateMesh();

    // The texture covers the flag once, upright.
    MaterialProperties block;
    // Scale, then offset. The uv stop short of 1, at 2/3 for 2 sections, and the scale of 1.5
    // makes that 1. The negative height with its offset runs v from 1 at the top to 0 at the hem.
    block.SetVector("_MainTex_ST", {1 + 1.0f / static_cast<float>(meshGenerator.horizontalSections),
                                    -1 - 1.0f / static_cast<float>(meshGenerator.verticalSections), 1, 1});
    meshRenderer->SetPropertyBlock(block);

    std::vector<Dot> dots;
    for (const Vector3 vertex : meshFilter->sharedMesh->vertices) {
        // The size is read before the dot is added, so with 2 sections dots 0, 1 and 2, the whole
        // top row, are pinned.
        dots.emplace_back(transform->Position() + vertex, std::ssize(dots) <= meshGenerator.horizontalSections);
    }
    solver.SetDots(std::move(dots));
    ConnectDots();
}

// Each pair is linked from both sides, which makes the cloth stiffer.
void ClothFlag::ConnectDots() {
    const auto [columns, rows] = meshGenerator.VerticesLength();
    for (int dot = 0; dot < solver.DotsCount(); ++dot) {
        for (const Vector2Int step : {Vector2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            // Undoes GetFlatIndex: with 3 columns, dot 7 is column 1 of row 2.
            const auto [x, y] = Vector2Int{dot % columns, dot / columns} + step;
            // Checked as column and row, since a flat index would wrap: left of dot 3 would be dot
            // 2, at the far end of the row above.
            if (x >= 0 && x < columns && y >= 0 && y < rows) solver.Connect(dot, meshGenerator.GetFlatIndex(x, y));
        }
    }
}

void ClothFlag::Blow() {
    timer += Time::FixedDelta;
    if (timer < frequency) return;
    const float magnitude = Random::Range(magnitudeRange.x, magnitudeRange.y);
    frequency = Random::Range(frequencyRange.x, frequencyRange.y);
    timer = 0;
    // Pushes the way the last dot, the bottom right corner, is already moving, so a gust adds to
    // the swing.
    solver.ApplyAccelerationToAllDots(
        {magnitude * Sign(solver.GetDot(solver.DotsCount() - 1).GetVelocityDirection().x), 0});
}

void ClothFlag::FixedUpdate() {
    if (!simulate || solver.DotsCount() == 0 || solver.IsCalculatingConstraint()) return;
    const Vector3 origin = transform->Position();
    // The pinned row is placed anew each step, so the cloth follows a flag that moves.
    for (int x = 0; x <= meshGenerator.horizontalSections; ++x)
        solver.SetDotPosition(x, origin + meshGenerator.RestPoint(x, 0));
    Blow();
    solver.ApplyAccelerationToAllDots(Physics::Gravity());
    solver.Solve(Time::FixedDelta);
    for (int i = 0; i < solver.DotsCount(); ++i)
        meshFilter->sharedMesh->vertices.at(i) = solver.GetDotPosition(i) - origin;
}

void ClothFlag::OnVisibilityChanged(bool visible) {
    // Coming into view enables the flag whatever the setting, which only decides whether leaving
    // it disables.
    if (visible || stopSimulationWhenInvisible) SetEnabled(visible);
}

}  // namespace Morvaine::Simulation
