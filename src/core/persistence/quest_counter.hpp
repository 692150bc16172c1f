#pragma once

#include "engine/content/asset.hpp"

namespace Morvaine {

/// Remembers in the slot data whether one quest is completed.
struct QuestCounter : Record {
    std::string questDescription;

    std::string Key() const { return "Quest/" + name; }
    bool QuestIsCompleted() const;
    void Tick() { SaveState(true); }
    void ResetQuest() { SaveState(false); }
    void SaveState(bool newState);

    FIELDS(QuestCounter, Record, questDescription)
};

}  // namespace Morvaine
