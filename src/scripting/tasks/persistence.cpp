// What graphs remember in the slot: object states, quests and achievements.

#include "core/achievements/achievement_data.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "core/persistence/persistent_state.hpp"
#include "core/persistence/quest_counter.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Graphs::Persistence {
namespace {

/// The room's name and the object's, or the object's alone.
std::string KeyOf(const Task& task, bool withRoom) {
    // Loading and saving must use the same `withRoom` value, or they look under different keys.
    // The room is the current one at the time of the call, not one remembered by the task.
    const SceneObject& object = *task.AgentObject();
    return withRoom ? PersistenceManager::GetTypeKey(Level::LevelManager::CurrentRoomInfo.PrefabName, object)
                    : object.name;
}

// A slot keeps lists of texts and numbers in the plain form that the rest of the game reads and that its file
// can hold (the shop reads its stocked areas so); a graph's lists are turned into that form and back.

template <class T>
bool ToPlain(const GraphList& list, Value& saved) {
    // Types are compared by the address of their descriptor, so the element type must match
    // exactly: a list of ints is not accepted as a list of floats. On a mismatch `saved` stays
    // untouched.
    if (list.element != &TypeOf<T>()) return false;
    auto plain = std::make_shared<std::vector<T>>();
    for (const Value& item : list.items) plain->push_back(item.Get<T>());
    saved = Value::Of(plain);
    return true;
}

// Turns lists of strings, ints and floats into shared vectors for the slot. Empty values, null
// lists, lists of other elements and values that are no lists come back unchanged.
Value Saved(const Value& value) {
    if (!value.GetType() || !GraphTypes::IsList(*value.GetType())) return value;
    // Reading the place as a ListRef is valid only because the line above has let nothing but
    // lists through.
    const ListRef& list = *static_cast<const ListRef*>(value.GetPlace().address);
    Value saved;
    // At most one attempt can match, as a list has one element type. An empty list is converted
    // too, since its declared element type is checked and not its items.
    if (list && (ToPlain<std::string>(*list, saved) || ToPlain<int>(*list, saved) || ToPlain<float>(*list, saved)))
        return saved;
    return value;
}

// The reverse of ToPlain: it succeeds only when the stored vector's T is also the element type of
// the wanted list.
template <class T>
bool FromPlain(const Value& stored, const Type& wanted, Value& loaded) {
    const auto* plain = stored.TryGet<std::shared_ptr<std::vector<T>>>();
    if (!plain || !GraphTypes::IsList(wanted) || GraphTypes::Element(wanted) != &TypeOf<T>()) return false;
    auto list = std::make_shared<GraphList>();
    list->element = &TypeOf<T>();
    // A stored null pointer loads as an empty list, not as a failure.
    if (*plain)
        for (const T& item : **plain) list->items.push_back(Value::Of(item));
    // The value is first created with the wanted list type, so that its place really holds a
    // ListRef when the list is assigned into it.
    loaded = Value(wanted);
    *static_cast<ListRef*>(loaded.GetPlace().address) = list;
    return true;
}

/// The stored value as a graph of the wanted type holds it; empty when it is of another type.
Value Loaded(const Value& stored, const Type& wanted) {
    // Covers everything stored without conversion; only a value of a different type is tried as a
    // plain list.
    if (stored.GetType() == &wanted) return stored;
    Value loaded;
    if (FromPlain<std::string>(stored, wanted, loaded) || FromPlain<int>(stored, wanted, loaded) ||
        FromPlain<float>(stored, wanted, loaded))
        return loaded;
    return {};
}

}  // namespace

/// An entry of another type than T fails and leaves `currentState` as it was.
struct LoadState : ActionTask {
    Param<bool> keyWithRoom = true;
    AnyParam defaultState, currentState;
    void OnExecute() override {
        // A null result means that nothing is stored under the key, and then the default is used.
        // An entry of the wrong type does not fall back to the default.
        const Value* stored = PersistenceManager::FindValue(KeyOf(*this, keyWithRoom));
        if (!stored) {
            currentState.Set(defaultState.Get().GetPlace());
        } else if (const Value loaded = Loaded(*stored, *TypeArgument()); !loaded.IsEmpty()) {
            currentState.Set(loaded.GetPlace());
        } else {
            // For example, a stored int read by a LoadState for strings ends up here. The throw
            // comes before EndAction, so the task does not report success.
            throw InvalidCastError("The state stored under " + KeyOf(*this, keyWithRoom) + " is a " +
                                   GraphTypes::Name(stored->GetType()) + ", not a " + GraphTypes::Name(TypeArgument()));
        }
        EndAction(true);
    }
    std::string Label() const override { return "Load State " + Labels::Text(currentState); }
    FIELDS(LoadState, ActionTask, keyWithRoom, defaultState, currentState)
};

struct SaveState : ActionTask {
    Param<bool> keyWithRoom = true;
    AnyParam currentState;
    void OnExecute() override {
        // Lists go through Saved() here and come back through Loaded() in LoadState, so an element
        // type added to one needs its counterpart in the other.
        PersistenceManager::SaveValue(KeyOf(*this, keyWithRoom), Saved(currentState.Get()));
        EndAction(true);
    }
    std::string Label() const override { return "Save State " + Labels::Text(currentState); }
    FIELDS(SaveState, ActionTask, keyWithRoom, currentState)
};

// Leaves the choice of key and content to the agent, unlike SaveState, which builds both itself.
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
    std::string Label() const override { return "Check Quest: " + Labels::Text(quest); }
    FIELDS(CheckQuestCompleted, ConditionTask, quest)
};

struct CompleteQuest : ActionTask {
    Param<Ref<QuestCounter>> questCounter;
    void OnExecute() override {
        // Each run ticks the counter once, so a graph that comes through here twice ticks it
        // twice.
        questCounter.Get()->Tick();
        EndAction(true);
    }
    std::string Label() const override { return DisplayName() + ": " + Labels::Text(questCounter); }
    FIELDS(CompleteQuest, ActionTask, questCounter)
};

struct TickAchievement : ActionTask {
    Param<Ref<AchievementData>> achievement;
    void OnExecute() override {
        achievement.Get()->Complete();
        EndAction(true);
    }
    std::string Label() const override { return DisplayName() + ": " + Labels::Text(achievement); }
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

// These two are registered under a name with a type parameter; LoadState checks the stored entry
// against that argument through TypeArgument().
REGISTER_GENERIC_TASK("Morvaine.Graphs.Persistence.LoadState<T>", LoadState);
REGISTER_GENERIC_TASK("Morvaine.Graphs.Persistence.SaveState<T>", SaveState);
REGISTER_TASK(SavePersistentState);
REGISTER_TASK(CheckQuestCompleted);
REGISTER_TASK(CompleteQuest);
REGISTER_TASK(TickAchievement);
REGISTER_TASK(AddIntAchievement);

}  // namespace Morvaine::Graphs::Persistence
