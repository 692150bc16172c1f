#pragma once

#include <string>

/// The folder of a run's saves and preferences, which one run at a time may use.
namespace Morvaine::inline Engine::DataFolder {

/// Makes the folder if need be and holds it until Release, or until the process ends however it ends. Throws FileError
/// with a message for the player when the folder cannot be used: no folder is named, something else stands in its
/// place, or another run holds it. A folder that can be read but not written is only warned of: the run goes on, and
/// each save that fails says so. What a run that was cut short left half-written is cleared away.
void Take(const std::string& folder);
void Release();

}  // namespace Morvaine::inline Engine::DataFolder
