#pragma once

#include <string>

namespace Morvaine::inline Engine::BuildInfo {

std::string Version();
/// The checkout that this program was built from.
std::string SourceFolder();

}  // namespace Morvaine::inline Engine::BuildInfo
