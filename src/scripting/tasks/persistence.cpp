// What graphs remember in the slot: object states, quests and achievements.

#include "core/achievements/achievement_data.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "core/persistence/persistent_state.hpp"
#include "core/persistence/quest_counter.hpp"
#include "engine/graph/graph.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Graphs::Persistence {
namespace {

/// The room's name and the object's, or the object's alone.
std::string KeyOf(const Task& task, bool withRoom) {
    const SceneObject& object = *task.AgentObject();
    return withRoom ? PersistenceManager::GetTypeKey(Level::LevelManager::CurrentRoomInfo.PrefabName, object)
                    : object.name;
}

}  // namespace

/// An entry of another type than T fails and leaves `currentState` as it was.
struct LoadState : ActionTask {
    Param<bool> keyWithRoom = true;
    AnyParam defaultState, currentState;
    void OnExecute() override {
        const Value* stored = PersistenceManager::FindValue(KeyOf(*this, keyWithRoom));
        if (!stored) {
            currentState.Set(defaultState.Get().GetPlace());
        } else if (stored->GetType() != TypeArgument()) {
            throw InvalidCastError("The state stored under " + KeyOf(*this, keyWithRoom) + " is a " +
                                   GraphTypes::Name(stored->GetType()) + ", not a " + GraphTypes::Name(TypeArgument()));
        } else {
            currentState.Set(stored->GetPlace());
        }
        EndAction(true);
    }
    FIELDS(LoadState, ActionTask, keyWithRoom, defaultState, currentState)
};

struct SaveState : ActionTask {
    Param<bool> keyWithRoom = true;
    AnyParam currentState;
    void OnExecute() override {
        PersistenceManager::SaveValue(KeyOf(*this, keyWithRoom), currentState.Get());
        EndAction(true);
    }
    FIELDS(SaveState, ActionTask, keyWithRoom, currentState)
};

struct SavePersistentState : ActionOn<IPersistentState> {
    void OnExecute() override {
        agent->SaveState();
        EndAction(true);
    }
    FIELDS(SavePersistentState, ActionOn<IPersistentState>)
};

struct CheckQuestCompleted : ConditionTask {
    Param<Ref<QuestCounter>> quest;
    bool OnCheck() override { return quest.Get()->QuestIsCompleted(); }
    FIELDS(CheckQuestCompleted, ConditionTask, quest)
};

struct CompleteQuest : ActionTask {
    Param<Ref<QuestCounter>> questCounter;
    void OnExecute() override {
        questCounter.Get()->Tick();
        EndAction(true);
    }
    FIELDS(CompleteQuest, ActionTask, questCounter)
};

struct TickAchievement : ActionTask {
    Param<Ref<AchievementData>> achievement;
    void OnExecute() override {
        achievement.Get()->Complete();
        EndAction(true);
    }
    FIELDS(TickAchievement, ActionTask, achievement)
};

struct AddIntAchievement : ActionTask {
    Param<Ref<IntAchievementData>> intAchievement;
    Param<int> summedAmount = 1;
    void OnExecute() override {
        intAchievement.Get()->AddAmount(summedAmount);
        EndAction(true);
    }
    FIELDS(AddIntAchievement, ActionTask, intAchievement, summedAmount)
};

REGISTER_GENERIC_TASK("Morvaine.Graphs.Persistence.LoadState<T>", LoadState);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Persistence.SaveState<T>", SaveState);
REGISTER_TASK(SavePersistentState);
REGISTER_TASK(CheckQuestCompleted);
REGISTER_TASK(CompleteQuest);
REGISTER_TASK(TickAchievement);
REGISTER_TASK(AddIntAchievement);

}  // namespace Morvaine::Graphs::Persistence
