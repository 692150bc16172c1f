#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {
class SpriteRenderer;
}

namespace Morvaine::SceneObjects::WheelRitual {

/// Shows the wheel ritual's section symbols, one a renderer in the order of the sections, as the tuning lists them,
/// so that the record alone says what each section holds.
class WheelSymbols : public Component {
public:
    std::vector<Ref<SpriteRenderer>> symbols;

    void OnEnabled() override;

    FIELDS(WheelSymbols, Component, symbols)
};

}  // namespace Morvaine::SceneObjects::WheelRitual
