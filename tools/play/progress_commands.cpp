// Commands that put the hero where the road would have brought them, so that a script can begin an area midway.

#include <fmt/core.h>

#include "core/persistence/quest_counter.hpp"
#include "data/player_model/player_attributes.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/content/enums.hpp"
#include "playthrough.hpp"

namespace Morvaine::Play {

namespace {

/// Raises the hero to a level by experience, as fights would, spends each new point in turn on the attributes named,
/// and fills the meters: `level 12 Strength Vitality`.
void Level(Playthrough& game, const Words& words) {
    if (!PlayerReference::Attributes) throw Failure("there is no hero to raise");
    std::vector<BaseAttribute> spend;
    for (size_t i = 1; i < words.Count(); ++i) {
        bool known = false;
        for (const EnumEntry& entry : EnumEntries<BaseAttribute>()) {
            if (entry.name == words.Text(i)) {
                spend.push_back(static_cast<BaseAttribute>(entry.value));
                known = true;
            }
        }
        if (!known) throw Failure(fmt::format("the hero has no attribute called {}", words.Text(i)));
    }
    PlayerAttributes& hero = *PlayerReference::Attributes;
    const int goal = static_cast<int>(words.Number(0));
    for (int guard = 0; hero.Level < goal && guard < 1000; ++guard) {
        PlayerReference::InvokeGiveXP(std::max(1, hero.NextLevelXP - hero.CurrentXP));
        game.Step();
    }
    if (hero.Level < goal) throw Failure(fmt::format("the hero stopped at level {}", hero.Level));
    for (size_t next = 0; !spend.empty() && hero.AttributePoints > 0; ++next) {
        const BaseAttribute attribute = spend[next % spend.size()];
        if (hero.IsMaxAttribute(attribute)) break;
        hero.AddAttribute(attribute);
    }
    // As a rest at a stone would leave the hero.
    hero.CurrentHP = hero.MaxHP();
    hero.CurrentMP = static_cast<float>(hero.MaxMP());
    hero.CurrentSP = static_cast<float>(hero.MaxSP());
    PlayerReference::InvokeUpdateAttributes();
    game.Step();
}

/// Marks a quest done in the slot, as the one who ends it would: `quest quests/defeat_black_virtue`.
void Quest(Playthrough&, const Words& words) { Catalogue::Load<QuestCounter>(words.Text(0))->Tick(); }

}  // namespace

AT_STARTUP(AddCommand("level LEVEL [ATTRIBUTE...]", Level));
AT_STARTUP(AddCommand("quest QUEST", Quest));

}  // namespace Morvaine::Play
