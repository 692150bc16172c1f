/*
 * Registers the settings structs of the Morvaine enemies and the record that groups them.
 */
#include "data/enemies/morvaine_settings.hpp"

namespace Morvaine {

REGISTER(ThulvarimosSettings);
REGISTER(FlameDeepOneSettings);
REGISTER(FlameSlimeSettings);
REGISTER(KrakenSettings);
REGISTER(EnergyZombieSettings);
REGISTER(MorvaineSettings);

}  // namespace Morvaine
