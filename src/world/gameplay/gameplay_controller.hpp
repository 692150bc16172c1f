#pragma once

#include "core/audio/sound.hpp"
#include "core/shared/singleton.hpp"
#include "data/options/option_records.hpp"
#include "data/player_model/slot_data.hpp"
#include "engine/text/localization.hpp"
#include "world/level/room.hpp"

namespace Morvaine {
struct AchievementData;
inline namespace Engine {
class CameraBrain;
}
namespace Level {
class RoomLoader;
}
namespace UI::Gameplay {
class Notifications;
}
namespace Gameplay {
class GameplayReferences;
}
}  // namespace Morvaine

namespace Morvaine::Gameplay {

/// The heart of the gameplay scene: it loads the slot, brings in the first room, keeps the slot's record up to date
/// and saves it at every change of room.
class GameplayController : public Singleton<GameplayController> {
public:
    static constexpr std::string_view Room = "Room_";

    /// Off, the scene answers the level's events but brings in no room.
    bool startLoading = true;
    Ref<Level::RoomLoader> roomLoader;
    /// The scene's own when left out.
    Ref<UI::Gameplay::Notifications> notifications;
    Ref<CameraBrain> mainCamera;
    Ref<Gameplay::GameplayReferences> gameplayReferences;
    /// A new game begins in "Room_" and this, when it is given.
    std::string startRoom;
    Ref<AchievementData> mapExploredAchievement;
    /// Told to the player when a save at a door fails; play goes on.
    LocalizedString notSavedText{"world/not_saved"};

    FIELDS(GameplayController, Component, startLoading, roomLoader, notifications, mainCamera, gameplayReferences,
           startRoom, mapExploredAchievement, notSavedText)

    /// The slot's record, shared with the save.
    std::shared_ptr<GameSlotData> gameSlotData;
    /// Empty until the first room has loaded.
    std::optional<GameArea> currentArea;

    static Ref<CameraBrain> MainCamera();
    static Ref<Gameplay::GameplayReferences> GameplayReferences();
    static Ref<UI::Gameplay::Notifications> Notifications();
    static Level::MapData& Map();

    /// Brings the record up to date, just before it is saved.
    void OnGameSlotData();
    void OnChangeGameplaySettings(const UI::GameplayOptionsData& options);
    /// Shows the area's title, unless the player is already in that area.
    void StartArea(GameArea area, const LocalizedString& welcome);
    void CheckMapAchievement();
    void ExploreTheFullMap();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void FixedUpdate() override;
    Routine InitializeLevel();
    Routine ApplyGameplayOptions();
    Async<> LoadLevel();
    Async<> LoadFirstRoom();
    void FadeOutStart();
    void FadeOutEnd();
    void LoadFailed();
    void OnLoadFinished(Level::Room& room, Level::DoorDirection door);
    void CountAreaTime();
    Routine AutoSave(int slot);

    /// Seconds: a float would drift after some hours of play.
    double timePlayed = 0;
    double lastChangedAreaTime = 0;
};

/// Loads rooms for callbacks wired in content, such as the fast-travel screen's.
class RoomChanger : public Component {
public:
    void OnLoadRoom(const std::string& address);
    void OnLoadSavePoint(const std::string& address);

    FIELDS(RoomChanger, Component)
};

/// On the root of a room of the game: its name, its area's title and its music.
class RoomController : public Level::Room {
public:
    bool setMusic = true;
    SoundReference music;
    bool canShowWelcome = true;
    LocalizedString welcome;
    LocalizedString roomName;

    FIELDS(RoomController, Level::Room, setMusic, music, canShowWelcome, welcome, roomName)

    std::string RoomName() const override { return roomName.term; }
    void OnEnabled() override;
};

}  // namespace Morvaine::Gameplay
