#pragma once

#include "engine/base/workers.hpp"
#include "engine/content/fields.hpp"

namespace Morvaine::Simulation {

/// A fixed distance between two dots, named by their indices.
struct Connection {
    float length = 0;
    int dotA = 0, dotB = 0;

    int Other(int dot) const { return dot == dotA ? dotB : dotA; }
};

/// One simulated point, in the world. Only its owner moves a locked one.
struct Dot {
    Dot(Vector3 position, bool locked) : locked(locked), position(position), lastPosition(position) {}

    Vector3 GetVelocityDirection() const { return (position - lastPosition).Normalized(); }

    bool locked;
    Vector3 position, lastPosition, acceleration;
    std::vector<Connection> connections;
};

/// Moves linked dots by Verlet integration. The constraints run on a worker, on a copy of the dots that the worker
/// shares in owning, so the solver may be read, rebuilt or destroyed during a pass.
class VerletSolver {
public:
    /// Runs on the worker: it must capture values only.
    using Constraint = std::function<void(std::vector<Dot>&)>;

    int iterations = 3;

    /// Drops a pass under way.
    void SetDots(std::vector<Dot> newDots);
    /// Links two dots at their present distance.
    void Connect(int from, int to);
    int DotsCount() const { return static_cast<int>(dots.size()); }
    const Dot& GetDot(int index) const { return dots.at(static_cast<size_t>(index)); }
    Vector3 GetDotPosition(int index) const { return GetDot(index).position; }
    Vector3 GetDotLastPosition(int index) const { return GetDot(index).lastPosition; }
    void SetDotPosition(int index, Vector3 position) { At(index).position = position; }
    void SetDotLastPosition(int index, Vector3 position) { At(index).lastPosition = position; }
    void ApplyAccelerationToDot(int index, Vector3 acceleration);
    void ApplyAccelerationToAllDots(Vector3 acceleration);

    /// Integrates now and queues the constraints. Call it only while none are being calculated.
    void Solve(float deltaTime, Constraint extraConstraint = {});
    /// Takes over the result of a pass that has ended.
    bool IsCalculatingConstraint();

    FIELDS(VerletSolver, void, iterations)

private:
    Dot& At(int index) { return dots.at(static_cast<size_t>(index)); }

    /// What a pass on the worker reads and writes. It is kept from pass to pass, with its job, so that a step
    /// allocates nothing.
    struct Pass {
        std::vector<Dot> dots;
        Constraint extra;
        int iterations = 0;
    };

    std::vector<Dot> dots;
    std::shared_ptr<Pass> constrained;
    std::optional<Job> pass;
    bool calculating = false;
};

}  // namespace Morvaine::Simulation
