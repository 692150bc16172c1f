/*
 * Reports achievements to GameManager by their platform name, and keeps the progress of counted
 * ones in the slot through PersistenceManager.
 */
#include "core/achievements/achievement_data.hpp"

#include "core/persistence/persistence_manager.hpp"
#include "core/shell/game_manager.hpp"

namespace Morvaine {

REGISTER(AchievementData, &AchievementData::Complete);
REGISTER(IntAchievementData, &IntAchievementData::AddAmount, &IntAchievementData::ResetProgress);
REGISTER_SAVED(RitualAchievement, "Morvaine.Graphs.Rituals.RitualAchievement, Morvaine.Persistence");

void AchievementData::Complete() { GameManager::NewAchievement(steamApiName); }

void AchievementData::OnValidate() {
    if (steamApiName.empty()) FillName();
}

// The stored count is the starting point, not the field. With 3 stored, a goal of 5 and an amount
// of 2, progress becomes 5, is saved, and completes.
void IntAchievementData::AddAmount(int amount) {
    // Summed wide, since the count comes from a file.
    progress = TruncateToInt(static_cast<double>(PersistenceManager::Load(Key(), 0)) + amount);
    PersistenceManager::Save(Key(), progress);
    CheckAmount(progress);
}

// A goal left at 0 is reached by an amount of 0.
void IntAchievementData::CheckAmount(int currentAmount) {
    if (currentAmount >= goal) Complete();
}

void IntAchievementData::ResetProgress() {
    progress = 0;
    PersistenceManager::Save(Key(), progress);
}

bool RitualAchievement::AllRitualsAreCompleted() const {
    return BloodRitualCompleted && WheelRitualCompleted && StoneRitualCompleted && CultistRitualCompleted;
}

}  // namespace Morvaine
