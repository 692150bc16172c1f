#pragma once

#include "engine/host/application.hpp"

namespace CLI {
class App;
}

namespace Morvaine::inline Engine {

/// Gives `options` their defaults and adds the flags that set them.
void AddHostFlags(CLI::App& commandLine, HostOptions& options);

}  // namespace Morvaine::inline Engine
