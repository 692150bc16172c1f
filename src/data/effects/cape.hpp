#pragma once

#include "data/effects/verlet_solver.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/line_renderer.hpp"

namespace Morvaine::Simulation {

/// A chain that hangs from a pivot, streams behind a moving body and never swings in front of it.
class Cape : public Component {
public:
    Ref<Transform> pivot;
    Ref<LineRenderer> line;
    Ref<Rigidbody> referenceBody;
    float referenceMultiplier = 10;
    /// The number of dots, which are lineSize / lineResolution apart.
    int lineResolution = 4;
    float lineSize = 1;
    VerletSolver solver;
    float gravityScale = 1;
    /// How far the chain may rise above its pivot behind the back, as the sine of its angle over the level: a cape
    /// lifts as its wearer falls, but does not stand up over the head. 1 sets no limit.
    float highestRise = 1;
    /// A ripple down the chain as the wearer moves: units per second squared for each unit per second of speed.
    float flutter = 0;
    /// Set it after a teleport: the next step first hangs the chain straight down.
    bool sceneLoaded = false;

    /// Pushes the chain towards the pivot's back.
    void ApplyForce(float force) { solver.ApplyAccelerationToAllDots(-lastPivotRight * force); }
    void OnCreated() override { InitializeSimulation(); }
    void OnFieldWritten(const void* field) override;

    FIELDS(Cape, Component, pivot, line, referenceBody, referenceMultiplier, lineResolution, lineSize, solver,
           gravityScale, highestRise, flutter, sceneLoaded)

private:
    void InitializeSimulation();
    void CheckPivotFlipped();
    void FixedUpdate() override;
    void ShowChain();
    void Flutter(float speed);

    Vector2 lastPivotRight, lastPivotUp;
    float lastLineSize = 0;
};

}  // namespace Morvaine::Simulation
