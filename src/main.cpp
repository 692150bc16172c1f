#include <CLI/CLI.hpp>

#include "engine/base/log.hpp"
#include "engine/host/command_line.hpp"

int main(int argc, char** argv) {
    using namespace Morvaine;
    CLI::App commandLine("Morvaine, a side-scrolling action-adventure.");
    HostOptions options;
    AddHostFlags(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);
    try {
        Application(options).Run();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
