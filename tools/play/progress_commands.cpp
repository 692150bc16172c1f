// Commands that put the journey where the road would have brought it, so that a script can begin an area midway.

#include "core/persistence/quest_counter.hpp"
#include "data/player_model/inventory_controller.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/content/catalogue.hpp"
#include "playthrough.hpp"

namespace Morvaine::Play {

namespace {

/// Marks a quest done in the slot, as the one who ends it would: `quest quests/float/defeatBlackVirtue`.
void Quest(Playthrough&, const Words& words) { Catalogue::Load<QuestCounter>(words.Text(0))->Tick(); }

/// Puts gold in the hero's purse, as the road's fights would have: `gold 400`.
void Gold(Playthrough& game, const Words& words) {
    if (!PlayerReference::Inventory) throw Failure("there is no hero to pay");
    PlayerReference::Inventory->AddGold(static_cast<int>(words.Number(0)));
    game.Step();
}

}  // namespace

AT_STARTUP(AddCommand("quest QUEST", Quest));
AT_STARTUP(AddCommand("gold AMOUNT", Gold));

}  // namespace Morvaine::Play
