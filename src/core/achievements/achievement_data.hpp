#pragma once

#include "engine/content/asset.hpp"

namespace Morvaine {

/// Something that the platform is told of when the player achieves it.
struct AchievementData : Record {
    /// What the platform knows it by; the record's name when left out.
    std::string steamApiName;

    virtual void Complete();
    void FillName() { steamApiName = name; }
    void OnValidate() override;

    FIELDS(AchievementData, Record, steamApiName)
};

/// An achievement that counts toward a goal in the current slot.
struct IntAchievementData : AchievementData {
    int goal = 0;
    /// As last read from the slot or written to it.
    int progress = 0;

    std::string Key() const { return "Achievement/IntAchievementData/" + name; }
    bool IsCompleted() const { return progress >= goal; }
    /// Completes at the goal, and again with every addition past it.
    void AddAmount(int amount);
    /// Completes when an amount that is counted elsewhere has reached the goal. Stores nothing.
    void CheckAmount(int currentAmount);
    void ResetProgress();

    FIELDS(IntAchievementData, AchievementData, goal)
};

/// Which rituals have been performed, kept whole in the slot.
struct RitualAchievement {
    static constexpr const char* Key = "Achievement/Ritual";

    bool BloodRitualCompleted = false;
    bool WheelRitualCompleted = false;
    bool StoneRitualCompleted = false;
    bool CultistRitualCompleted = false;

    bool AllRitualsAreCompleted() const;

    FIELDS(RitualAchievement, void, BloodRitualCompleted, WheelRitualCompleted, StoneRitualCompleted,
           CultistRitualCompleted)
};

}  // namespace Morvaine
