#pragma once

#include "player/states/air_states.hpp"
#include "player/states/crouched_states.hpp"

namespace Morvaine {

/// One bow charge, handed from state to state as the hero stands, crouches, jumps and lands, and shot once.
class BowCharge {
public:
    /// The arrow has left the bow.
    bool shooting = false;

protected:
    /// Takes the charge over from the state just left; false when there was none to take and no arrow to nock.
    bool TakeOver(PlayerController& controller);
    /// Turns while charging, and shoots when primary is let go.
    void Charge(PlayerController& controller, const char* shotAnimation);
};

class StandRangeShootPS : public GroundSPS, public BowCharge {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void CheckConditions() override;
    void ExitConditions() override;
    void OnJumpPressed() override;
};

class CrouchRangeShootPS : public CrouchedSPS, public BowCharge {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void CheckConditions() override;
    void ExitConditions() override;
    void TransitionToFall() override;
};

class AirRangeShootFallPS : public FallingPS, public BowCharge {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void CheckConditions() override;
    void ExitConditions() override;
    void SetJumpState() override;
    void StartFallingAnimation() override;
    void TransitionToGround() override;
};

class AirRangeShootJumpPS : public JumpPS, public BowCharge {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void ExitConditions() override;
    void SetJumpState() override;
    void PlayJumpAnimation() override;
    void TransitionToFalling() override;

private:
    /// A double jump made while charging: the rise starts again.
    bool jumping = false;
};

/// A strong arrow loosed with a jump backwards. It is no fight, so the build may change meanwhile.
class StandStrongShootPS : public PlayerState {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void CheckConditions() override;
    void ExitConditions() override;

private:
    void ShootArrow();
    bool shooting = false, arrowAlreadyShot = false;
};

class AirStrongShootPS : public PlayerState {
public:
    void EnterState() override;
    void UpdateState() override;
    void CheckConditions() override;
    void ExitConditions() override;

private:
    void ShootArrow();
    bool arrowAlreadyShot = false;
};

}  // namespace Morvaine
