/*
 * Returns the version and source folder fixed by macros at compile time.
 */
#include "engine/host/build_info.hpp"

namespace Morvaine::inline Engine {

std::string BuildInfo::Version() { return MORVAINE_VERSION; }
std::string BuildInfo::SourceFolder() { return MORVAINE_SOURCE_DIR; }

}  // namespace Morvaine::inline Engine
