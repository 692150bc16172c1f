/*
 * Reads and writes the quest's flag through the slot data; a quest with no stored value counts as
 * not completed.
 */
#include "core/persistence/quest_counter.hpp"

#include "core/persistence/persistence_manager.hpp"

namespace Morvaine {

REGISTER(QuestCounter, &QuestCounter::Tick, &QuestCounter::ResetQuest);

bool QuestCounter::QuestIsCompleted() const { return PersistenceManager::Load(Key(), false); }

void QuestCounter::SaveState(bool newState) { PersistenceManager::Save(Key(), newState); }

}  // namespace Morvaine
