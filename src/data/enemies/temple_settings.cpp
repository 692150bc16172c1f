/*
 * Registers the temple settings; aberrationWorm adds no line here, since it reuses SlimeSettings.
 */
#include "data/enemies/temple_settings.hpp"

namespace Morvaine {

REGISTER(GuardianTotemSettings);
REGISTER(DarkInsectSettings);
REGISTER(HatchetManSettings);
REGISTER(SnakeSettings);
REGISTER(TaskMasterSettings);
REGISTER(GiantRatSettings);
REGISTER(AberrationSettings);
REGISTER(SserthrisSettings);
REGISTER(TempleSettings);

}  // namespace Morvaine
