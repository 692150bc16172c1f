#include "engine/camera/noise_profile.hpp"

namespace Morvaine::inline Engine {

REGISTER(NoiseProfile);

}  // namespace Morvaine::inline Engine
