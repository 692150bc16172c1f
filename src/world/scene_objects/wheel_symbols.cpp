/*
 * Copies the ritual symbols from the wheel's settings onto the component's renderers, index by
 * index, when the component is enabled.
 */
#include "world/scene_objects/wheel_symbols.hpp"

#include "data/enemies/wheel_ritual_settings.hpp"
#include "engine/base/errors.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "world/scene_objects/wheel_ritual.hpp"

namespace Morvaine::SceneObjects::WheelRitual {

REGISTER(WheelSymbols);

void WheelSymbols::OnEnabled() {
    const std::vector<Ref<Sprite>>& drawn = Wheel::RitualSettings().ritualSymbols;
    // The loop below reads drawn at the positions of symbols, so unequal lengths have to stop
    // here.
    if (symbols.size() != drawn.size())
        throw ContentError("The wheel has " + std::to_string(symbols.size()) + " places for symbols, and its tuning " +
                           std::to_string(drawn.size()) + " symbols");
    for (size_t i = 0; i < symbols.size(); ++i) {
        // Messages count from one: an unset symbols[0] is reported as symbol 1.
        if (!symbols[i]) throw ContentError("The wheel's place for symbol " + std::to_string(i + 1) + " is not set");
        symbols[i]->sprite = drawn[i];
    }
}

}  // namespace Morvaine::SceneObjects::WheelRitual
