/*
 * Turns the actions of a reader's own copy of Controls into typed events. A constructor hands the
 * enable flag to BaseInput, then subscribes lambdas through Listen, or builds InputRegister
 * objects for the hero's buttons, so that a notification from an action raises the matching Event
 * member. The lambdas capture this, which ties the subscriptions to the reader's address. The
 * hero's direction is instead worked out from the sum of four actions, snapped to whole components
 * by the InputDirections helpers.
 */
#include "input/input_handlers.hpp"

#include "engine/base/statics.hpp"

#include <cmath>

namespace Morvaine {

// It belongs to no instance, so the shutdown hook below puts it back to false; otherwise the
// setting would outlive the readers.
bool PlayerInputs::subWeaponCombo = false;
AT_STARTUP(Statics::OnShutdown([] { PlayerInputs::SetSubWeaponCombo(false); }));

namespace {

using PlayerAction = InputAction& (Controls::PlayerActions::*)() const;
using UIAction = InputAction& (Controls::UIActions::*)() const;
using DebugAction = InputAction& (Controls::DebugActions::*)() const;

/// Every way of giving the hero a direction: both pad's and both keyboard's.
constexpr PlayerAction DirectionActions[] = {
    &Controls::PlayerActions::GamepadArrowsDirection, &Controls::PlayerActions::GamepadLeftStickDirection,
    &Controls::PlayerActions::KeyboardArrowsDirection, &Controls::PlayerActions::KeyboardWASDDirection};

/// Two vectors are the same when they are closer than this, squared.
constexpr float SameVector = 9.99999944e-11f;

// Scales a push to length 1, so that its angle counts and its strength does not. The length check
// keeps a zero vector from being divided by zero, which would give NaN components.
Vector2 NormalisedOrZero(Vector2 value) {
    const float length = value.Length();
    return length > 0.00001f ? value / length : Vector2{};
}

}  // namespace

// std::rint follows the current floating-point rounding mode; in the default one a unit vector
// (0.866, 0.5) becomes (1, 0), while (0.707, 0.707) becomes (1, 1).
Vector2 InputDirections::Round(Vector2 value) { return {std::rint(value.x), std::rint(value.y)}; }

// The result is not clamped: up on two of the actions gives (0, 2), and left on one with right on
// another cancels out. Callers here normalise before rounding, which keeps the components within
// -1 and 1.
Vector2 InputDirections::Sum(const Controls& controls) {
    Vector2 sum;
    for (const PlayerAction action : DirectionActions) sum += (controls.Player.*action)().ReadValue();
    return sum;
}

PlayerInputs::PlayerInputs(bool enable) : BaseInput(enable) {
    // The row order is the index that Held takes in the header: row 0 is SubWeapon, row 1 Jump,
    // row 8 SecondaryPotion. A row moved here without its Held number makes a Pressed method
    // answer for another button.
    const struct {
        PlayerAction action;
        Event<> PlayerInputs::* down;
        Event<> PlayerInputs::* up;
    } rows[] = {
        {&Controls::PlayerActions::SubWeapon, &PlayerInputs::OnSubWeaponDown, &PlayerInputs::OnSubWeaponUp},
        {&Controls::PlayerActions::Jump, &PlayerInputs::OnJumpDown, &PlayerInputs::OnJumpUp},
        {&Controls::PlayerActions::Dash, &PlayerInputs::OnDashDown, &PlayerInputs::OnDashUp},
        {&Controls::PlayerActions::Rope, &PlayerInputs::OnRopeDown, &PlayerInputs::OnRopeUp},
        {&Controls::PlayerActions::SwitchBuild, &PlayerInputs::OnSwitchBuildDown, &PlayerInputs::OnSwitchBuildUp},
        {&Controls::PlayerActions::PrimarySkill, &PlayerInputs::OnPrimarySkillDown, &PlayerInputs::OnPrimarySkillUp},
        {&Controls::PlayerActions::SecondarySkill, &PlayerInputs::OnSecondarySkillDown,
         &PlayerInputs::OnSecondarySkillUp},
        {&Controls::PlayerActions::PrimaryPotion, &PlayerInputs::OnPrimaryPotionDown, &PlayerInputs::OnPrimaryPotionUp},
        {&Controls::PlayerActions::SecondaryPotion, &PlayerInputs::OnSecondaryPotionDown,
         &PlayerInputs::OnSecondaryPotionUp}};
    // Checks the number of rows, not their order.
    static_assert(std::size(rows) == std::tuple_size_v<decltype(registers)>);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        // The lambdas copy the member pointers, since rows is gone once the constructor returns.
        registers[i] = std::make_unique<InputRegister>((controls->Player.*row.action)(),
                                                       [this, down = row.down] { (this->*down)(); },
                                                       [this, up = row.up] { (this->*up)(); });
    }
}

Vector2 PlayerInputs::Direction() const {
    if (!controls || !controls->Player.enabled()) return {};
    const Vector2 sum = InputDirections::Sum(*controls);
    // The limit is squared: 0.0625 is 0.25 times 0.25. It has to come before normalising, which
    // would blow a faint push up to full length. A sum of (0.2, 0.1) has 0.05 and gives (0, 0);
    // (0.3, 0.2) has 0.13, normalises to about (0.83, 0.55) and gives (1, 1).
    if (sum.SquaredLength() < 0.0625f) return {};
    return InputDirections::Round(NormalisedOrZero(sum));
}

// Direction has whole components, so its squared length is 0, 1 or 2, and the tiny tolerance
// merely tells zero from the rest.
bool PlayerInputs::DirectionalPressed() const { return Direction().SquaredLength() >= SameVector; }

// The registers are built on actions of the copy, so they are disposed before the base class. They
// stay allocated, and the destructor runs this again after an explicit call, so
// InputRegister::Dispose has to bear a second call.
void PlayerInputs::Dispose() {
    for (auto& held : registers) {
        if (held) held->Dispose();
    }
    BaseInput::Dispose();
}

UIInputs::UIInputs(bool enable) : BaseInput(enable) {
    const struct {
        UIAction action;
        Notification notification;
        Event<> UIInputs::* raises;
    } rows[] = {{&Controls::UIActions::Pause, Started, &UIInputs::OnPause},
                {&Controls::UIActions::Submit, Started, &UIInputs::OnSubmitPressed},
                {&Controls::UIActions::Submit, Canceled, &UIInputs::OnSubmitReleased},
                {&Controls::UIActions::Cancel, Started, &UIInputs::OnCancel},
                {&Controls::UIActions::ExtraButton, Started, &UIInputs::OnExtra},
                {&Controls::UIActions::Map, Started, &UIInputs::OnMap},
                {&Controls::UIActions::SwitchWeapon, Started, &UIInputs::OnSwitchWeapon}};
    const Controls::UIActions& ui = controls->UI;
    for (const auto& [action, notification, raises] : rows) {
        Listen((ui.*action)(), notification, [this, raises = raises](Vector2) { (this->*raises)(); });
    }
    // Move and SkipCutscene stay out of the table because their events carry an argument. OnMove
    // passes the value as it came, not rounded as in Direction.
    Listen(ui.Move(), Started, [this](Vector2 value) { OnMove(value); });
    Listen(ui.SkipCutscene(), Started, [this](Vector2) { OnSkipCutscene(true); });
    Listen(ui.SkipCutscene(), Canceled, [this](Vector2) { OnSkipCutscene(false); });
}

Vector2 UIInputs::Direction() const {
    if (!controls || !controls->UI.enabled()) return {};
    // The value is rounded without being normalised, so a component has to exceed one half: (0.4,
    // 0) gives (0, 0) here, while PlayerInputs::Direction makes (1, 0) of the same push.
    return InputDirections::Round(controls->UI.Move().ReadValue());
}

CameraInputs::CameraInputs(bool enable) : BaseInput(enable) {
    Listen(controls->Camera.View(), Started, [this](Vector2) { OnMoveCamera(true); });
    Listen(controls->Camera.View(), Canceled, [this](Vector2) { OnMoveCamera(false); });
}

SceneObjectsInput::SceneObjectsInput(bool enable) : BaseInput(enable) {
    for (const PlayerAction action : DirectionActions) {
        Listen((controls->Player.*action)(), Performed, [this](Vector2 value) {
            if (!AfterActionFrame()) return;
            OnDirectionalInteract(value);
            // The tolerance amounts to a distance of about 0.00001, so a stick at (0, 0.99) or a
            // diagonal raises OnDirectionalInteract alone.
            if ((value - Vector2{0, 1}).SquaredLength() < SameVector) OnInteract();
        });
    }
}

SpecialMoveInputs::SpecialMoveInputs(bool enable) : BaseInput(enable) {
    Listen(controls->Player.PrimarySkill(), Started, [this](Vector2) { OnPrimarySkillDown(); });
    // Ignores the value passed in and reads the four actions again, so letting go of one while
    // another is held reports what is left. No quarter limit applies as in
    // PlayerInputs::Direction: a sum of (0.1, 0) already gives (1, 0).
    const auto direction = [this](Vector2) {
        OnDirectional(InputDirections::Round(NormalisedOrZero(InputDirections::Sum(*controls))));
    };
    for (const Notification notification : {Performed, Canceled}) {
        for (const PlayerAction action : DirectionActions)
            Listen((controls->Player.*action)(), notification, direction);
    }
}

ScrollInput::ScrollInput(bool enable) : BaseInput(enable) {
    for (const Notification notification : {Started, Canceled}) {
        // One event serves both ends, so a listener has only the value to tell them apart.
        Listen(controls->UI.Scroll(), notification, [this](Vector2 value) { onMove(value.y); });
    }
}

DebugInputs::DebugInputs(bool enable) : BaseInput(enable) {
    Listen(controls->Debug.LevelUp(), Started, [this](Vector2) { OnLevelUpDown(); });
    Listen(controls->Debug.GodMode(), Started, [this](Vector2) { OnGodModeDown(); });
}

ApplicationToolsInputs::ApplicationToolsInputs(bool enable) : BaseInput(enable) {
    Listen(controls->Debug.Statistics(), Started, [this](Vector2) { OnStatistics(); });
    Listen(controls->Debug.ToggleUI(), Started, [this](Vector2) { OnToggleUI(); });
    Listen(controls->Debug.PlayerInputDebug(), Started, [this](Vector2) { OnPlayerInputDebug(); });
}

QuestDebugInput::QuestDebugInput(bool enable) : BaseInput(enable) {
    Listen(controls->Debug.DisplayQuests(), Started, [this](Vector2) { OnDisplayQuests(); });
}

ShortcutsInputs::ShortcutsInputs(bool enable) : BaseInput(enable) {
    Event<> ShortcutsInputs::* const events[] = {
        &ShortcutsInputs::OnShortcutF1,  &ShortcutsInputs::OnShortcutF2,  &ShortcutsInputs::OnShortcutF3,
        &ShortcutsInputs::OnShortcutF4,  &ShortcutsInputs::OnShortcutF5,  &ShortcutsInputs::OnShortcutF6,
        &ShortcutsInputs::OnShortcutF7,  &ShortcutsInputs::OnShortcutF8,  &ShortcutsInputs::OnShortcutF9,
        &ShortcutsInputs::OnShortcutF10, &ShortcutsInputs::OnShortcutF11, &ShortcutsInputs::OnShortcutF12};
    // ShortcutF1Index is 6 in the list of debug actions, so i = 11 reaches 17, which is
    // ShortcutF12. Reordering that list makes a key raise another key's event.
    for (size_t i = 0; i < std::size(events); ++i) {
        // The twelve follow one another in the map.
        Listen(*controls->Debug.Get()[Controls::DebugActions::ShortcutF1Index + i], Started,
               [this, raises = events[i]](Vector2) { (this->*raises)(); });
    }
}

}  // namespace Morvaine
