/*
 * Simulates a chain of dots that hangs from a pivot and draws it as a line. Each fixed step
 * mirrors the chain if the pivot has turned round, puts the first dot on the pivot, adds gravity,
 * drag and ripple, and then solves. The constraint handed to the solver keeps the dots behind the
 * pivot and below the highest line.
 */
#include "data/effects/cape.hpp"

#include "engine/engine.hpp"

namespace Morvaine::Simulation {

namespace {

/// Pulls each dot that has swung in front of the pivot half-way back, and each that has risen too high half-way
/// down to the highest line it may lie on behind the back.
void CalculatePositionConstraint(std::vector<Dot>& dots, Vector2 right, Vector2 up, float highestRise) {
    const Vector2 anchor = dots.front().position;
    // A unit vector up and behind the back, its level part found by Pythagoras: a rise of 0.6 goes
    // with 0.8 backwards. The max keeps the root real for a rise above 1.
    const Vector2 highest = up * highestRise - right * std::sqrt(std::max(0.f, 1 - highestRise * highestRise));
    for (Dot& dot : dots) {
        // Taken once, so the second correction below still measures the dot as it was before the
        // first.
        const Vector2 offset = dot.position.XY() - anchor;
        // With up at (0, 1), an offset of (0.4, -1) becomes (0.2, -1).
        if (Engine::Dot(offset, right) > 0) dot.position = Lerp(dot.position.XY(), anchor + up * offset.y, 0.5f);
        const float length = offset.Length();
        // Compares sines without dividing by the length, so the anchor dot, at zero length, never
        // passes.
        if (highestRise < 1 && Engine::Dot(offset, up) > highestRise * length)
            dot.position = Lerp(dot.position.XY(), anchor + highest * length, 0.5f);
    }
}

}  // namespace

REGISTER(Cape, &Cape::ApplyForce);

void Cape::InitializeSimulation() {
    lastLineSize = lineSize;
    std::vector<Dot> dots{{pivot->Position().XY(), true}};
    // Four dots on a size of 1 lie 0, 0.25, 0.5 and 0.75 below the pivot, so the chain is one gap
    // shorter than lineSize.
    for (int i = 1; i < lineResolution; ++i) {
        dots.emplace_back(
            pivot->Position().XY() - Vector2{0, lineSize / static_cast<float>(lineResolution) * static_cast<float>(i)},
            false);
    }
    solver.SetDots(std::move(dots));
    for (int i = 1; i < solver.DotsCount(); ++i) solver.Connect(i - 1, i);
    ShowChain();
}

void Cape::OnFieldWritten(const void* field) {
    Component::OnFieldWritten(field);
    // Only a change of lineSize rebuilds the chain, and not before it has first been built.
    if (solver.DotsCount() > 0 && !Approximately(lineSize, lastLineSize)) InitializeSimulation();
}

void Cape::CheckPivotFlipped() {
    const float before = std::exchange(lastPivotRight, pivot->Right()).x;
    lastPivotUp = pivot->Up();
    // Turning round takes right.x from 1 to -1, a change of 2, while a slight tilt stays under the
    // limit.
    if (std::abs(lastPivotRight.x - before) <= 0.5f) return;
    for (int i = 1; i < solver.DotsCount(); ++i) {
        const Vector2 offset = solver.GetDotPosition(i) - solver.GetDotPosition(0);
        const Vector2 mirrored = pivot->Position().XY() + Vector2{-offset.x, offset.y};
        solver.SetDotPosition(i, mirrored);
        // Verlet integration reads speed from the last position, so leaving the old one would turn
        // the mirroring into a violent jerk.
        solver.SetDotLastPosition(i, mirrored);
    }
}

void Cape::FixedUpdate() {
    // Comes before sceneLoaded is cleared, so a skipped step leaves the request for the next one.
    if (solver.IsCalculatingConstraint()) return;
    if (std::exchange(sceneLoaded, false)) InitializeSimulation();
    CheckPivotFlipped();
    solver.SetDotPosition(0, pivot->Position().XY());
    solver.ApplyAccelerationToAllDots(Physics::Gravity() * gravityScale);
    if (referenceBody) {
        // Only level speed counts: 3 to the right with a multiplier of 10 pushes the chain at 30
        // to the left.
        solver.ApplyAccelerationToAllDots({-referenceMultiplier * referenceBody->velocity.x, 0});
        Flutter(referenceBody->velocity.Length());
    }
    solver.Solve(Time::FixedDelta, [right = lastPivotRight, up = lastPivotUp, rise = highestRise](
                                       std::vector<Dot>& dots) { CalculatePositionConstraint(dots, right, up, rise); });
    ShowChain();
}

void Cape::Flutter(float speed) {
    if (flutter <= 0 || speed <= 0) return;
    // A wave that runs from the shoulders to the hem, across the line of the chain.
    const float time = static_cast<float>(Time::Now());
    for (int i = 1; i < solver.DotsCount(); ++i) {
        const Vector2 along = solver.GetDotPosition(i) - solver.GetDotPosition(i - 1);
        // Two dots on the same spot have no direction, and the next line would divide by zero.
        if (along.Length() <= 0) continue;
        const Vector2 across = Vector2{-along.y, along.x} / along.Length();
        // The phase lags further with each dot, which makes the wave travel down, and the strength
        // grows with i: 1/3, 2/3 and 1 for a chain of four dots.
        const float wave = std::sin(time * 14 - static_cast<float>(i) * 1.4f) * static_cast<float>(i) /
                           static_cast<float>(solver.DotsCount() - 1);
        solver.ApplyAccelerationToDot(i, across * (flutter * speed * wave));
    }
}

void Cape::ShowChain() {
    line->SetPositionCount(solver.DotsCount());
    for (int i = 0; i < solver.DotsCount(); ++i) line->SetPosition(i, solver.GetDotPosition(i));
}

}  // namespace Morvaine::Simulation
