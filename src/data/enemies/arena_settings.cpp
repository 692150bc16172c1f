/*
 * Registers the arena's enemy and settings records, but not ArenaWave.
 */
#include "data/enemies/arena_settings.hpp"

namespace Morvaine {

REGISTER(ArenaEnemy);
REGISTER(ArenaSettings);

}  // namespace Morvaine
