/*
 * Holds the interface's colours, scroll speeds and delays as plain data that readers fetch through
 * GameSettings::UI. It has no logic of its own, so the gradients and the two colour maps have to
 * be filled by the record's data.
 */
#pragma once

#include "core/shared/enums.hpp"
#include "data/settings/game_settings.hpp"

namespace Morvaine {

inline namespace Engine {
struct TextGradient;
}

/// The interface's colours, and its timings in seconds.
struct UISettings : Record {
    float keyboardManualScrollSpeed = 30;
    float gamepadManualScrollSpeed = 30;
    Color negativeAttributeColor{1, 0, 0, 1};
    Color positiveAttributeColor{0, 1, 0, 1};
    /// Added to the speed of the level count at each step.
    float levelSpeedBoost = 0.3f;
    // Steps of 0.3 add up to 1.8 after six and 2.1 after seven, so the seventh is the first to
    // pass this value.
    float maxLevelSpeedBoost = 2;
    // Channels run from 0 to 1: these are 43, 84 and 101 out of 255.
    Color stoppedMandalaColor{0.168628f, 0.329412f, 0.396078f, 1};
    float rebindTimeOut = 10;
    float timeToSkipCutscene = 2;
    /// The typewriter's pauses, in seconds.
    float characterDelay = 0.05f;
    float commaDelay = 0.1f;
    // Ten times the pause of a plain character.
    float sentenceDelay = 0.5f;
    Ref<TextGradient> itemMaxColor;
    float popupDialogueDuration = 1.5f;
    Ref<TextGradient> playerDefaultDamageColor;
    /// Both need every key.
    OrderedMap<DamageType, Ref<TextGradient>> damageColors;
    // Starts empty like damageColors, so a new EffectType also needs an entry in the data.
    OrderedMap<EffectType, Ref<TextGradient>> effectColors;
    float notificationDuration = 3;
    float noteShotcutDuration = 3;
    float delayForWelcomeMessage = 3;
    float delayForDefeatMessage = 2;
    float delayToHideBossLife = 2;

    FIELDS(UISettings, Record, keyboardManualScrollSpeed, gamepadManualScrollSpeed, negativeAttributeColor,
           positiveAttributeColor, levelSpeedBoost, maxLevelSpeedBoost, stoppedMandalaColor, rebindTimeOut,
           timeToSkipCutscene, characterDelay, commaDelay, sentenceDelay, itemMaxColor, popupDialogueDuration,
           playerDefaultDamageColor, damageColors, effectColors, notificationDuration, noteShotcutDuration,
           delayForWelcomeMessage, delayForDefeatMessage, delayToHideBossLife)
};

}  // namespace Morvaine
