#include <CLI/CLI.hpp>

#include "engine/base/log.hpp"
#include "engine/host/command_line.hpp"
#include "world/map/map_settings.hpp"

int main(int argc, char** argv) {
    using namespace Morvaine;
    CLI::App commandLine("Morvaine, a side-scrolling action-adventure.");
    HostOptions options;
    AddHostFlags(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);
    // A world with a bad room does not start at all, rather than drop the hero into nothing later.
    options.checkContent = &MapSettings::CheckWorld;
    try {
        Application(options).Run();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
