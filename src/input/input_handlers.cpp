#include "input/input_handlers.hpp"

#include "engine/base/statics.hpp"

#include <fmt/format.h>

#include <cmath>

namespace Morvaine {

bool PlayerInputs::subWeaponCombo = false;
AT_STARTUP(Statics::OnShutdown([] { PlayerInputs::SetSubWeaponCombo(false); }));

namespace {

constexpr const char* DirectionActions[] = {"Player/GamepadArrowsDirection", "Player/GamepadLeftStickDirection",
                                            "Player/KeyboardArrowsDirection", "Player/KeyboardWASDDirection"};

/// Two vectors are the same when they are closer than this, squared.
constexpr float SameVector = 9.99999944e-11f;

Vector2 NormalisedOrZero(Vector2 value) {
    const float length = value.Length();
    return length > 0.00001f ? value / length : Vector2{};
}

}  // namespace

Vector2 InputDirections::Round(Vector2 value) { return {std::rint(value.x), std::rint(value.y)}; }

Vector2 InputDirections::Sum(const Controls& controls) {
    Vector2 sum;
    for (const char* action : DirectionActions) sum += controls[action].ReadValue();
    return sum;
}

PlayerInputs::PlayerInputs(bool enable) : BaseInput(enable) {
    const struct {
        const char* action;
        Event<> PlayerInputs::* down;
        Event<> PlayerInputs::* up;
    } rows[] = {{"Player/SubWeapon", &PlayerInputs::OnSubWeaponDown, &PlayerInputs::OnSubWeaponUp},
                {"Player/Jump", &PlayerInputs::OnJumpDown, &PlayerInputs::OnJumpUp},
                {"Player/Dash", &PlayerInputs::OnDashDown, &PlayerInputs::OnDashUp},
                {"Player/Rope", &PlayerInputs::OnRopeDown, &PlayerInputs::OnRopeUp},
                {"Player/SwitchBuild", &PlayerInputs::OnSwitchBuildDown, &PlayerInputs::OnSwitchBuildUp},
                {"Player/PrimarySkill", &PlayerInputs::OnPrimarySkillDown, &PlayerInputs::OnPrimarySkillUp},
                {"Player/SecondarySkill", &PlayerInputs::OnSecondarySkillDown, &PlayerInputs::OnSecondarySkillUp},
                {"Player/PrimaryPotion", &PlayerInputs::OnPrimaryPotionDown, &PlayerInputs::OnPrimaryPotionUp},
                {"Player/SecondaryPotion", &PlayerInputs::OnSecondaryPotionDown, &PlayerInputs::OnSecondaryPotionUp}};
    static_assert(std::size(rows) == std::tuple_size_v<decltype(registers)>);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        registers[i] =
            std::make_unique<InputRegister>((*controls)[row.action], [this, down = row.down] { (this->*down)(); },
                                            [this, up = row.up] { (this->*up)(); });
    }
}

Vector2 PlayerInputs::Direction() const {
    if (!controls || !controls->IsEnabled("Player")) return {};
    const Vector2 sum = InputDirections::Sum(*controls);
    if (sum.SquaredLength() < 0.0625f) return {};
    return InputDirections::Round(NormalisedOrZero(sum));
}

bool PlayerInputs::DirectionalPressed() const { return Direction().SquaredLength() >= SameVector; }

void PlayerInputs::Dispose() {
    for (auto& held : registers) {
        if (held) held->Dispose();
    }
    BaseInput::Dispose();
}

UIInputs::UIInputs(bool enable) : BaseInput(enable) {
    const struct {
        const char* action;
        Notification notification;
        Event<> UIInputs::* raises;
    } rows[] = {{"UI/Pause", Started, &UIInputs::OnPause},
                {"UI/Submit", Started, &UIInputs::OnSubmitPressed},
                {"UI/Submit", Canceled, &UIInputs::OnSubmitReleased},
                {"UI/Cancel", Started, &UIInputs::OnCancel},
                {"UI/ExtraButton", Started, &UIInputs::OnExtra}};
    for (const auto& [action, notification, raises] : rows) {
        Listen(action, notification, [this, raises = raises](Vector2) { (this->*raises)(); });
    }
    Listen("UI/Move", Started, [this](Vector2 value) { OnMove(value); });
    Listen("UI/SkipCutscene", Started, [this](Vector2) { OnSkipCutscene(true); });
    Listen("UI/SkipCutscene", Canceled, [this](Vector2) { OnSkipCutscene(false); });
    Listen("UI/Map", Started, [this](Vector2) { OnMap(); });
    Listen("UI/SwitchWeapon", Started, [this](Vector2) { OnSwitchWeapon(); });
}

Vector2 UIInputs::Direction() const {
    if (!controls || !controls->IsEnabled("UI")) return {};
    return InputDirections::Round((*controls)["UI/Move"].ReadValue());
}

CameraInputs::CameraInputs(bool enable) : BaseInput(enable) {
    Listen("Camera/View", Started, [this](Vector2) { OnMoveCamera(true); });
    Listen("Camera/View", Canceled, [this](Vector2) { OnMoveCamera(false); });
}

SceneObjectsInput::SceneObjectsInput(bool enable) : BaseInput(enable) {
    for (const char* action : DirectionActions) {
        Listen(action, Performed, [this](Vector2 value) {
            if (!AfterActionFrame()) return;
            OnDirectionalInteract(value);
            if ((value - Vector2{0, 1}).SquaredLength() < SameVector) OnInteract();
        });
    }
}

SpecialMoveInputs::SpecialMoveInputs(bool enable) : BaseInput(enable) {
    Listen("Player/PrimarySkill", Started, [this](Vector2) { OnPrimarySkillDown(); });
    const auto direction = [this](Vector2) {
        OnDirectional(InputDirections::Round(NormalisedOrZero(InputDirections::Sum(*controls))));
    };
    for (const Notification notification : {Performed, Canceled}) {
        for (const char* action : DirectionActions) Listen(action, notification, direction);
    }
}

ScrollInput::ScrollInput(bool enable) : BaseInput(enable) {
    for (const Notification notification : {Started, Canceled}) {
        Listen("UI/Scroll", notification, [this](Vector2 value) { onMove(value.y); });
    }
}

DebugInputs::DebugInputs(bool enable) : BaseInput(enable) {
    Listen("Debug/LevelUp", Started, [this](Vector2) { OnLevelUpDown(); });
    Listen("Debug/GodMode", Started, [this](Vector2) { OnGodModeDown(); });
}

ApplicationToolsInputs::ApplicationToolsInputs(bool enable) : BaseInput(enable) {
    Listen("Debug/Statistics", Started, [this](Vector2) { OnStatistics(); });
    Listen("Debug/ToggleUI", Started, [this](Vector2) { OnToggleUI(); });
    Listen("Debug/PlayerInputDebug", Started, [this](Vector2) { OnPlayerInputDebug(); });
}

QuestDebugInput::QuestDebugInput(bool enable) : BaseInput(enable) {
    Listen("Debug/DisplayQuests", Started, [this](Vector2) { OnDisplayQuests(); });
}

ShortcutsInputs::ShortcutsInputs(bool enable) : BaseInput(enable) {
    Event<> ShortcutsInputs::* const events[] = {
        &ShortcutsInputs::OnShortcutF1,  &ShortcutsInputs::OnShortcutF2,  &ShortcutsInputs::OnShortcutF3,
        &ShortcutsInputs::OnShortcutF4,  &ShortcutsInputs::OnShortcutF5,  &ShortcutsInputs::OnShortcutF6,
        &ShortcutsInputs::OnShortcutF7,  &ShortcutsInputs::OnShortcutF8,  &ShortcutsInputs::OnShortcutF9,
        &ShortcutsInputs::OnShortcutF10, &ShortcutsInputs::OnShortcutF11, &ShortcutsInputs::OnShortcutF12};
    for (size_t i = 0; i < std::size(events); ++i) {
        Listen(fmt::format("Debug/ShortcutF{}", i + 1), Started,
               [this, raises = events[i]](Vector2) { (this->*raises)(); });
    }
}

}  // namespace Morvaine
