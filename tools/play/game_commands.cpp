#include <fmt/core.h>

#include <fmt/ranges.h>

#include "core/shell/game_manager.hpp"
#include "engine/content/enums.hpp"
#include "playthrough.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Play {

namespace {

/// Goes to a scene of the game the way its menus do, behind the fade: `load Gameplay`.
void LoadScene(Playthrough&, const Words& words) {
    for (const GameScene scene : {GameScene::Intro, GameScene::MainMenu, GameScene::Cutscene, GameScene::Gameplay}) {
        if (EnumName(scene) == words.Text(0)) {
            GameManager::RequestLoadScene(scene);
            return;
        }
    }
    throw Failure(fmt::format("no scene of the game is called {}", words.Text(0)));
}

/// Takes the hero to a room as the developers' room travel does, with no door: `travel Room_Cave 12`. The room may
/// still be loading afterwards; `within 20 room ...` waits for it.
void Travel(Playthrough& game, const Words& words) {
    const std::string address = fmt::format("{}", fmt::join(words.list, " "));
    if (Level::LevelManager::CurrentRoomInfo.Address.empty()) throw Failure("there is no room to travel from");
    const Async<> loading = Level::LevelManager::LoadRoomAsync(address, Level::DoorDirection::None);
    if (loading.IsDone()) loading.Result();  // an unknown address is its error
    game.Step();
}

/// Marks every slot of the world found, as the developers' map tool does.
void ExploreAll(Playthrough& game, const Words&) {
    if (!Gameplay::GameplayController::Instance) throw Failure("there is no journey under way");
    Gameplay::GameplayController::Instance->ExploreTheFullMap();
    game.Step();
}

}  // namespace

AT_STARTUP(AddCommand("explore", ExploreAll));
AT_STARTUP(AddCommand("load SCENE", LoadScene));
AT_STARTUP(AddCommand("travel ROOM...", Travel));

}  // namespace Morvaine::Play
