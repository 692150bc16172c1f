#pragma once

#include "core/shared/timer.hpp"
#include "player/player_state.hpp"

namespace Morvaine {

/// Every state with the feet on the ground: landing resets the jumps and the dash, and the buttons turn into moves.
class GroundSPS : public PlayerState {
public:
    void EnterState() override;
    void EnterConditions() override;
    void CheckConditions() override;

    virtual void OnSecondaryPressed();
    virtual void OnPrimaryPressed();
    virtual void OnRopePressed();
    virtual void TransitionToFall();
    virtual void OnJumpPressed();
    void TransitionToSubWeapon();

protected:
    /// The ground handlers, all but the dash button's.
    void ListenToGround();
};

class IdlePS : public GroundSPS {
public:
    void EnterState() override;
    void EnterConditions() override;
    void CheckConditions() override;
    void ExitConditions() override;

private:
    void PlayAnimation();
    void CheckDodgeTransition();
};

class RunPS : public GroundSPS {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

private:
    void CheckDashTransition();
};

/// A short hop backwards. It takes no button and ends only on the ground.
class DodgePS : public PlayerState {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

private:
    float dodgeXVelocity = 0, direction = 1;
    Timer dodgeTimer;
};

/// A dash along the ground at one speed, for a set time, over edges too.
class GroundDashPS : public PlayerState {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

private:
    void CheckForPrimary();
    void CheckForSecondary();
    void CheckJump();
    void TransitionToSubWeapon();
    void TransitionToRun();

    Timer dashTimer;
    bool canFlip = true;
};

}  // namespace Morvaine
