#include "data/enemies/cathedral_settings.hpp"

namespace Morvaine {

REGISTER(DarkBeastSettings);
REGISTER(EletricDeepOneSettings);
REGISTER(FlameGhostSettings);
REGISTER(SwordKnightSettings);
REGISTER(SpikeSlimeSettings);
REGISTER(OldLadySettings);
REGISTER(BowManSettings);
REGISTER(SpearKnightSettings);
REGISTER(BishopSettings);
REGISTER(DiscKnightSettings);
REGISTER(LazyCultistSettings);
REGISTER(GiantKnightSettings);
REGISTER(MeteorMageSettings);
REGISTER(CathedralSettings);

}  // namespace Morvaine
