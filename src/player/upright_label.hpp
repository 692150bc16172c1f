#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine {

/// Words carried by the hero that stay readable: they follow it, but do not turn when it faces the other way.
class UprightLabel : public Component {
public:
    FIELDS(UprightLabel, Component)

private:
    void LateUpdate() override;
};

}  // namespace Morvaine
