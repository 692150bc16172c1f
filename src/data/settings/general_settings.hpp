#pragma once

#include "data/settings/game_settings.hpp"

namespace Morvaine {

/// Thresholds and multipliers of the whole game.
struct GeneralSettings : Record {
    /// The level that completes the achievement.
    int highLevel = 99;
    int highGold = 50000;
    /// The notes that complete the achievement.
    int notesCount = 26;
    int oldLadiesKilled = 50;
    /// How a camera shake's noise drives the pad's two motors.
    float positionHighFrequencyMultiplier = 0;
    float rotationHighFrequencyMultiplier = 1;
    float positionLowFrequencyMultiplier = 1;
    float rotationLowFrequencyMultiplier = 0;
    float positionHighAmplitudeMultiplier = 0;
    float rotationHighAmplitudeMultiplier = 0.02f;
    float positionLowAmplitudeMultiplier = 0.02f;
    float rotationLowAmplitudeMultiplier = 0;
    float tickDamageTimePerTick = 1;
    float stealOrbMoveSpeed = 7;
    /// Degrees a second.
    float stealOrbRotationSpeed = 450;
    /// How long a struck fighter flashes.
    float hitMaterialSeconds = 0;
    /// Seconds between the hits of a hit box that stays in contact.
    float stayDamageFrequency = 0.2f;
    /// The furthest that a hit pushes an enemy of each class.
    float strongKnockback = 0.4f;
    float mediumKnockback = 0.15f;
    float weakKnockback = 0.05f;
    float caveRitualDamagePercentage = 0;
    float tripleGargoyleTriggerTime = 5;

    FIELDS(GeneralSettings, Record, highLevel, highGold, notesCount, oldLadiesKilled, positionHighFrequencyMultiplier,
           rotationHighFrequencyMultiplier, positionLowFrequencyMultiplier, rotationLowFrequencyMultiplier,
           positionHighAmplitudeMultiplier, rotationHighAmplitudeMultiplier, positionLowAmplitudeMultiplier,
           rotationLowAmplitudeMultiplier, tickDamageTimePerTick, stealOrbMoveSpeed, stealOrbRotationSpeed,
           hitMaterialSeconds, stayDamageFrequency, strongKnockback, mediumKnockback, weakKnockback,
           caveRitualDamagePercentage, tripleGargoyleTriggerTime)
};

enum class PlatformType { Steam, Nintendo, PlayStation, Xbox };

/// Which build this is, and the switches of the developer tools.
struct PlatformSettings : Record {
    PlatformType platformType = PlatformType::Steam;
    bool forceDevice = false;
    bool profiler = false;
    bool playerInputDebug = false;
    bool displayRoom = false;
    bool questDebug = false;
    bool roomShortcuts = false;
    bool hideUI = false;
    /// Allows the switch that makes the player invulnerable.
    bool godMode = false;
    bool levelUP = false;

    FIELDS(PlatformSettings, Record, platformType, forceDevice, profiler, playerInputDebug, displayRoom, questDebug,
           roomShortcuts, hideUI, godMode, levelUP)
};

}  // namespace Morvaine
