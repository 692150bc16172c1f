// Feeds any bytes to the game as slot 0's save file and does with it what the game does: the slot screen reads its
// record, and only a record that reads is loaded, repaired and played for a few seconds, saving at its doors into
// slot 1; then it is saved again and read back. A damaged save may be refused or repaired; it must never crash, hang,
// corrupt memory or throw where the game would not catch it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/persistence/persistence_manager.hpp"
#include "core/shell/game_manager.hpp"
#include "data/player_model/slot_data.hpp"
#include "engine/base/log.hpp"
#include "engine/host/preferences.hpp"
#include "engine/scene/scene.hpp"
#include "fuzz_game.hpp"

using namespace Morvaine;

namespace {

/// Seconds of play on what was loaded, where every overflow of a repaired value would show.
constexpr int PlayedFrames = 150;
constexpr int SettlingFrames = 60;

void RunUntil(Fuzz::FuzzGame& game, const std::function<bool()>& done, const char* what) {
    for (int frame = 0; frame < 1000 && !done(); ++frame) game.Frames(1);
    if (done()) return;
    fprintf(stderr, "The game never reached %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Fuzz::FuzzGame game;
    // What the game would let go uncaught is a finding, as a crash is.
    [[maybe_unused]] static const auto listening = Log::OnLine().Subscribe([](LogLevel level, const std::string& line) {
        if (level != LogLevel::Uncaught) return;
        fprintf(stderr, "Uncaught: %s\n", line.c_str());
        std::abort();
    });
    std::filesystem::create_directories(game.DataFolder());
    // What the game kept aside from the inputs before.
    for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder())) {
        if (entry.path().string().find(".corrupt") != std::string::npos) std::filesystem::remove_all(entry.path());
    }
    std::ofstream(game.DataFolder() + "/SaveSlot0.morvaine", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));

    // The slot screen: a file that cannot be read, or whose record is of another kind, is shown as such and never
    // loaded.
    try {
        if (!PersistenceManager::LoadDataFromSlot<std::shared_ptr<GameSlotData>>(0, nullptr)) return 0;
    } catch (const std::exception&) {
        return 0;
    }

    PersistenceManager::LoadSlot(0);
    Preferences::SetInt("CurrentSlot", 1);
    Preferences::SetInt("LoadState", 1);
    GameManager::RequestLoadScene(GameScene::Gameplay);
    RunUntil(game, [] { return Scenes::Active() && Scenes::Active()->name == "Gameplay"; }, "the gameplay scene");
    game.Frames(PlayedFrames);

    PersistenceManager::SaveSlot(1);
    PersistenceManager::LoadSlot(1);
    GameSlotData::LoadCurrent();
    // Back where the next input begins, with nothing of the gameplay scene left.
    GameManager::RequestLoadScene(GameScene::Intro);
    RunUntil(game, [] { return !Scenes::Find("Gameplay") && Scenes::Active() && Scenes::Active()->name == "Intro"; },
             "the title");
    game.Frames(SettlingFrames);  // the fade in, which would refuse the next change of scene
    return 0;
}
