// Rooms, scenes, endings and the skip button from graphs.

#include <stdexcept>

#include "core/persistence/persistence_manager.hpp"
#include "core/shell/game_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/player_model/slot_data.hpp"
#include "engine/base/log.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/host/preferences.hpp"
#include "engine/scene/scene_object.hpp"
#include "input/input_handlers.hpp"
#include "ui/menus/credits.hpp"
#include "world/analytics/analytics_manager.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Graphs::GameController {

using Level::ReferenceType;
using Level::SlotIndex;
namespace LevelManager = Level::LevelManager;

// Lets a graph move between rooms and scenes, close a journey and read the skip button. LoadRoom,
// LoadScene and GameEnding hand their request on and end in the same step, without waiting for a
// result. RollCredits and FinishJourney stay running, the first until the credits report that they
// closed, the second until its save is done. What a task takes hold of it gives back in its
// closing method: RollCredits returns the player's input in OnStop, and WaitSkip switches its
// handler off in OnDisable.
enum class RoomInfoType { SpecificRoomIndex, SpecificRoomAddress, IndexOffset };
// The names of these values are used as text, in the analytics report and in the saved journey
// mark, so renaming one changes what both contain.
enum class EndingType { DefeatAmon, DefeatEloria, FreeEloria };

/// Starts the load and ends at once; the level manager ignores it while another load runs.
struct LoadRoom : ActionTask {
    // Decides which one of address, index and offset is read; the other two are ignored.
    // referenceType is used with all three kinds.
    RoomInfoType roomInfoType = RoomInfoType::SpecificRoomIndex;
    Param<ReferenceType> referenceType;
    Param<std::string> address;
    Param<SlotIndex> index;
    Param<Vector2Int> offset;
    void OnExecute() override {
        switch (roomInfoType) {
            case RoomInfoType::SpecificRoomIndex:
                (void)LevelManager::LoadRoomAsyncAtSpecialPoint(index.Get(), referenceType);
                break;
            case RoomInfoType::SpecificRoomAddress:
                (void)LevelManager::LoadRoomAsyncAtSpecialPoint(address.Get(), referenceType);
                break;
            // Counted from the room that is current when the task runs, so the same offset leads
            // to different rooms from different places.
            case RoomInfoType::IndexOffset:
                (void)LevelManager::LoadRoomAsyncAtSpecialPoint(LevelManager::CurrentIndex().Moved(offset),
                                                                referenceType);
                break;
            // A number outside the enum throws before EndAction, while Label only falls back to
            // its bare prefix.
            default: throw std::out_of_range("LoadRoom has no such kind of room info");
        }
        EndAction(true);
    }
    std::string Label() const override {
        switch (roomInfoType) {
            case RoomInfoType::SpecificRoomIndex: return "Load " + Labels::Text(index);
            case RoomInfoType::SpecificRoomAddress: return "Load " + Labels::Text(address);
            case RoomInfoType::IndexOffset: return "Load " + Labels::Text(offset) + " Offset";
        }
        return "Load ";
    }
    FIELDS(LoadRoom, ActionTask, roomInfoType, referenceType, address, index, offset)
};

struct CheckPreviousRoom : ConditionTask {
    Param<std::string> roomAddress;
    bool OnCheck() override { return LevelManager::PreviousRoomInfo.Address == roomAddress.Get(); }
    std::string Label() const override { return "Last Area == " + Labels::Text(roomAddress); }
    FIELDS(CheckPreviousRoom, ConditionTask, roomAddress)
};

struct GameEnding : ActionTask {
    Param<EndingType> endingType;
    void OnExecute() override {
        // Called before the record is loaded, so that anything the controller does to the slot
        // data at this point can show in the report. Without a controller the record is taken as
        // it stands.
        if (Gameplay::GameplayController::Instance) Gameplay::GameplayController::Instance->OnGameSlotData();
        // Null is the default when no record is stored; the report then goes out with an empty map
        // of times.
        const auto record = PersistenceManager::Load<std::shared_ptr<GameSlotData>>(nullptr);
        Analytics::AnalyticsManager::GameEnding(std::string(EnumName(endingType.Get())),
                                                record ? record->timePerArea : OrderedMap<GameArea, float>());
        EndAction(true);
    }
    FIELDS(GameEnding, ActionTask, endingType)
};

/// Rolls the credits once, the hero held behind them, and ends when they close: after the last name, or when the
/// player leaves them early.
struct RollCredits : ActionTask {
    Param<Ref<Morvaine::UI::Credits>> credits;
    // The credits this run opened. The close handler and OnStop use this and not the parameter,
    // which may have changed by then.
    Ref<Morvaine::UI::Credits> rolling;
    void OnExecute() override {
        rolling = credits;
        // Leaves before the input is switched off, so missing credits do not lock the player.
        if (!rolling) return EndAction(false);
        PlayerReference::SetActivePlayerInput(false, this);
        rolling->loop = false;
        // Subscribed before the object is switched on below, so that a close raised during
        // activation is heard as well.
        rolling->onClose.Subscribe(this, [this] {
            // Hidden before EndAction, because OnStop clears `rolling` and the object could no
            // longer be reached through it.
            if (rolling) rolling->sceneObject->SetActive(false);
            EndAction(true);
        });
        rolling->sceneObject->SetActive(true);
    }
    // Gives the input back however the task ends, also when the graph is stopped halfway. It
    // passes the same `this` that switched the input off.
    void OnStop() override {
        if (rolling) rolling->onClose.UnsubscribeAll(this);
        rolling = nullptr;
        PlayerReference::SetActivePlayerInput(true, this);
    }
    FIELDS(RollCredits, ActionTask, credits)
};

/// Marks the journey finished with the ending reached and writes its slot, ending once the file has it; fails when
/// the disk refused it. A game played without a slot only keeps the mark until it closes.
struct FinishJourney : ActionTask {
    Param<EndingType> endingType;
    Async<bool> saving;
    // Counted from 0, with a negative number for a game without a slot. The log messages add 1, so
    // slot 0 is reported as slot 1.
    int slot = -1;
    void OnExecute() override {
        // The mark is stored before the slot is written, otherwise the file could be saved without
        // the ending.
        PersistenceManager::Save<std::string>(JourneyEndingKey, std::string(EnumName(endingType.Get())));
        slot = Preferences::GetInt("CurrentSlot", -1);
        if (slot < 0) return EndAction(true);
        saving = PersistenceManager::SaveSlotAsync(slot);
    }
    void OnUpdate() override {
        if (!saving.IsDone()) return;
        bool saved = false;
        // Result can throw as well as return false. Catching it here keeps `saved` at false, so
        // both kinds of failure end the action the same way.
        try {
            saved = saving.Result();
        } catch (const std::exception& error) {
            Log::Error("The finished journey could not be written to slot {}: {}", slot + 1, error.what());
        }
        if (!saved) Log::Error("The finished journey could not be written to slot {}", slot + 1);
        saving = {};
        EndAction(saved);
    }
    FIELDS(FinishJourney, ActionTask, endingType)
};

/// True while the skip button is held. Its input handler lives with the task and listens only while enabled.
struct WaitSkip : ConditionTask {
    std::unique_ptr<UIInputs> inputs;
    bool skip = false;
    std::string OnInit() override {
        // Keeps a repeated OnInit from creating a second handler and subscribing twice.
        if (!inputs) {
            inputs = std::make_unique<UIInputs>(false);
            inputs->OnSkipCutscene.Subscribe(this, [this](bool held) { skip = held; });
        }
        return {};
    }
    void OnEnable() override {
        // A release that happens while the handler is off is not heard, so `skip` could still be
        // true from the last time. Clearing it first means that only input heard after enabling
        // counts.
        skip = false;
        inputs->SetActive(true);
    }
    void OnDisable() override { inputs->SetActive(false); }
    bool OnCheck() override { return skip; }
    FIELDS(WaitSkip, ConditionTask)
};

REGISTER(EndingType);
REGISTER_TASK(LoadRoom);
REGISTER_TASK(CheckPreviousRoom);
REGISTER_TASK(GameEnding);
REGISTER_TASK(RollCredits);
REGISTER_TASK(FinishJourney);
REGISTER_TASK(WaitSkip);

}  // namespace Morvaine::Graphs::GameController

namespace Morvaine::Graphs::Interaction {

struct LoadScene : ActionTask {
    Param<GameScene> areaName = GameScene::Gameplay;
    void OnExecute() override {
        // Only requests the scene; the action ends without waiting for the load.
        GameManager::RequestLoadScene(areaName.Get());
        EndAction(true);
    }
    std::string Label() const override { return DisplayName() + ": " + Labels::Text(areaName); }
    FIELDS(LoadScene, ActionTask, areaName)
};

REGISTER_TASK(LoadScene);

}  // namespace Morvaine::Graphs::Interaction
