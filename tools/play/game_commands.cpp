#include <fmt/core.h>

#include "core/shell/game_manager.hpp"
#include "engine/content/enums.hpp"
#include "playthrough.hpp"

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

}  // namespace

AT_STARTUP(AddCommand("load SCENE", LoadScene));

}  // namespace Morvaine::Play
