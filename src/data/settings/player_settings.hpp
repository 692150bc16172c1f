#pragma once

#include "data/player_model/build_data.hpp"
#include "data/settings/action_windows.hpp"
#include "data/settings/game_settings.hpp"
#include "engine/base/curve.hpp"

namespace Morvaine {

/// Growth, meters and costs.
struct PlayerStatusSettings {
    /// The most points in one attribute, without equipment.
    int maxAttributeLevel = 50;
    int maxLevel = 99;
    int baseExperience = 100;
    float experiencePower = 2;
    float experienceMultiplier = 0.8f;
    int baseHP = 25;
    int baseMP = 25;
    int baseSP = 25;
    int baseVitality = 5;
    int baseStrength = 5;
    int baseDexterity = 5;
    int baseWisdom = 5;
    /// Health for each point.
    float vitalityMultiplier = 5;
    /// Stamina for each point.
    float strengthMultiplier = 5;
    /// Critical chance for each point.
    float dexterityMultiplier = 0.5f;
    /// Mana for each point.
    float wisdomMultiplier = 5;
    /// Damage taken is scaled by 100 / (this * armour + 100).
    float armorMultiplier = 2;
    float attributeDamageMultiplier = 1.5f;
    float criticalDamageMultiplier = 2;
    /// Stamina lost for each point that a shield takes.
    float staminaDamageMultiplier = 0.5f;
    float healthOrbMultiplier = 5;
    float manaOrbMultiplier = 5;
    float staminaOrbMultiplier = 5;
    int dashCost = 30;
    int dodgeCost = 30;
    float lowStaminaRegeneration = 1;
    float defaultStaminaRegeneration = 0.25f;
    float defaultManaRegeneration = 0.25f;
    /// The percentage that gets through a block without a shield.
    float handBlockDamageTaken = 50;

    FIELDS(PlayerStatusSettings, void, maxAttributeLevel, maxLevel, baseExperience, experiencePower,
           experienceMultiplier, baseHP, baseMP, baseSP, baseVitality, baseStrength, baseDexterity, baseWisdom,
           vitalityMultiplier, strengthMultiplier, dexterityMultiplier, wisdomMultiplier, armorMultiplier,
           attributeDamageMultiplier, criticalDamageMultiplier, staminaDamageMultiplier, healthOrbMultiplier,
           manaOrbMultiplier, staminaOrbMultiplier, dashCost, dodgeCost, lowStaminaRegeneration,
           defaultStaminaRegeneration, defaultManaRegeneration, handBlockDamageTaken)
};

/// Movement, in units, seconds and degrees.
struct PlayerPhysicsSettings {
    float groundMoveVelocity = 4;
    float airMoveVelocity = 4;
    float ropeAirBoost = 3;
    float airBoostDamp = 3;
    float blockingMoveVelocity = 2;
    float maxFallingVelocity = 11;
    /// Gravity scales.
    float groundedGravity = 3;
    float airGravity = 2.5f;
    float jumpGravity = 1;
    float hyperJumpGravity = 1;
    float minimumJumpHeight = 0.3f;
    float firstJumpVelocity = 5.4f;
    float secondJumpVelocity = 5.4f;
    float hyperJumpVelocity = 11;
    /// Below this upward speed the player has control again.
    float hyperJumpControlVelocity = 7.5f;
    int maxSlopeAngle = 50;
    float raycastGroundLength = 0.07f;
    float raycastAirGroundLength = 0.07f;
    float raycastSlopLength = 0.03f;
    /// Of the ground probes, from the player's pivot.
    Vector2 raycastOffset{0.2f, 0.5f};
    float airDashVelocity = 8;
    float airDashDuration = 0.3f;
    float groundDashVelocity = 8;
    float groundDashDuration = 0.4f;
    float raycastBoxLength = 1;
    float dodgeYVelocity = 4;
    float dodgeXVelocity = 8;
    float minimumDodgeXVelocity = 3;
    float dodgeDamp = 9;
    float minDodgeDuration = 0.2f;
    Vector2 strongShootJumpVelocity{6, 2};
    float strongShootRotationDegrees = -25;
    float strongShootJumpGravity = 0.5f;
    float strongShootFallingGravity = 3;
    /// Of the swing on a rope.
    float angularVelocity = 7;
    float ropeExponent = 0.3f;
    float correctionSmoothness = 1;
    float invincibilityTimeAfterInjury = 1;
    /// Of untouchable blinking for a hero who rises again after a fall.
    float graceAfterRising = 4;
    /// The shortest and the longest.
    Vector2 criticalInjuryStunTime{0.2f, 2};
    Vector2 criticalInjuryVelocity{5, 5};
    float slightInjuryTime = 0.2f;
    float slightInjuryDisplacement = 0.15f;
    float dyingMinTime = 0.2f;
    Vector2 deathVelocity{6, 6};
    float spiderStunMaxDuration = 5;
    int movesToEscapeSpiderStun = 5;

    FIELDS(PlayerPhysicsSettings, void, groundMoveVelocity, airMoveVelocity, ropeAirBoost, airBoostDamp,
           blockingMoveVelocity, maxFallingVelocity, groundedGravity, airGravity, jumpGravity, hyperJumpGravity,
           minimumJumpHeight, firstJumpVelocity, secondJumpVelocity, hyperJumpVelocity, hyperJumpControlVelocity,
           maxSlopeAngle, raycastGroundLength, raycastAirGroundLength, raycastSlopLength, raycastOffset,
           airDashVelocity, airDashDuration, groundDashVelocity, groundDashDuration, raycastBoxLength, dodgeYVelocity,
           dodgeXVelocity, minimumDodgeXVelocity, dodgeDamp, minDodgeDuration, strongShootJumpVelocity,
           strongShootRotationDegrees, strongShootJumpGravity, strongShootFallingGravity, angularVelocity, ropeExponent,
           correctionSmoothness, invincibilityTimeAfterInjury, graceAfterRising, criticalInjuryStunTime,
           criticalInjuryVelocity, slightInjuryTime, slightInjuryDisplacement, dyingMinTime, deathVelocity,
           spiderStunMaxDuration, movesToEscapeSpiderStun)
};

/// A look that character creation offers.
struct PlayerAppearence {
    bool male = false;
    Ref<AnimatorController> gameplayAnimator;
    Ref<AnimatorController> uiAnimator;
    Color uiFillColor;
    /// What its swatch shows of it, in place of the colour; optional.
    Ref<Sprite> uiIcon;

    FIELDS(PlayerAppearence, void, male, gameplayAnimator, uiAnimator, uiFillColor, uiIcon)
};

/// The lit and the shaded side of skin or hair.
struct TwoColor {
    Color primary;
    Color secondary;

    FIELDS(TwoColor, void, primary, secondary)
};

struct PlayerVisualSettings {
    TrailData trailData{0.3f, 0.03f, 1};
    /// Above this the landing is a hard one.
    float hardFallingVelocity = 10;
    float runningStopTime = 0.5f;
    Gradient bloodColor{.colorKeys = {{{1, 0, 0}}}};
    float injuryRedColorDuration = 0.7f;
    float visibleInjuredTime = 0.1f;
    float invisibleInjuredTime = 0.1f;
    /// The opacity in the faint phase of the blink.
    float alphaInvisible = 0.35f;
    float lowHealthPercentage = 20;
    float timeToHideStamina = 2.5f;
    float timeToShowGameOver = 2;
    float downViewDistance = -2;
    float downViewCameraSpeed = 8;
    std::vector<PlayerAppearence> appearences;
    std::vector<TwoColor> skinColors;
    std::vector<TwoColor> hairColors;

    FIELDS(PlayerVisualSettings, void, trailData, hardFallingVelocity, runningStopTime, bloodColor,
           injuryRedColorDuration, visibleInjuredTime, invisibleInjuredTime, alphaInvisible, lowHealthPercentage,
           timeToHideStamina, timeToShowGameOver, downViewDistance, downViewCameraSpeed, appearences, skinColors,
           hairColors)
};

/// All the tuning of the player character.
struct PlayerSettings : Record {
    PlayerStatusSettings status;
    PlayerPhysicsSettings physics;
    PlayerVisualSettings visual;
    PlayerActionWindowSettings actionWindows;
    DefaultInventory defaultInventory;

    FIELDS(PlayerSettings, Record, status, physics, visual, actionWindows, defaultInventory)
};

}  // namespace Morvaine
