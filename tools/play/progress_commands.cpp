// Commands that put the journey where the road would have brought it, so that a script can begin an area midway.

#include "core/persistence/quest_counter.hpp"
#include "engine/content/catalogue.hpp"
#include "playthrough.hpp"

namespace Morvaine::Play {

namespace {

/// Marks a quest done in the slot, as the one who ends it would: `quest quests/float/defeatBlackVirtue`.
void Quest(Playthrough&, const Words& words) { Catalogue::Load<QuestCounter>(words.Text(0))->Tick(); }

}  // namespace

AT_STARTUP(AddCommand("quest QUEST", Quest));

}  // namespace Morvaine::Play
