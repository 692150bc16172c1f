#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/base/log.hpp"
#include "engine/host/command_line.hpp"
#include "playthrough.hpp"
#include "world/map/map_settings.hpp"

namespace {

using namespace Morvaine;

/// An empty data folder, so that a script never touches a player's saves. Made only for a run that is given none,
/// so that a run killed on a folder of its caller's leaves nothing behind.
struct ScratchFolder {
    std::string path;

    void Make() {
        path = std::filesystem::temp_directory_path() / "morvaine-play-XXXXXX";
        if (!mkdtemp(path.data())) throw Play::Failure("cannot make the folder " + path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

int Run(int argc, char** argv) {
    ScratchFolder scratch;
    HostOptions options;
    std::string scriptPath, pictureFolder;
    std::vector<std::string> extraContent;
    CLI::App commandLine("Plays Morvaine from a script, with no window and on a virtual clock.");
    AddHostFlags(commandLine, options);
    options.seed = 1;
    options.headless = true;
    CLI::Option* scriptOption = commandLine.add_option("script", scriptPath, "A .play file")->required();
    commandLine.add_option("--out", pictureFolder, "Where pictures are written")->type_name("DIR");
    commandLine.add_option("--scene", options.firstScene, "Starts in this scene")->type_name("NAME");
    commandLine.add_option("--extra-content", extraContent, "Adds to the content")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    CLI11_PARSE(commandLine, argc, argv);

    // The script's own flags first, then the command line again, which overrules them.
    const Play::Script script = Play::Script::Read(scriptPath);
    scriptOption->required(false);
    commandLine.parse(std::vector<std::string>(script.flags.rbegin(), script.flags.rend()));
    const bool dataFolderGiven = commandLine.count("--data-dir") > 0;
    CLI11_PARSE(commandLine, argc, argv);
    if (!dataFolderGiven && commandLine.count("--data-dir") == 0) {
        scratch.Make();
        options.dataFolder = scratch.path;
    }
    options.contentFolders.insert(options.contentFolders.end(), extraContent.begin(), extraContent.end());
    options.checkContent = &MapSettings::CheckWorld;

    Play::Playthrough(options, pictureFolder).Run(script);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
