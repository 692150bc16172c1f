#pragma once

#include <string>

#include "engine/content/fields.hpp"

/// The notable moments of play, one record each. A record's listed fields are the parameters of its line, each keyed
/// by its name with a small first letter: `PlayerGold` is playerGold.
namespace Morvaine::Analytics {

enum class AnalyticEvent {
    PlayerDeath,
    BossDefeated,
    GameEnding,
    ExitGameplay,
    ApplicationQuit,
    DifficultyHard,
    DifficultyNormal,
    DifficultyEasy
};

struct IAnalyticData {
    virtual ~IAnalyticData() = default;
    virtual AnalyticEvent Event() const = 0;
    /// The record with its most derived type, whose listed fields are its parameters.
    virtual Place Properties() = 0;
};

/// The hero as the record is made: the player's objects must exist then, as they do in play.
struct GameplayAnalysis : IAnalyticData {
    int PlayerGold = 0, PlayerLevel = 0;
    int DistributedVitalityPoints = 0, DistributedStrengthPoints = 0, DistributedDexterityPoints = 0,
        DistributedWisdomPoints = 0;
    int MaxHP = 0, MaxMP = 0, MaxSP = 0;
    int TotalVitality = 0, TotalStrength = 0, TotalDexterity = 0, TotalWisdom = 0;
    int Defense = 0;
    float CriticalChance = 0;
    /// The top of each range.
    int PhysicalAttack = 0, MagicAttack = 0;
    /// Of the build in use. An empty slot is an empty text, and its rank 0.
    std::string CurrentBuildClass, CurrentWeapon;
    int CurrentWeaponRank = 0;
    std::string CurrentSubWeapon, CurrentArrow, CurrentArmor;
    int CurrentArmorRank = 0;
    std::string CurrentShield;
    int CurrentShieldRank = 0;
    std::string CurrentPrimaryAcessory, CurrentSecondaryAcessory, CurrentPrimaryPotion, CurrentSecondaryPotion;
    /// Of the other build.
    std::string OtherBuildClass, OtherWeapon;
    int OtherWeaponRank = 0;
    std::string OtherSubWeapon, OtherArrow, OtherArmor;
    int OtherArmorRank = 0;
    std::string OtherShield;
    int OtherShieldRank = 0;
    std::string OtherPrimaryAcessory, OtherSecondaryAcessory, OtherPrimaryPotion, OtherSecondaryPotion;

    /// Takes the snapshot.
    GameplayAnalysis();

    FIELDS(GameplayAnalysis, void, PlayerGold, PlayerLevel, DistributedVitalityPoints, DistributedStrengthPoints,
           DistributedDexterityPoints, DistributedWisdomPoints, MaxHP, MaxMP, MaxSP, TotalVitality, TotalStrength,
           TotalDexterity, TotalWisdom, Defense, CriticalChance, PhysicalAttack, MagicAttack, CurrentBuildClass,
           CurrentWeapon, CurrentWeaponRank, CurrentSubWeapon, CurrentArrow, CurrentArmor, CurrentArmorRank,
           CurrentShield, CurrentShieldRank, CurrentPrimaryAcessory, CurrentSecondaryAcessory, CurrentPrimaryPotion,
           CurrentSecondaryPotion, OtherBuildClass, OtherWeapon, OtherWeaponRank, OtherSubWeapon, OtherArrow,
           OtherArmor, OtherArmorRank, OtherShield, OtherShieldRank, OtherPrimaryAcessory, OtherSecondaryAcessory,
           OtherPrimaryPotion, OtherSecondaryPotion)
};

struct PlayerDeathAnalysis : GameplayAnalysis {
    std::string DeathRoom, DeathReason;

    AnalyticEvent Event() const override { return AnalyticEvent::PlayerDeath; }
    Place Properties() override { return PlaceOfValue(*this); }
    FIELDS(PlayerDeathAnalysis, GameplayAnalysis, DeathRoom, DeathReason)
};

struct BossDefeatedAnalysis : GameplayAnalysis {
    std::string BossName;
    /// Seconds.
    float BossFightDuration = 0;

    BossDefeatedAnalysis() = default;
    BossDefeatedAnalysis(std::string boss, float duration) : BossName(std::move(boss)), BossFightDuration(duration) {}
    AnalyticEvent Event() const override { return AnalyticEvent::BossDefeated; }
    Place Properties() override { return PlaceOfValue(*this); }
    FIELDS(BossDefeatedAnalysis, GameplayAnalysis, BossName, BossFightDuration)
};

struct GameEndingAnalysis : GameplayAnalysis {
    std::string EndingType;
    /// Seconds; areas never visited count as 0.
    float AverageTimePerArea = 0;

    AnalyticEvent Event() const override { return AnalyticEvent::GameEnding; }
    Place Properties() override { return PlaceOfValue(*this); }
    FIELDS(GameEndingAnalysis, GameplayAnalysis, EndingType, AverageTimePerArea)
};

struct ExitGameplayAnalysis : GameplayAnalysis {
    /// Real seconds.
    float GameplayDuration = 0;
    std::string LastRoom;

    AnalyticEvent Event() const override { return AnalyticEvent::ExitGameplay; }
    Place Properties() override { return PlaceOfValue(*this); }
    FIELDS(ExitGameplayAnalysis, GameplayAnalysis, GameplayDuration, LastRoom)
};

/// Carries no snapshot: the game may be quit from a menu, with no hero.
struct ApplicationQuitAnalysis : IAnalyticData {
    std::string LastActiveScene;
    /// Real seconds since the launch.
    float TotalTimePlayed = 0;

    AnalyticEvent Event() const override { return AnalyticEvent::ApplicationQuit; }
    Place Properties() override { return PlaceOfValue(*this); }
    FIELDS(ApplicationQuitAnalysis, void, LastActiveScene, TotalTimePlayed)
};

/// A difficulty chosen for a journey, at its start or in the options.
template <AnalyticEvent Chosen>
struct DifficultyAnalysis : IAnalyticData {
    AnalyticEvent Event() const override { return Chosen; }
    Place Properties() override { return PlaceOfValue(*this); }
    FIELDS(DifficultyAnalysis, void)
};
using DifficultyHardAnalysis = DifficultyAnalysis<AnalyticEvent::DifficultyHard>;
using DifficultyNormalAnalysis = DifficultyAnalysis<AnalyticEvent::DifficultyNormal>;
using DifficultyEasyAnalysis = DifficultyAnalysis<AnalyticEvent::DifficultyEasy>;

}  // namespace Morvaine::Analytics
