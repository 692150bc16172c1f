#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/items/special_moves.hpp"
#include "engine/scene/component.hpp"
#include "player/animation_events.hpp"

namespace Morvaine {

class SpecialMoveInputs;

/// Hears a weapon's special move: its directions, each soon after the last, then the primary skill.
class SpecialMoveController {
public:
    static constexpr size_t MaxMemory = 10;

    SpecialMoveController(std::function<void()> onExecuteSpecial, Transform& playerTransform);
    ~SpecialMoveController();

    /// An empty list hears nothing.
    void SetCommands(const std::vector<SpecialCommand>& commands);
    void RemoveCommands();
    /// Up, down, backward (Left), forward (Right) or none, against a facing.
    static SpecialCommand CheckDirection(Vector2 facing, Vector2 input);

    void OnDirectional(Vector2 input);
    void OnPrimarySkillPressed();

private:
    float TimeWindow() const;
    Vector2 Facing() const;

    std::function<void()> onExecuteSpecial;
    Ref<Transform> playerTransform;
    std::unique_ptr<SpecialMoveInputs> inputs;
    std::vector<SpecialCommand> specialCommands;
    std::vector<std::pair<Vector2, Vector2>> commandsMemory;
    Vector2 lastInputDirectional;
    double previousTime = -Infinity;
};

}  // namespace Morvaine
