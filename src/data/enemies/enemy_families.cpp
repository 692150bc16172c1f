#include "data/enemies/enemy_families.hpp"

namespace Morvaine {

REGISTER(BaseAxeEnemySettings);
REGISTER(BaseDeepOneSettings);
REGISTER(BaseGhostSettings);
REGISTER(SlimeSettings);

}  // namespace Morvaine
