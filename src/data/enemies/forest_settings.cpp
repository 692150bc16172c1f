/*
 * Registers the forest settings structs; WheelRitualSettings, which ForestSettings also refers to,
 * is registered in its own source file.
 */
#include "data/enemies/forest_settings.hpp"

namespace Morvaine {

REGISTER(SmallInsectSettings);
REGISTER(MagicTotemSettings);
REGISTER(FlameTotemSettings);
REGISTER(TongueZombieSettings);
REGISTER(VomitZombieSettings);
REGISTER(BigEyeSettings);
REGISTER(BigInsectSettings);
REGISTER(PlantWomanSettings);
REGISTER(InsectHiveSettings);
REGISTER(GolemSettings);
REGISTER(ForestSettings);

}  // namespace Morvaine
