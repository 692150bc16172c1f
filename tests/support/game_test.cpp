/*
 * Gives a test its own application, a temporary folder for data and content, and a record of the
 * log. Tests build assets and objects from JSON, then advance time by fixed steps. Restart
 * replaces the application and drops the built assets, so references from before it must not be
 * used afterwards.
 */
#include "support/game_test.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/base/files.hpp"
#include "engine/content/json.hpp"
#include "engine/host/build_info.hpp"
#include "engine/scene/lifecycle.hpp"

namespace Morvaine {

// mkdtemp replaces the six X characters in place, so folder holds the real path afterwards.
GameTest::GameTest() : folder(std::filesystem::temp_directory_path() / "morvaine-XXXXXX") {
    if (!mkdtemp(folder.data())) throw FileError("Cannot make " + folder);
    std::filesystem::create_directory(folder + "/content");
    options = {.dataFolder = folder + "/data",
               .contentFolders = {BuildInfo::SourceFolder() + "/content", folder + "/content"},
               .seed = 1,
               .headless = true,
               .firstScene = ""};
    Log::SetPrintLevel(LogLevel::Warning);
    // Subscribing before Restart also records what the application logs while it starts.
    listening = Log::OnLine().Subscribe([this](LogLevel level, const std::string& line) {
        lines.push_back(line);
        if (level == LogLevel::Uncaught) uncaught.push_back(line);
    });
    Restart();
}

GameTest::~GameTest() {
    Expire();  // the derived fixture has gone, so its handlers must not hear the shutdown
    // The application goes before the assets because its objects may still point to them. The log
    // is left last, so errors during shutdown are reported too.
    application.reset();
    built.clear();
    Lifecycle::FreeDestroyed();
    Log::OnLine().Unsubscribe(listening);
    for (const std::string& line : uncaught) ADD_FAILURE() << "Uncaught: " << line;
    std::filesystem::remove_all(folder);
}

void GameTest::Restart() {
    // Resetting first keeps the old and new applications from existing together, as a bare
    // assignment would build the new one before destroying the old.
    application.reset();
    built.clear();
    application = std::make_unique<Application>(options);
}

void GameTest::AddContent(const std::string& file, const std::string& text) {
    Files::WriteSafely(folder + "/content/" + file, text);
    Restart();
}

void GameTest::StartInTheDevelopersHall() {
    std::string map = Files::Read(BuildInfo::SourceFolder() + "/content/world/map.json").value_or("");
    // The quotes are part of the search, so a longer room name that starts alike does not match.
    const std::string cave = "\"Room_Cave 01\"";
    if (const size_t at = map.find(cave); at != std::string::npos) map.replace(at, cave.size(), "\"Room_DevHall\"");
    AddContent("world/map.json", map);
}

void GameTest::Frames(int count) {
    while (count-- > 0) application->Step(frameSeconds);
}

void GameTest::RunFor(double seconds) { Frames(RoundToInt(seconds / frameSeconds)); }

bool GameTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before any step, so one that already holds costs no frame. A limit
    // of 3 steps allows 3 frames and 4 tests.
    for (int left = RoundToInt(limitSeconds / frameSeconds); !condition(); Frames()) {
        if (left-- == 0) return false;
    }
    return true;
}

Asset& GameTest::BuildAsset(const std::string& json) {
    return *built.emplace_back(Catalogue::Build(Catalogue::Expand(Json::Parse(json), "test"), "test", "Test"));
}

Ref<SceneObject> GameTest::Spawn(const std::string& json, const Placement& placement) {
    const auto& source = dynamic_cast<Template&>(BuildAsset(json));
    const Ref<SceneObject> object = Instantiate(&source, placement);
    // The copy takes the name from the JSON, which tests rely on for saved state and messages.
    if (object) object->name = source.root->name;
    return object;
}

// Counts lines that contain the text, not occurrences, over the whole test: Restart does not empty
// the record.
int GameTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace Morvaine
