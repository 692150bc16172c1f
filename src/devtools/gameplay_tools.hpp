#pragma once

#include <map>

#include "core/persistence/quest_counter.hpp"
#include "core/shake/shake_data.hpp"
#include "engine/canvas/dropdown.hpp"
#include "engine/canvas/input_field.hpp"
#include "engine/canvas/text.hpp"
#include "input/input_handlers.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Level {
class MapData;
class Room;
}  // namespace Morvaine::Level

namespace Morvaine::DevTools {

/// Travel to any room: by a biome and a room picked from the table, by the quick addresses on F1 to F11, or by an
/// address typed into the screen that F12 opens.
class RoomShortcut {
public:
    enum class Biomes { Cave, Forest, City, Float, Temple, Cat, Vyr };

    Ref<SceneObject> shortcutScreen;
    Ref<InputField> inputField;
    Ref<Dropdown> biomeDropdown, roomDropdown;
    std::vector<std::string> quickAdresses = std::vector<std::string>(11);

    static Level::MapData& Map();
    static const std::string& CurrentAdress();
    /// "Room_" + the biome and the entry, or + the entry alone when it is not a number.
    static std::string AddressOf(Biomes biome, const std::string& entry);
    static const std::map<Biomes, std::vector<std::string>>& Rooms();

    void Init(Object& owner);
    void Destroy();
    /// Throws for an address that the map does not hold; does nothing for the room already loaded.
    void Load(const std::string& address);
    void Travel();
    void TravelDevHall() { Load("Room_DevHall"); }
    void OnSelectBiome(int selected);
    void OpenInput();
    void OnSubmit();
    void OnCancel();
    void OnShortcut(int key);

    bool IsOpen() const { return shortcutOpen; }

    FIELDS(RoomShortcut, void, shortcutScreen, inputField, biomeDropdown, roomDropdown, quickAdresses)

private:
    void Close();

    std::unique_ptr<ShortcutsInputs> inputs;
    Object* owner = nullptr;
    bool shortcutOpen = false;
};

/// A label with the name of the room that the hero is in.
class RoomDisplayTool {
public:
    Ref<Text> room;

    void Init(Object& owner);
    void Destroy(Object& owner);
    void OnLoadFinished(Level::Room& loaded, Level::DoorDirection door);

    FIELDS(RoomDisplayTool, void, room)
};

/// Every quest and whether the current slot has completed it, refreshed while shown.
class QuestDebug {
public:
    /// Fixed-step seconds between refreshes.
    float delayToUpdate = 2;
    Ref<SceneObject> questContainer;
    Ref<Text> questList;
    std::vector<Ref<QuestCounter>> quests;

    void Init(Object& owner);
    void Destroy() { inputs.reset(); }
    void OnDisplayQuests();
    void UpdateText();
    void FixedUpdate();

    FIELDS(QuestDebug, void, delayToUpdate, questContainer, questList, quests)

private:
    std::unique_ptr<QuestDebugInput> inputs;
    float timer = 0;
};

/// The developers' tools of the gameplay scene: room travel, the room label and the quest list, each switched on by a
/// flag of the platform settings, and buttons for the hall and the fog layers.
class GameplayTools : public Component {
public:
    RoomDisplayTool roomDisplay;
    RoomShortcut roomShortcut;
    QuestDebug questDebug;

    void Teleport() { roomShortcut.Travel(); }
    void TeleportDevHall() { roomShortcut.TravelDevHall(); }
    void ToogleFogsBack() { ToogleFogs("Back"); }
    void ToogleFogsFront() { ToogleFogs("Front"); }
    void OnSubmit() { roomShortcut.OnSubmit(); }
    void OnCancel() { roomShortcut.OnCancel(); }
    void OpenShortcut() { roomShortcut.OpenInput(); }
    void OnSelectBiome(int selected) { roomShortcut.OnSelectBiome(selected); }

    void OnCreated() override;
    void FixedUpdate() override { questDebug.FixedUpdate(); }
    void OnDestroyed() override;

    FIELDS(GameplayTools, Component, roomDisplay, roomShortcut, questDebug)

private:
    static void ToogleFogs(std::string_view layer);
};

/// Shakes the camera on request, to try a shake out while the game runs.
class ShakeTest : public Component {
public:
    bool Enabled() const { return IsActiveAndEnabled(); }
    void TestShake(const ShakeData& shake);

    FIELDS(ShakeTest, Component)
};

}  // namespace Morvaine::DevTools
