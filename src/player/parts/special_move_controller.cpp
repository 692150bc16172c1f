/*
 * Remembers each direction entered together with the facing at that moment, and on the primary
 * skill compares the newest ones with the weapon's command list, calling the callback when all
 * agree. SetCommands starts the listening with a clean memory and RemoveCommands stops it. Both
 * input handlers share previousTime: after a gap longer than the window, a new direction starts a
 * fresh sequence and a press is refused.
 */
#include "player/parts/special_move_controller.hpp"

#include "data/player_model/player_reference.hpp"
#include "data/settings/player_settings.hpp"
#include "engine/base/time.hpp"
#include "input/input_handlers.hpp"

namespace Morvaine {

namespace {
// The squared distance is compared, so the vectors may differ by about 0.00001; a diagonal such as
// (0.7, 0.7) matches no command.
bool Same(Vector2 a, Vector2 b) { return (a - b).SquaredLength() < 1e-10f; }
}  // namespace

SpecialMoveController::SpecialMoveController(std::function<void()> onExecute, Transform& player)
    : onExecuteSpecial(std::move(onExecute)),
      playerTransform(&player),
      inputs(std::make_unique<SpecialMoveInputs>(false)) {
    commandsMemory.reserve(MaxMemory);
    inputs->OnPrimarySkillDown.Subscribe([this] { OnPrimarySkillPressed(); });
    inputs->OnDirectional.Subscribe([this](Vector2 input) { OnDirectional(input); });
}

SpecialMoveController::~SpecialMoveController() { inputs->Dispose(); }

float SpecialMoveController::TimeWindow() const { return GameSettings::Player().actionWindows.specialMoveInputWindow; }

Vector2 SpecialMoveController::Facing() const { return Vector2(playerTransform->Right()); }

void SpecialMoveController::SetCommands(const std::vector<SpecialCommand>& commands) {
    if (commands.empty()) {
        RemoveCommands();
        return;
    }
    commandsMemory.clear();
    specialCommands = commands;
    // Minus infinity makes the gap to any moment infinite, so a press before the first direction
    // fails the window check.
    previousTime = -Infinity;
    inputs->SetActive(true);
}

void SpecialMoveController::RemoveCommands() { inputs->SetActive(false); }

// Left and Right are relative to the facing: for a hero facing (-1, 0), an input of (-1, 0) gives
// Right and (1, 0) gives Left.
SpecialCommand SpecialMoveController::CheckDirection(Vector2 facing, Vector2 input) {
    if (Same(input, {0, 1})) return SpecialCommand::Up;
    if (Same(input, {0, -1})) return SpecialCommand::Down;
    if (Same(input, -facing)) return SpecialCommand::Left;
    if (Same(input, facing)) return SpecialCommand::Right;
    return SpecialCommand::None;
}

void SpecialMoveController::OnDirectional(Vector2 input) {
    if (!PlayerReference::InputActive()) return;
    const double now = Time::Now();
    if (now - previousTime > TimeWindow()) commandsMemory.clear();
    const SpecialCommand command = CheckDirection(Facing(), input);
    const Vector2 previous = lastInputDirectional;
    lastInputDirectional = input;
    // Holding a direction counts once; a pause through neutral lets it count again.
    if (Same(input, previous) || command == SpecialCommand::None) return;
    if (commandsMemory.size() >= MaxMemory) commandsMemory.erase(commandsMemory.begin());
    previousTime = now;
    commandsMemory.emplace_back(input, Facing());
}

void SpecialMoveController::OnPrimarySkillPressed() {
    const auto entered = commandsMemory;
    const double last = previousTime;
    // Every press uses up what was entered, whether it matches or not.
    commandsMemory.clear();
    previousTime = -Infinity;
    if (Time::Now() - last > TimeWindow() || entered.size() < specialCommands.size()) return;
    // Only the newest entries count: with five entered and three commands, the comparison starts
    // at index 2.
    const auto first = entered.end() - static_cast<std::ptrdiff_t>(specialCommands.size());
    // The facing at the first compared direction judges them all, so turning round midway does not
    // swap Left and Right.
    const Vector2 facing = first->second;
    for (size_t i = 0; i < specialCommands.size(); ++i) {
        if (CheckDirection(facing, (first + static_cast<std::ptrdiff_t>(i))->first) != specialCommands[i]) return;
    }
    onExecuteSpecial();
}

}  // namespace Morvaine
