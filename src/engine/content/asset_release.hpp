#pragma once

#include "engine/content/asset.hpp"

namespace Morvaine::inline Engine {

namespace Catalogue {

/// Lets go of each template, sprite and graph that only references have asked for when no living object refers to
/// it, neither itself nor through the assets that they hold: a reference to it loads it again when it is next used.
/// Returns how many went. Run it where a pause does not show, as behind the fade of a change of room.
int ReleaseUnheld();

/// A live user that keeps a pointer to an asset from frame to frame, such as a running graph: an asset with one
/// is never let go.
void AddUser(const Asset& asset);
void RemoveUser(const Asset& asset);

}  // namespace Catalogue

}  // namespace Morvaine::inline Engine
