/*
 * Declares the player states that cast a spell or throw a sub-weapon. They pair a movement state,
 * which supplies the ground, crouch, fall or jump behaviour, with SpellRelease or
 * SubWeaponRelease, which holds the frame and the once-only flag; the short spell instead builds
 * on the melee attack and keeps its own. The jumping states pass into their falling twins through
 * TransitionToFalling, and the twins read the flag off the state they follow.
 */
#pragma once

#include "data/settings/action_windows.hpp"
#include "player/states/air_states.hpp"
#include "player/states/crouched_states.hpp"
#include "player/states/melee_states.hpp"

namespace Morvaine {

/// Casts once, when its frame has come.
struct SpellRelease {
    int framesToThrow = 0;
    RangedSpellWindow rangedSpellActionWindow;
    // Readable from outside because the falling state takes it from the rising state it follows.
    // It goes back to false on entering a state, not on leaving one.
    bool throwed = false;

    void Cast(PlayerController& controller);
};

/// Throws the sub-weapon once, when its frame has come.
struct SubWeaponRelease {
    // Set by Prepare from the sub-weapon's type, or copied by FallingSubWeaponPS from the rise it
    // continues.
    int framesToThrow = 0;
    bool throwed = false;

    /// The frame of the throw of the sub-weapon in hand, and its animation.
    void Prepare(PlayerController& controller, bool air);
    void Throw(PlayerController& controller);
};

/// A mage's ranged spell, standing.
class StandRangeSpellPS : public GroundSPS, public SpellRelease {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void EnterConditions() override;
    void CheckConditions() override;
    void OnSecondaryPressed() override;
};

/// The spell that ends a mage's combo in place of its third blow.
class StandShortSpellPS : public StandMeleeAttackPS {
public:
    void EnterState() override;
    void UpdateState() override;
    void EnterConditions() override;
    void CheckConditions() override;
    void PlayAttackAnimation() override;
    void SetAttackWindow() override;

private:
    int framesToThrow = 0;
    bool throwed = false;
    // Its own, apart from the blow's of the same names.
    BasicActionsWindow actionWindow;
    int attackMinFrames = 0;
};

// A remembered attack follows this cast crouched if down is held and standing if it is not.
class CrouchRangeSpellPS : public CrouchedSPS, public SpellRelease {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void EnterConditions() override;
    void CheckConditions() override;
    void OnSecondaryPressed() override;
};

class FallingRangeSpellPS : public FallingPS, public SpellRelease {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;
    // Empty, so that the fall does not put its own animation over a cast that is still playing.
    void StartFallingAnimation() override {}

private:
    // True when the rise had already cast, which leaves the fall nothing to release.
    bool airThrowed = false;
};

class JumpRangeSpellPS : public JumpPS, public SpellRelease {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;
    void OnSecondaryPressed() override;
    // Empty, because EnterState may run JumpPS's entry and the cast brings an animation of its
    // own.
    void PlayJumpAnimation() override {}
    void TransitionToFalling() override;
};

class StandSubWeaponPS : public GroundSPS, public SubWeaponRelease {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void EnterConditions() override;
    void CheckConditions() override;
    void OnPrimaryPressed() override;
};

class FallingSubWeaponPS : public FallingPS, public SubWeaponRelease {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void CheckConditions() override;
    void OnPrimaryPressed() override;
    void StartFallingAnimation() override {}

private:
    // True when the rise had already thrown; UpdateState then leaves Throw alone.
    bool airThrowed = false;
};

class JumpSubWeaponPS : public JumpPS, public SubWeaponRelease {
public:
    bool CombatState() const override { return true; }
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void CheckConditions() override;
    void OnPrimaryPressed() override;
    void PlayJumpAnimation() override {}
    void TransitionToFalling() override;
};

/// A throw in the air that nothing leads to.
class AirSubWeapon : public AirSPS, public SubWeaponRelease {
public:
    void EnterState() override;
    void UpdateState() override;
    void CheckConditions() override;
};

}  // namespace Morvaine
