#pragma once

#include "data/settings/action_windows.hpp"
#include "player/states/air_states.hpp"
#include "player/states/ground_states.hpp"

namespace Morvaine {

/// Opens a blow's hit box between the frames of its window, and closes it after.
void TimeHitBox(PlayerState& state, const BasicActionsWindow& window, int blow);

/// The three blows of a melee combo on the ground. Presses during a blow wait in the buffer until their frame.
class StandMeleeAttackPS : public GroundSPS {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

    virtual void PlayAttackAnimation();
    virtual void SetAttackWindow();
    int AttackCount() const { return attackCount; }

protected:
    void SetActionWindow(const BasicActionsWindow& window, int openAttackFrames, float closedAttackTime);
    void CheckDash();
    void CheckJump();
    void CheckAttack();
    void CheckSecondary();

    BasicActionsWindow actionWindow;
    float attackMaxTime = 0, attackSpellMaxTime = 0;
    int attackMinFrames = 0, attackSpellMinFrames = 0;
    int attackCount = 0;
    bool addCounter = false;
};

/// A blow in the air; landing during it carries on into the standing combo.
class AirMeleeAttackPS : public AirSPS {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

private:
    void CheckDash();
    void CheckJump();
    void CheckSecondary();

    BasicActionsWindow actionWindow;
    int attackMinFrames = 0;
    bool isGrounded = false, isFalling = false;
};

}  // namespace Morvaine
