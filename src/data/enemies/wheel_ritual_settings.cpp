#include "data/enemies/wheel_ritual_settings.hpp"

#include "engine/base/errors.hpp"

namespace Morvaine {

REGISTER(Penalty);
// So that a ritual's graph can keep the outcome it drew and branch on it.
REGISTER_AS("PenaltyType", Penalty::PenaltyType);
REGISTER(WheelRitualSettings);

void WheelRitualSettings::OnValidate() {
    if (sectionCount < 0) throw ContentError("sectionCount: expected 0 or more");
    ritualSymbols.resize(static_cast<size_t>(sectionCount));
    penalties.resize(static_cast<size_t>(sectionCount));
}

}  // namespace Morvaine
