#pragma once

#include "data/items/equipment.hpp"

// A frame here is one of the animation's, at 12 a second.

namespace Morvaine {

/// When other actions may cut an attack short.
struct BasicActionsWindow {
    /// The first and the last.
    Vector2Int framesWithHitBox{1, 3};
    int framesToOpenDash = 0;
    int framesToOpenMovement = 0;
    int framesToOpenSecondarySkill = 0;

    FIELDS(BasicActionsWindow, void, framesWithHitBox, framesToOpenDash, framesToOpenMovement,
           framesToOpenSecondarySkill)
};

/// When other actions may cut a ranged spell short.
struct RangedSpellWindow {
    int framesToOpenDash = 0;
    int framesToOpenMovement = 0;
    int framesToOpenPrimary = 0;

    FIELDS(RangedSpellWindow, void, framesToOpenDash, framesToOpenMovement, framesToOpenPrimary)
};

/// The three-hit combo of one weapon class.
struct AttackWindow {
    BasicActionsWindow firstAttackActionsWindow;
    int framesToOpenSecondAttack = 0;
    float timeToCloseSecondAttack = 0;
    BasicActionsWindow secondAttackActionsWindow;
    int framesToOpenThirdAttack = 0;
    float timeToCloseThirdAttack = 0;
    BasicActionsWindow thirdAttackActionsWindow;
    int framesToOpenFirstAttack = 0;

    FIELDS(AttackWindow, void, firstAttackActionsWindow, framesToOpenSecondAttack, timeToCloseSecondAttack,
           secondAttackActionsWindow, framesToOpenThirdAttack, timeToCloseThirdAttack, thirdAttackActionsWindow,
           framesToOpenFirstAttack)
};

/// A mage's combo may go on into a spell.
struct MageAttackWindow : AttackWindow {
    int framesToOpenComboSpell = 0;
    float timeToCloseComboSpell = 0;

    FIELDS(MageAttackWindow, AttackWindow, framesToOpenComboSpell, timeToCloseComboSpell)
};

/// Input buffers, release frames, cooldowns and combos.
struct PlayerActionWindowSettings {
    /// How long a press stays in the input buffer.
    float timeToRememberJump = 0.1f;
    float timeToRememberDash = 0.1f;
    float timeToRememberActionDuringAttack = 0.1f;
    float timeToRememberAttack = 0.1f;
    float timeToRememberSecondarySkill = 0.1f;
    float coyoteTime = 0.1f;
    /// How long into an attack the player may still turn.
    float attackFlipCorrectionTime = 0.1f;
    int framesForFrontThrow = 0;
    int framesForObliqueThrow = 0;
    int framesForSpellThrow = 0;
    int framesForShortSpellThrow = 0;
    float rangedSpellCooldown = 0;
    RangedSpellWindow rangedSpellWindow;
    float rangedShootCooldown = 0;
    float rangedShootStrongCooldown = 0;
    int framesForStrongShoot = 1;
    float timeForSpecialMove = 1.5f;
    float specialMoveInputWindow = 0.3f;
    AttackWindow lightMeleeWindows;
    AttackWindow heavyMeleeWindows;
    MageAttackWindow mageWindows;
    AttackWindow assassinWindows;
    AttackWindow scourgeWindows;

    /// A bow has no combo: Range throws NotImplementedError.
    const AttackWindow& WindowsOf(WeaponClass weaponClass) const;

    FIELDS(PlayerActionWindowSettings, void, timeToRememberJump, timeToRememberDash, timeToRememberActionDuringAttack,
           timeToRememberAttack, timeToRememberSecondarySkill, coyoteTime, attackFlipCorrectionTime,
           framesForFrontThrow, framesForObliqueThrow, framesForSpellThrow, framesForShortSpellThrow,
           rangedSpellCooldown, rangedSpellWindow, rangedShootCooldown, rangedShootStrongCooldown, framesForStrongShoot,
           timeForSpecialMove, specialMoveInputWindow, lightMeleeWindows, heavyMeleeWindows, mageWindows,
           assassinWindows, scourgeWindows)
};

}  // namespace Morvaine
