#include "engine/host/command_line.hpp"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "engine/host/build_info.hpp"

namespace Morvaine::inline Engine {
namespace {

std::string UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/morvaine";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/morvaine";
}

Vector2Int ParseSize(const std::string& text) {
    Vector2Int size;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.x, &size.y, &extra) != 2 || size.x < 16 || size.y < 16) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
    return size;
}

}  // namespace

void AddHostFlags(CLI::App& commandLine, HostOptions& options) {
    options.dataFolder = UserDataFolder();
    options.contentFolders = {BuildInfo::SourceFolder() + "/content"};
    commandLine.set_version_flag("--version", "Morvaine " + BuildInfo::Version());
    commandLine.add_option("--data-dir", options.dataFolder, "Where saves and preferences are kept")->type_name("DIR");
    commandLine.add_option("--content", options.contentFolders, "The content folder; a second one adds to the first")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.screenSize = ParseSize(text); },
            "A window that stands for the whole screen")
        ->type_name("WxH");
    commandLine.add_flag("--touch", options.touch, "The touch interface, with the mouse as a finger");
    commandLine.add_option("--seed", options.seed, "Makes the random numbers repeatable")->type_name("N");
}

}  // namespace Morvaine::inline Engine
