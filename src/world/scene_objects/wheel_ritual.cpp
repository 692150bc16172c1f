#include "world/scene_objects/wheel_ritual.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/enemies/areas_settings.hpp"
#include "data/enemies/forest_settings.hpp"
#include "data/settings/game_settings.hpp"

namespace Morvaine::SceneObjects::WheelRitual {

REGISTER(Wheel);

const WheelRitualSettings& Wheel::RitualSettings() { return *GameSettings::Areas().forest->wheelRitual; }

float Wheel::SectionSize() { return 360.0f / static_cast<float>(RitualSettings().sectionCount); }

int Wheel::GetCurrentIndex(float angle) {
    const int count = RitualSettings().sectionCount;
    const double sections = std::floor(static_cast<double>(angle) / SectionSize());
    // An infinite quotient, or none at all, counts as the lowest section; a huge one as the highest.
    const int index =
        std::isfinite(sections) ? static_cast<int>(std::clamp(sections, double{INT_MIN}, double{INT_MAX})) : INT_MIN;
    if (index < 0) return 0;
    return index > count - 1 ? count - 1 : index;
}

}  // namespace Morvaine::SceneObjects::WheelRitual
