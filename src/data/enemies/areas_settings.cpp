/*
 * Registers the record that groups enemy settings by area, and includes the headers for the area
 * types it refers to.
 */
#include "data/enemies/areas_settings.hpp"

#include "data/enemies/cathedral_settings.hpp"
#include "data/enemies/cave_settings.hpp"
#include "data/enemies/city_settings.hpp"
#include "data/enemies/float_lands_settings.hpp"
#include "data/enemies/forest_settings.hpp"
#include "data/enemies/morvaine_settings.hpp"
#include "data/enemies/temple_settings.hpp"

namespace Morvaine {

REGISTER(AreasSettings);

}  // namespace Morvaine
