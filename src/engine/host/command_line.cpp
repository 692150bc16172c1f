/*
 * Ties command-line flags to a HostOptions. AddHostFlags fills in the defaults, then registers
 * options that write into the same object during the parse, so that object must outlive it. The
 * size and the seed go through parsers that throw CLI::ValidationError on bad text.
 */
#include "engine/host/command_line.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/host/build_info.hpp"

namespace Morvaine::inline Engine {
namespace {

std::string UserDataFolder() {
    // An empty XDG_DATA_HOME counts as unset; without HOME as well, the folder lies under the
    // working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/morvaine";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/morvaine";
}

Vector2Int ParseSize(const std::string& text) {
    Vector2Int size;
    char extra = 0;
    // The trailing %c must match nothing: 1280x720 gives 2 and passes, 1280x720p gives 3 and is
    // refused.
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.x, &size.y, &extra) != 2 || size.x < 16 || size.y < 16) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
    return size;
}

/// A whole number from 0 to 2^64 - 1, written out: no sign, no wrapping round.
uint64_t ParseSeed(const std::string& text) {
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars stops without an error at the first character that is no digit, so only the end
    // test refuses 12a; a number past the range sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
    }
    return seed;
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
    commandLine
        .add_option_function<std::string>(
            "--seed", [&options](const std::string& text) { options.seed = ParseSeed(text); },
            "Makes the random numbers repeatable")
        ->type_name("N");
}

}  // namespace Morvaine::inline Engine
