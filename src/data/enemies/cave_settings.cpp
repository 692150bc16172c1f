#include "data/enemies/cave_settings.hpp"

namespace Morvaine {

REGISTER(ShaknaSettings);
REGISTER(BatSettings);
REGISTER(SmallFishSettings);
REGISTER(DeepOneSettings);
REGISTER(SmallSpiderSettings);
REGISTER(FrostGhostSettings);
REGISTER(LordFrostGhostSettings);
REGISTER(SpiderSettings);
REGISTER(SeaSerpentSettings);
REGISTER(CaveSettings);

}  // namespace Morvaine
