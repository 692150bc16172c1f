#pragma once

#include <array>

#include "input/base_input.hpp"

// The readers of input, one for each kind of consumer. Each turns a few actions of its own copy into events.

namespace Morvaine {

/// The hero's buttons and direction.
class PlayerInputs : public BaseInput {
public:
    explicit PlayerInputs(bool enable);
    ~PlayerInputs() override { PlayerInputs::Dispose(); }

    Event<> OnJumpUp, OnJumpDown, OnDashDown, OnDashUp, OnRopeDown, OnRopeUp, OnSwitchBuildDown, OnSwitchBuildUp,
        OnSubWeaponDown, OnSubWeaponUp, OnPrimarySkillDown, OnPrimarySkillUp, OnSecondarySkillDown, OnSecondarySkillUp,
        OnPrimaryPotionDown, OnPrimaryPotionUp, OnSecondaryPotionDown, OnSecondaryPotionUp;

    bool SubWeaponPressed() const { return Held(0); }
    bool JumpPressed() const { return Held(1); }
    bool DashPressed() const { return Held(2); }
    bool RopePressed() const { return Held(3); }
    bool SwitchBuildPressed() const { return Held(4); }
    bool PrimarySkillPressed() const { return Held(5); }
    bool SecondarySkillPressed() const { return Held(6); }
    bool PrimaryPotionPressed() const { return Held(7); }
    bool SecondaryPotionPressed() const { return Held(8); }

    /// One of the nine vectors with components -1, 0 and 1; (0, 0) while the Player map is off or the push is under a
    /// quarter. A diagonal needs the push strictly between 30 and 60 degrees off an axis.
    Vector2 Direction() const;
    bool DirectionalPressed() const;
    bool UpDirectionPressed() const { return Direction().y > 0; }
    bool DownDirectionPressed() const { return Direction().y < 0; }
    bool HorizontalDirectionPressed() const { return Direction().x != 0; }
    bool VerticalDirectionPressed() const { return Direction().y != 0; }

    /// The gameplay option under which up with a primary skill uses the sub-weapon. Shared by every instance.
    static bool SubWeaponCombo() { return subWeaponCombo; }
    static void SetSubWeaponCombo(bool enabled) { subWeaponCombo = enabled; }

    void Dispose() override;

private:
    bool Held(int index) const { return registers[index] && registers[index]->IsBeingPressed(); }

    static bool subWeaponCombo;
    std::array<std::unique_ptr<InputRegister>, 9> registers;
};

/// A screen's buttons. OnMove comes once as a direction begins, not again while it changes.
class UIInputs : public BaseInput {
public:
    explicit UIInputs(bool enable);

    Event<> OnPause, OnSubmitPressed, OnSubmitReleased, OnCancel, OnExtra, OnMap, OnSwitchWeapon;
    /// True at the press, false at the release.
    Event<bool> OnSkipCutscene;
    Event<Vector2> OnMove;

    /// The menu direction, each component rounded to -1, 0 or 1; (0, 0) while the UI map is off.
    Vector2 Direction() const;
};

/// Looking down with the camera.
class CameraInputs : public BaseInput {
public:
    explicit CameraInputs(bool enable);

    Event<bool> OnMoveCamera;
};

/// What a lever, a door or a chest hears. It ignores the first two frames after SetActive.
class SceneObjectsInput : public BaseInput {
public:
    explicit SceneObjectsInput(bool enable);

    /// One direction action reads exactly up.
    Event<> OnInteract;
    /// Every value of each direction action on its own, not their sum.
    Event<Vector2> OnDirectionalInteract;
};

/// What the special moves are drawn with: the command direction, again as each direction ends.
class SpecialMoveInputs : public BaseInput {
public:
    explicit SpecialMoveInputs(bool enable);

    Event<> OnPrimarySkillDown;
    Event<Vector2> OnDirectional;
};

/// A scroll view's vertical scrolling, at its start and end.
class ScrollInput : public BaseInput {
public:
    explicit ScrollInput(bool enable);

    Event<float> onMove;
};

/// Cheat keys.
class DebugInputs : public BaseInput {
public:
    explicit DebugInputs(bool enable);

    Event<> OnLevelUpDown, OnGodModeDown;
};

class ApplicationToolsInputs : public BaseInput {
public:
    explicit ApplicationToolsInputs(bool enable);

    Event<> OnStatistics, OnToggleUI, OnPlayerInputDebug;
};

class QuestDebugInput : public BaseInput {
public:
    explicit QuestDebugInput(bool enable);

    Event<> OnDisplayQuests;
};

class ShortcutsInputs : public BaseInput {
public:
    explicit ShortcutsInputs(bool enable);

    Event<> OnShortcutF1, OnShortcutF2, OnShortcutF3, OnShortcutF4, OnShortcutF5, OnShortcutF6, OnShortcutF7,
        OnShortcutF8, OnShortcutF9, OnShortcutF10, OnShortcutF11, OnShortcutF12;
};

namespace InputDirections {
/// Each component to the nearest whole number, halves to the even one: 0.5 gives 0, 0.51 gives 1.
Vector2 Round(Vector2 value);
/// The four direction actions of the Player map, summed in their order.
Vector2 Sum(const Controls& controls);
}  // namespace InputDirections

}  // namespace Morvaine
