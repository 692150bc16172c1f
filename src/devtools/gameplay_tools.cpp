/*
 * Builds the debugging aids of the gameplay scene and passes the scene's events on to them.
 * OnCreated sets up the room label, room travel and the quest list; the label, the function keys
 * and the quest toggle each depend on a platform flag, while the room pickers are filled
 * regardless. Travel by picker, key or typed address ends in RoomShortcut::Load, which resolves an
 * address in the map and asks the level manager for the room. The typed-address screen takes the
 * player's input away while open, so closing it and destroying the tools both hand it back.
 */
#include "devtools/gameplay_tools.hpp"

#include <fmt/format.h>

#include <charconv>

#include "core/shake/shaker.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "engine/base/time.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/scene/scene.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/level/map_data.hpp"
#include "world/level/room.hpp"

namespace Morvaine::DevTools {

REGISTER(GameplayTools, &GameplayTools::Teleport, &GameplayTools::TeleportDevHall, &GameplayTools::ToogleFogsBack,
         &GameplayTools::ToogleFogsFront, &GameplayTools::OnSubmit, &GameplayTools::OnCancel,
         &GameplayTools::OpenShortcut, &GameplayTools::OnSelectBiome);
REGISTER(ShakeTest);

namespace {

PlatformSettings& Platform() { return GameSettings::Platform(); }

/// "01" to "last" as two digits, without the numbers skipped.
std::vector<std::string> Numbered(int first, int last, std::initializer_list<int> skipped = {}) {
    std::vector<std::string> entries;
    // Both ends are included: 1 to 41 without 2 and 40 gives "01", "03" and so on up to "39" and
    // "41", 39 entries in all.
    for (int number = first; number <= last; ++number) {
        if (std::find(skipped.begin(), skipped.end(), number) == skipped.end())
            entries.push_back(fmt::format("{:02}", number));
    }
    return entries;
}

std::vector<std::string> With(std::vector<std::string> entries, std::string last) {
    entries.push_back(std::move(last));
    return entries;
}

}  // namespace

// Room travel

Level::MapData& RoomShortcut::Map() { return Gameplay::GameplayController::Map(); }
const std::string& RoomShortcut::CurrentAdress() { return Level::LevelManager::CurrentRoomInfo.Address; }

// Built on the first call and shared afterwards. The map iterates in enum order and has a list for
// every biome, so a position in the biome dropdown equals the enum's value: Cave is 0, Vyr is 6.
// Travel and OnSelectBiome cast the index on that basis; a biome left out here would shift those
// behind it.
const std::map<RoomShortcut::Biomes, std::vector<std::string>>& RoomShortcut::Rooms() {
    static const std::map<Biomes, std::vector<std::string>> rooms{
        {Biomes::Cave, Numbered(1, 41, {2, 40})},
        {Biomes::Forest, With(Numbered(2, 31), "Terrakan")},
        {Biomes::City, Numbered(1, 14)},
        {Biomes::Float, Numbered(1, 26, {8, 16, 20})},
        {Biomes::Temple, With(Numbered(1, 29), "KandorRoom")},
        {Biomes::Cat, Numbered(1, 63, {14, 33, 44, 55})},
        {Biomes::Vyr, Numbered(1, 19)},
    };
    return rooms;
}

// An entry counts as a number only if parsing uses up its whole text. The text itself goes into
// the address, so the leading zero survives: Cave with "07" gives "Room_Cave 07", Forest with
// "Terrakan" gives "Room_Terrakan".
std::string RoomShortcut::AddressOf(Biomes biome, const std::string& entry) {
    int number = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
    const bool isNumber = error == std::errc() && end == entry.data() + entry.size();
    return "Room_" + (isNumber ? fmt::format("{0} {1}", EnumName(biome), entry) : entry);
}

void RoomShortcut::Init(Object& tools) {
    owner = &tools;
    if (biomeDropdown) {
        biomeDropdown->ClearOptions();
        for (const auto& [biome, entries] : Rooms()) biomeDropdown->AddOptions({std::string(EnumName(biome))});
        biomeDropdown->onValueChanged.Subscribe(&tools, [this](int selected) { OnSelectBiome(selected); });
    }
    // Fills the room list for the first biome, since no change event has come yet to do it.
    OnSelectBiome(0);
    if (!Platform().roomShortcuts) return;

    inputs = std::make_unique<ShortcutsInputs>(true);
    Event<>* keys[] = {&inputs->OnShortcutF1, &inputs->OnShortcutF2,  &inputs->OnShortcutF3, &inputs->OnShortcutF4,
                       &inputs->OnShortcutF5, &inputs->OnShortcutF6,  &inputs->OnShortcutF7, &inputs->OnShortcutF8,
                       &inputs->OnShortcutF9, &inputs->OnShortcutF10, &inputs->OnShortcutF11};
    // The key number is captured by value, so each handler keeps its own after the loop has ended.
    for (int key = 1; key <= 11; ++key) keys[key - 1]->Subscribe(&tools, [this, key] { OnShortcut(key); });
    inputs->OnShortcutF12.Subscribe(&tools, [this] { OpenInput(); });
}

void RoomShortcut::Destroy() {
    inputs.reset();
    // Destroyed with the screen still open, the tool would otherwise leave the player without
    // input.
    if (shortcutOpen && owner) PlayerReference::SetActivePlayerInput(true, owner);
    shortcutOpen = false;
}

void RoomShortcut::Load(const std::string& address) {
    const Level::MapSlot& slot = Map().FindRoom(address);
    if (slot.Address == CurrentAdress()) return;
    Level::LevelManager::LoadRoomAsync(slot.RoomIndex, Level::DoorDirection::None);
}

void RoomShortcut::Travel() {
    if (!biomeDropdown || !roomDropdown) return;
    const auto biome = static_cast<Biomes>(biomeDropdown->GetValue());
    const std::vector<std::string>& entries = Rooms().at(biome);
    const int room = roomDropdown->GetValue();
    if (room < 0 || room >= static_cast<int>(entries.size())) return;
    try {
        Load(AddressOf(biome, entries[room]));
    } catch (const std::exception&) {
        // A room of the table that has not been made yet: the picker simply does not go there.
    }
}

void RoomShortcut::OnSelectBiome(int selected) {
    if (!roomDropdown) return;
    const auto found = Rooms().find(static_cast<Biomes>(selected));
    roomDropdown->ClearOptions();
    if (found != Rooms().end()) roomDropdown->AddOptions(found->second);
    // The old position may lie past the end of the new list: Cat has 59 rooms, Vyr only 19.
    roomDropdown->SetValueWithoutNotify(0);
}

void RoomShortcut::OpenInput() {
    // Player input that is already off while the screen is closed was switched off elsewhere;
    // opening now would make Close switch it back on too early. An open screen can still be closed
    // by the same key.
    if (!shortcutOpen && !PlayerReference::InputActive()) return;
    if (shortcutOpen) return Close();
    shortcutOpen = true;
    PlayerReference::SetActivePlayerInput(false, owner);
    if (shortcutScreen) shortcutScreen->SetActive(true);
    if (inputField) EventSystem::SetSelected(inputField->sceneObject);
}

void RoomShortcut::Close() {
    shortcutOpen = false;
    PlayerReference::SetActivePlayerInput(true, owner);
    if (shortcutScreen) shortcutScreen->SetActive(false);
}

void RoomShortcut::OnCancel() {
    Close();
    EventSystem::SetSelected(nullptr);
}

void RoomShortcut::OnSubmit() {
    const std::string typed = inputField ? inputField->GetText() : std::string();
    // The text is read first, then the screen closes before the load, so player input is back even
    // when Load throws for an unknown address.
    OnCancel();
    Load(typed);
}

void RoomShortcut::OnShortcut(int key) {
    // Keys count from 1 and the list from 0, so F1 takes entry 0. The size is checked because the
    // list is an editable field and may be shorter than eleven.
    if (key < 1 || key > static_cast<int>(quickAdresses.size())) return;
    Load(quickAdresses[key - 1]);
}

// The room label

void RoomDisplayTool::Init(Object& owner) {
    const bool shown = Platform().displayRoom;
    if (room) room->sceneObject->SetActive(shown);
    if (shown)
        Level::LevelManager::OnLoadFinished.Subscribe(
            &owner, [this](Level::Room& loaded, Level::DoorDirection door) { OnLoadFinished(loaded, door); });
}

// The event is static and outlives this component, while the handler holds a pointer into it.
void RoomDisplayTool::Destroy(Object& owner) { Level::LevelManager::OnLoadFinished.UnsubscribeAll(&owner); }

void RoomDisplayTool::OnLoadFinished(Level::Room& loaded, Level::DoorDirection) {
    if (room) room->SetText("Room: " + loaded.Name());
}

// Quests

void QuestDebug::Init(Object& owner) {
    if (!Platform().questDebug) return;
    inputs = std::make_unique<QuestDebugInput>(true);
    inputs->OnDisplayQuests.Subscribe(&owner, [this] { OnDisplayQuests(); });
}

void QuestDebug::OnDisplayQuests() {
    if (!questContainer) return;
    questContainer->SetActive(!questContainer->IsActiveSelf());
    // FixedUpdate skips a hidden list, so its text may be old by the time it is shown again.
    if (questContainer->IsActiveSelf()) UpdateText();
}

void QuestDebug::UpdateText() {
    std::string text;
    for (const Ref<QuestCounter>& quest : quests) {
        if (quest) text += fmt::format("{0} - {1}\n", quest->name, quest->QuestIsCompleted() ? "True" : "False");
    }
    if (questList) questList->SetText(text);
}

void QuestDebug::FixedUpdate() {
    if (!questContainer || !questContainer->IsActiveSelf()) return;
    timer += Time::FixedDelta;
    if (timer < delayToUpdate) return;
    // Subtracting instead of zeroing carries the overshoot into the next wait: with a delay of 2,
    // a timer at 2.01 goes on from 0.01.
    timer -= delayToUpdate;
    UpdateText();
}

// The component

void GameplayTools::OnCreated() {
    roomDisplay.Init(*this);
    roomShortcut.Init(*this);
    questDebug.Init(*this);
}

void GameplayTools::OnDestroyed() {
    roomDisplay.Destroy(*this);
    roomShortcut.Destroy();
    questDebug.Destroy();
}

void GameplayTools::ToogleFogs(std::string_view layer) {
    const Ref<SceneObject> fogs = Scenes::FindObject("ShaderFogs");
    if (!fogs) return;
    if (const Ref<Transform> child = fogs->transform->Find(layer))
        child->sceneObject->SetActive(!child->sceneObject->IsActiveSelf());
}

void ShakeTest::TestShake(const ShakeData& shake) { Shaker::RequestShake(shake.shakeParameters); }

}  // namespace Morvaine::DevTools
