#pragma once

#include "core/shared/timer.hpp"
#include "player/player_state.hpp"

namespace Morvaine {

/// Every state in the air: steering, the cap on the falling speed, and the jump, dash and attacks of the air.
class AirSPS : public PlayerState {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

    virtual void OnPrimaryPressed();
    virtual void OnSecondaryPressed();
    virtual void SetJumpState();
    void CheckForRope();
    void CheckForAirDash();
    void CheckForJump();
    void TransitionToSubWeapon();

protected:
    /// The steering of every air state; `turn` lets the hero face where it steers.
    void AirControl(bool turn);

    bool allowFlip = false;
};

/// Rising: the higher the longer jump is held, and never lower than the least height.
class JumpPS : public AirSPS {
public:
    void EnterState() override;
    void CheckConditions() override;

    virtual void PlayJumpAnimation();
    virtual void OnSecondJump();
    virtual void TransitionToFalling();

protected:
    void ApplyMinJump();
    float PlayerPosition() const;
    /// Whether the rise is over; the checks that end it are the same for every rising state.
    bool RiseEnded() const;

    float playerStartHeight = 0;
    bool minJumpApplied = false;
    /// The launch speed of this jump; 0 when none was made.
    float _jumpHeight = 0;
};

class FallingPS : public AirSPS {
public:
    void EnterState() override;
    void UpdateState() override;
    void EnterConditions() override;
    void CheckConditions() override;

    virtual void StartFallingAnimation();
    virtual void TransitionToGround();

protected:
    void TrackFall();
    void CheckOutOfCoyoteTime(const std::string& key);
};

/// A dash through the air at one speed for a set time, without gravity.
class AirDashPS : public PlayerState {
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
    void TransitionToFalling();

    Timer airDashTimer;
};

}  // namespace Morvaine
