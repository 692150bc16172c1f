#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine {
struct WheelRitualSettings;
}

namespace Morvaine::SceneObjects::WheelRitual {

/// The ritual wheel: equal sections round a turning disc, each with its symbol and its outcome. The ritual's graph
/// turns it and reads which section stopped at the top.
class Wheel : public Component {
public:
    /// The part that turns.
    Ref<Transform> wheel;

    /// The Forest's tuning of the wheel ritual.
    static const WheelRitualSettings& RitualSettings();
    /// Degrees a section.
    static float SectionSize();
    /// The section under an angle in degrees: angles below 0 give the first, 360 and over the last.
    static int GetCurrentIndex(float angle);

    FIELDS(Wheel, Component, wheel)
};

}  // namespace Morvaine::SceneObjects::WheelRitual
