#pragma once

#include "data/effects/verlet_solver.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Morvaine::Simulation {

/// A grid of quads that hangs from y = 0, centred on x = 0. It is one quad short of thickness and length.
struct MeshGenerator {
    int verticalSections = 3, horizontalSections = 2;
    float thickness = 0.5f, length = 2;

    Vector2Int VerticesLength() const { return {horizontalSections + 1, verticalSections + 1}; }
    int GetFlatIndex(int x, int y) const { return x + y * VerticesLength().x; }
    /// Where a vertex lies at rest.
    Vector2 RestPoint(int x, int y) const;
    /// Throws ContentError without a section each way.
    std::shared_ptr<Mesh> UpdateMesh() const;

    FIELDS(MeshGenerator, void, verticalSections, horizontalSections, thickness, length)
};

/// A cloth that is pinned along its top edge and blown by gusts.
class ClothFlag : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    Ref<MeshFilter> meshFilter;
    MeshGenerator meshGenerator;
    bool simulate = true, stopSimulationWhenInvisible = true;
    VerletSolver solver;
    /// The seconds between gusts, and their strength.
    Vector2 frequencyRange{4, 4}, magnitudeRange{2, 2};

    void OnStarted() override;
    void OnVisibilityChanged(bool visible) override;

    FIELDS(ClothFlag, Component, meshRenderer, meshFilter, meshGenerator, simulate, stopSimulationWhenInvisible, solver,
           frequencyRange, magnitudeRange)

private:
    void ConnectDots();
    void Blow();
    void FixedUpdate() override;

    float timer = 0, frequency = 4;
};

}  // namespace Morvaine::Simulation
