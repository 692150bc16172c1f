#pragma once

#include "player/states/air_states.hpp"
#include "player/states/crouched_states.hpp"

namespace Morvaine {

/// The guard raised while the secondary button is held; the hero may walk with it, backwards too.
class StandBlockPS : public GroundSPS {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

private:
    void TransitionToIdle();
    void TransitionToDashOrDodge();
    void TransitionToJump();
    bool wasWalking = false;
};

class CrouchBlockPS : public CrouchedSPS {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void ExitState() override;
    void CheckConditions() override;
};

/// The guard held through a rise.
class JumpBlockPS : public JumpPS {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void ExitState() override;
    void CheckConditions() override;
    void SetJumpState() override;
    void PlayJumpAnimation() override;
    void TransitionToFalling() override;
};

/// The guard held through a fall; it is no fight, so the build may change meanwhile.
class FallingBlockPS : public FallingPS {
public:
    void EnterState() override;
    void ExitState() override;
    void CheckConditions() override;
    void SetJumpState() override;
    void StartFallingAnimation() override;
};

/// The assassin's parry: a moment in which nothing hurts.
class StandDeflectionPS : public GroundSPS {
public:
    void EnterState() override;
    void ExitState() override;
    void CheckConditions() override;
    void OnJumpPressed() override;
    void OnSecondaryPressed() override {}
};

class AirDeflectionJumpPS : public JumpPS {
public:
    void EnterState() override;
    void ExitState() override;
    void OnSecondaryPressed() override {}
    void PlayJumpAnimation() override;
    void TransitionToFalling() override;
};

class AirDeflectionFallPS : public FallingPS {
public:
    void EnterState() override;
    void ExitState() override;
    void CheckConditions() override;
    void OnSecondaryPressed() override {}
    void StartFallingAnimation() override;

private:
    bool deflected = false;
};

}  // namespace Morvaine
