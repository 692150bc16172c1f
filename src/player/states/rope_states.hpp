#pragma once

#include "engine/base/math.hpp"
#include "player/player_state.hpp"

namespace Morvaine {

/// Hanging from a ring and swinging under it; jump leaves with a boost, up and jump with a great leap.
class RopePS : public PlayerState {
public:
    static constexpr float HalfPI = 1.5707964f, OneHalfPI = 4.712389f, TwoHalfPI = 7.853982f;

    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

private:
    void ReleaseRope();
    void PressJump();
    /// Half the ring's arc: the furthest the rope leans to either side, in degrees.
    float SwingAngle() const;
    Vector2 CirclePosition(float degrees) const;

    Vector2 swingPosition;
    float time = 0, transition = 0, angle = 0, initialDirection = 1;
    bool goingBackward = true;
};

/// The great leap off a rope: no steering until it slows.
class HyperJumpPS : public PlayerState {
public:
    void EnterState() override;
    void UpdateState() override;
    void CheckConditions() override;
};

}  // namespace Morvaine
