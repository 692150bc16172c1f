/*
 * Drives the developers' tools in a running game with simulated keys. The fixture starts in the
 * developers' hall, and each test calls Play first, which sets the platform flags, loads the
 * gameplay scene, makes sure there is a hero and finds the tools. After that the tests press keys
 * and look at the tools' child objects and the input lock. The room table is checked apart,
 * without a running game.
 */
#include <gtest/gtest.h>

#include "core/shell/game_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "devtools/application_tools.hpp"
#include "devtools/gameplay_tools.hpp"
#include "engine/host/preferences.hpp"
#include "engine/input/simulated_input.hpp"
#include "engine/scene/scene.hpp"
#include "support/game_test.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::DevTools {
namespace {

using Level::LevelManager::CurrentRoomInfo;

TEST(RoomTable, GivesEveryBiomeItsRoomsAndTheirAddresses) {
    using Biomes = RoomShortcut::Biomes;
    // The entry is an index from zero and does not follow the room's number: entry 1 of the caves
    // is "Cave 03". Some rooms have a name instead of a number, such as the forest's last, entry
    // 30 of 31.
    const struct {
        Biomes biome;
        size_t count, entry;
        const char* address;
    } cases[] = {{Biomes::Cave, 39, 1, "Room_Cave 03"},       {Biomes::Forest, 31, 30, "Room_Terrakan"},
                 {Biomes::City, 14, 13, "Room_City 14"},      {Biomes::Float, 23, 7, "Room_Float 09"},
                 {Biomes::Temple, 30, 29, "Room_KandorRoom"}, {Biomes::Cat, 59, 13, "Room_Cat 15"},
                 {Biomes::Vyr, 19, 0, "Room_Vyr 01"}};
    size_t total = 0;
    for (const auto& c : cases) {
        const std::vector<std::string>& entries = RoomShortcut::Rooms().at(c.biome);
        EXPECT_EQ(entries.size(), c.count) << EnumName(c.biome);
        EXPECT_EQ(RoomShortcut::AddressOf(c.biome, entries.at(c.entry)), c.address);
        total += entries.size();
    }
    // 39 + 31 + 14 + 23 + 30 + 59 + 19.
    EXPECT_EQ(total, 215u);
}

class DeveloperTools : public GameTest {
protected:
    DeveloperTools() {
        // Has to be set before the start below.
        options.firstScene.reset();
        StartInTheDevelopersHall();
    }

    /// A new game in its first room, with the tools that the flags allow.
    void Play(const std::function<void(PlatformSettings&)>& flags) {
        ASSERT_TRUE(RunUntil([] { return Scenes::Active() && Scenes::Active()->name == "Intro"; }));
        // Set between the intro and the gameplay scene, so that the tools find the flags in place
        // when they load.
        flags(GameSettings::Platform());
        Preferences::SetInt("CurrentSlot", -1);
        GameManager::RequestLoadScene(GameScene::Gameplay);
        ASSERT_TRUE(RunUntil([] { return Gameplay::GameplayController::Instance.IsSet(); }));
        // If the scene brings no hero, a plain body with a collider takes the part, and its one
        // transform serves for all three of the player's references.
        if (!Scenes::FindObject("Player")) {
            const Ref<SceneObject> hero = Spawn(R"({"layer": "Player", "Rigidbody": {"freezeRotation": true},
                "BoxCollider": {"size": [0.4, 1], "offset": [0, 0.5]}})");
            hero->name = "Player";
            PlayerReference::SetPlayerReference(hero->transform, hero->transform, hero->transform);
        }
        // The address alone does not count as arrival; the loading must have ended too.
        ASSERT_TRUE(
            RunUntil([] { return CurrentRoomInfo.Address == "Room_DevHall" && !Level::LevelManager::IsLoading(); }));
        tools = Scenes::FindObject("Developer tools");
        ASSERT_TRUE(tools) << "the gameplay scene holds the tools";
        Frames(3);
    }

    void Press(const char* key) {
        // The frame between lets the game see the key go down. The one after the release lets it
        // see the key up, so that a second press of the same key counts as new.
        SimulatedInput::Hold(key);
        Frames();
        SimulatedInput::Release(key);
        Frames();
    }
    // The path must exist, since the result of Find is used at once.
    Ref<SceneObject> Child(const char* path) const { return tools->transform->Find(path)->sceneObject; }

    Ref<SceneObject> tools;
};

TEST_F(DeveloperTools, AnAddressTypedOnTheTravelScreenTakesTheHeroThereAndGivesTheInputBack) {
    Play([](PlatformSettings& platform) { platform.roomShortcuts = true; });
    Press("f12");
    ASSERT_TRUE(Child("Travel")->IsActiveSelf());
    EXPECT_FALSE(PlayerReference::InputActive()) << "the typed keys must not move the hero";

    SimulatedInput::Type("Room_DevEast");
    Press("enter");
    EXPECT_FALSE(Child("Travel")->IsActiveSelf());
    EXPECT_TRUE(
        RunUntil([] { return CurrentRoomInfo.Address == "Room_DevEast" && !Level::LevelManager::IsLoading(); }));
    // Leaves time for the change of room to give back the input it holds itself.
    Frames(30);
    EXPECT_TRUE(PlayerReference::InputActive()) << "the screen let go of the hero, and so did the change of room";

    // The fixture's address acts as the locker, and the release at the end must name the same one.
    PlayerReference::SetActivePlayerInput(false, this);
    Press("f12");
    EXPECT_FALSE(Child("Travel")->IsActiveSelf()) << "a cutscene holding the input keeps the screen shut";
    PlayerReference::SetActivePlayerInput(true, this);
}

TEST_F(DeveloperTools, TheFlagsDecideWhichKeysDoAnything) {
    Play([](PlatformSettings& platform) {
        // The keys of both switched-off tools are pressed below and must change nothing, while the
        // statistics start out visible.
        platform.roomShortcuts = false;
        platform.hideUI = false;
        platform.profiler = true;
    });
    Press("f12");
    EXPECT_FALSE(Child("Travel")->IsActiveSelf());
    Press("u");
    EXPECT_TRUE(ApplicationTools::ShowingUI);

    const Ref<Text> statistics = Child("Statistics")->GetComponent<Text>();
    ASSERT_TRUE(Child("Statistics")->IsActiveSelf());
    // Gives the statistics time to write their text.
    RunFor(0.5);
    const std::string text = statistics->GetText();
    EXPECT_TRUE(text.starts_with("Graphics: ")) << text;
    EXPECT_NE(text.find("\nMemory -> GC: "), text.npos) << text;
    EXPECT_NE(text.find("/ Draw Calls Count: "), text.npos) << text;
    Press("i");
    EXPECT_FALSE(Child("Statistics")->IsActiveSelf());
}

TEST_F(DeveloperTools, TheInterfaceSwitchFadesEveryListedGroupAndBack) {
    Play([](PlatformSettings& platform) { platform.hideUI = true; });
    // The tool sits on a child and lists the panel's group, so the fade has to reach a group on
    // another object.
    const Ref<SceneObject> panel =
        Spawn(R"({"CanvasGroup": {}, "children": {"Tool": {"UIVisibilityTool": {"uiGroup": ["#^"]}}}})");
    Frames();
    const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>();
    Press("u");
    // The fade has reached its end by the time Press returns.
    EXPECT_EQ(group->alpha, 0);
    Press("u");
    EXPECT_EQ(group->alpha, 1);
}

}  // namespace
}  // namespace Morvaine::DevTools
