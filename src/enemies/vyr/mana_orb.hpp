#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine {

/// A share of the hero's mana on its way to whoever drew it. It flies from where it was drawn off, turning toward its
/// owner at `rotationSpeed` degrees a second, and is gone within `disappearDistance` of it.
class ManaOrb : public Component {
public:
    Ref<Transform> owner;
    /// Units a second.
    float speed = 4, rotationSpeed = 450, disappearDistance = 1;

    void Launch(Transform* to, float newSpeed, float turn, float distance);
    void FixedUpdate() override;

    FIELDS(ManaOrb, Component, owner, speed, rotationSpeed, disappearDistance)

private:
    Vector2 heading{1, 0};
};

}  // namespace Morvaine
