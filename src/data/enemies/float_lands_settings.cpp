/*
 * Registers the Float Lands settings structs; a new struct in the header needs its own line here.
 */
#include "data/enemies/float_lands_settings.hpp"

namespace Morvaine {

REGISTER(TribalWarriorSettings);
REGISTER(TribalWomanSettings);
REGISTER(WormBabySettings);
REGISTER(TribalGiantSettings);
REGISTER(BirdSettings);
REGISTER(FloatLandsSettings);

}  // namespace Morvaine
