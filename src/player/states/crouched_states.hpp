#pragma once

#include "data/settings/action_windows.hpp"
#include "player/states/ground_states.hpp"

namespace Morvaine {

/// Down held on the ground: the upper body's colliders are off, the hero stands still, and jump drops it through
/// a ledge.
class CrouchedSPS : public GroundSPS {
public:
    void EnterState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

    void OnSecondaryPressed() override;
    void OnPrimaryPressed() override;
    void OnJumpPressed() override;

private:
    void CheckDodgeTransition();
};

class CrouchedIdlePS : public CrouchedSPS {
public:
    void EnterState() override;
    void UpdateState() override;
};

/// One blow from a crouch, which may lead into the standing combo.
class CrouchMeleeAttackPS : public CrouchedSPS {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

private:
    void CheckAttack();
    void CheckSecondary();

    BasicActionsWindow actionWindow;
    float attackMaxTime = 0;
    int attackMinFrames = 0;
};

}  // namespace Morvaine
