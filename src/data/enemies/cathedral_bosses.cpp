/*
 * Registers the cathedral boss records, one for each struct in the header.
 */
#include "data/enemies/cathedral_bosses.hpp"

namespace Morvaine {

REGISTER(AmonSettings);
REGISTER(BlackVirtueSettings);
REGISTER(EloriaSettings);
REGISTER(EloriaCorruptionSettings);
REGISTER(DanuStageASettings);
REGISTER(DanuStageBSettings);

}  // namespace Morvaine
