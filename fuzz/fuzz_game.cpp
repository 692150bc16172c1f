/*
 * Boots one headless application in a temporary folder of its own, steps it on request in slices
 * of 0.02 seconds, and clears the folder away at the end.
 */
#include "fuzz_game.hpp"

#include <cstdlib>
#include <filesystem>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/host/build_info.hpp"

namespace Morvaine::Fuzz {

FuzzGame::FuzzGame() : folder(std::filesystem::temp_directory_path() / "morvaine-fuzz-XXXXXX") {
    // mkdtemp writes the real name over the X's in place, so dataFolder can only be built after
    // it.
    if (!mkdtemp(folder.data())) throw FileError("Cannot make " + folder);
    dataFolder = folder + "/data";
    Log::SetPrintLevel(LogLevel::Uncaught);
    application = std::make_unique<Application>(HostOptions{.dataFolder = dataFolder,
                                                             .contentFolders = {BuildInfo::SourceFolder() + "/content"},
                                                             .seed = 1,
                                                             .headless = true});
    Frames(5);  // the first scene starts the settings and the services
}

FuzzGame::~FuzzGame() {
    // The application ends first, while the folder it was given still exists.
    application.reset();
    std::filesystem::remove_all(folder);
}

void FuzzGame::Frames(int count) {
    while (count-- > 0) application->Step(0.02);
}

}  // namespace Morvaine::Fuzz
