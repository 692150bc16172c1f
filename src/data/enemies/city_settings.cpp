#include "data/enemies/city_settings.hpp"

namespace Morvaine {

REGISTER(GargoyleSettings);
REGISTER(ThiefSettings);
REGISTER(ScarecrowSettings);
REGISTER(ShieldManSettings);
REGISTER(BigMouthSettings);
REGISTER(BanditSettings);
REGISTER(NinjaSettings);
REGISTER(CitySettings);

}  // namespace Morvaine
