// Rooms, scenes, endings and the skip button from graphs.

#include <stdexcept>

#include "core/persistence/persistence_manager.hpp"
#include "core/shell/game_manager.hpp"
#include "data/player_model/slot_data.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "input/input_handlers.hpp"
#include "world/analytics/analytics_manager.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Graphs::GameController {

using Level::ReferenceType;
using Level::SlotIndex;
namespace LevelManager = Level::LevelManager;

enum class RoomInfoType { SpecificRoomIndex, SpecificRoomAddress, IndexOffset };
enum class EndingType { DefeatAmon, DefeatEloria, FreeEloria };

/// Starts the load and ends at once; the level manager ignores it while another load runs.
struct LoadRoom : ActionTask {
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
            case RoomInfoType::IndexOffset:
                (void)LevelManager::LoadRoomAsyncAtSpecialPoint(LevelManager::CurrentIndex().Moved(offset),
                                                                referenceType);
                break;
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
        if (Gameplay::GameplayController::Instance) Gameplay::GameplayController::Instance->OnGameSlotData();
        const auto record = PersistenceManager::Load<std::shared_ptr<GameSlotData>>(nullptr);
        Analytics::AnalyticsManager::GameEnding(std::string(EnumName(endingType.Get())),
                                                record ? record->timePerArea : OrderedMap<GameArea, float>());
        EndAction(true);
    }
    FIELDS(GameEnding, ActionTask, endingType)
};

/// True while the skip button is held. Its input handler lives with the task and listens only while enabled.
struct WaitSkip : ConditionTask {
    std::unique_ptr<UIInputs> inputs;
    bool skip = false;
    std::string OnInit() override {
        if (!inputs) {
            inputs = std::make_unique<UIInputs>(false);
            inputs->OnSkipCutscene.Subscribe(this, [this](bool held) { skip = held; });
        }
        return {};
    }
    void OnEnable() override {
        skip = false;
        inputs->SetActive(true);
    }
    void OnDisable() override { inputs->SetActive(false); }
    bool OnCheck() override { return skip; }
    FIELDS(WaitSkip, ConditionTask)
};

REGISTER_TASK(LoadRoom);
REGISTER_TASK(CheckPreviousRoom);
REGISTER_TASK(GameEnding);
REGISTER_TASK(WaitSkip);

}  // namespace Morvaine::Graphs::GameController

namespace Morvaine::Graphs::Interaction {

struct LoadScene : ActionTask {
    Param<GameScene> areaName = GameScene::Gameplay;
    void OnExecute() override {
        GameManager::RequestLoadScene(areaName.Get());
        EndAction(true);
    }
    std::string Label() const override { return DisplayName() + ": " + Labels::Text(areaName); }
    FIELDS(LoadScene, ActionTask, areaName)
};

REGISTER_TASK(LoadScene);

}  // namespace Morvaine::Graphs::Interaction
