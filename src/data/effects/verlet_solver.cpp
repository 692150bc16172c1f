/*
 * Simulates ropes or webs of linked dots in two phases. Solve moves the dots at once and hands a
 * copy to a worker, which restores the link lengths; IsCalculatingConstraint must then be polled,
 * as it is what brings the corrected positions back.
 */
#include "data/effects/verlet_solver.hpp"

#include <utility>

namespace Morvaine::Simulation {

namespace {

// Puts each pair at its length around their midpoint: dots at 0 and 4 with length 2 go to 1 and 3.
// When one is locked the other covers only part of the way, so repeated passes bring it closer.
void CalculateLengthConstraint(std::vector<Dot>& dots) {
    for (int index = 0; index < std::ssize(dots); ++index) {
        Dot& dot = dots[index];
        for (const Connection& connection : dot.connections) {
            Dot& other = dots[connection.Other(index)];
            const Vector3 center = (dot.position + other.position) / 2;
            const Vector3 half = (dot.position - other.position).Normalized() * connection.length / 2;
            if (!dot.locked) dot.position = center + half;
            if (!other.locked) other.position = center - half;
        }
    }
}

}  // namespace

void VerletSolver::SetDots(std::vector<Dot> newDots) {
    dots = std::move(newDots);
    constrained.reset();
    pass.reset();
    calculating = false;
}

void VerletSolver::Connect(int from, int to) {
    // Stored at both ends, so each pass corrects a link twice.
    const Connection connection{(At(from).position - At(to).position).Length(), from, to};
    At(from).connections.push_back(connection);
    At(to).connections.push_back(connection);
}

void VerletSolver::ApplyAccelerationToDot(int index, Vector3 acceleration) {
    if (!At(index).locked) At(index).acceleration += acceleration;
}

void VerletSolver::ApplyAccelerationToAllDots(Vector3 acceleration) {
    for (int index = 0; index < DotsCount(); ++index) ApplyAccelerationToDot(index, acceleration);
}

void VerletSolver::Solve(float deltaTime, Constraint extraConstraint) {
    for (Dot& dot : dots) {
        if (dot.locked) continue;
        // The last step's movement serves as velocity, and the exchange stores the present
        // position for the next step.
        const Vector3 velocity = dot.position - std::exchange(dot.lastPosition, dot.position);
        dot.position += velocity + std::exchange(dot.acceleration, {}) * (deltaTime * deltaTime);
    }
    const bool first = !constrained;
    if (first) constrained = std::make_shared<Pass>();
    constrained->dots = dots;
    constrained->extra = std::move(extraConstraint);
    constrained->iterations = iterations;
    if (first) {
        pass.emplace(
            [copy = constrained] {
                if (copy->extra) copy->extra(copy->dots);
                for (int i = 0; i < copy->iterations; ++i) CalculateLengthConstraint(copy->dots);
            },
            true);
    } else {
        pass->Rerun();
    }
    calculating = true;
}

bool VerletSolver::IsCalculatingConstraint() {
    if (!calculating) return false;
    if (!pass->IsDone()) return true;
    calculating = false;
    pass->Join();
    // Only positions return. Since lastPosition stays, the correction counts as velocity in the
    // next step; positions set during the pass are overwritten.
    for (size_t i = 0; i < dots.size(); ++i) dots[i].position = constrained->dots[i].position;
    return false;
}

}  // namespace Morvaine::Simulation
