#pragma once

#include <map>

#include "engine/input/rebinding.hpp"
#include "engine/scene/component.hpp"
#include "input/input_manager.hpp"

namespace Morvaine::inline Engine {
class Image;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

class InputRebinderManager;

/// One row of the controls screen: one binding of one action, its picture, and a sign that asks for a press while
/// the row waits for one.
class InputRebinder : public Component {
public:
    /// "Player/Jump", or the action's id.
    std::string inputReference;
    int bindIndex = 0;
    Ref<Image> inputIcon;
    Ref<SceneObject> pressToSelect;
    /// Set by the manager as it is created.
    Ref<InputRebinderManager> manager;

    const std::string& InputReference() const { return inputReference; }
    /// The id of the row's action.
    const std::string& InputID() const;
    /// bindIndex, kept within the action's bindings.
    int BindingIndex() const;

    void Init(InputRebinderManager* rebindManager) { manager = rebindManager; }
    /// The row's button. Ignored while another row waits.
    void OnRebind();
    /// The row's clear control.
    void OnCleanInput();
    /// Shows the picture again and selects the row, a tenth of a second later.
    void Select();
    void RefreshIcon(Sprite* icon);

    FIELDS(InputRebinder, Component, inputReference, bindIndex, inputIcon, pressToSelect, manager)

private:
    Routine SelectInSeconds();
};

/// The controls screen's rows, and the overrides behind them. A screen derives from it, stores the text and calls
/// LoadBindingOverrides and ResetAllInputs. It works on the input manager's shared copy of the actions.
class InputRebinderManager : public Component {
public:
    /// A stored entry from its opening brace to its first closing one, with one comma after it; group 1 is the
    /// entry's action.
    static constexpr const char* ActionPattern = R"re(\{"action":"(.*?)",.*?\},?)re";

    std::vector<Ref<InputRebinder>> inputRebinders;
    /// Controls that a rebind may never choose.
    ActionDefinition inputExcluding;
    /// The first binding of each cancels a rebind of a binding of its group.
    ActionDefinition gamepadCancelRebind, pcCancelRebind;

    /// Real seconds that a rebind waits.
    virtual float TimeOut() const { return 10; }
    void OnCreated() override;
    void OnDestroyed() override;

    /// Waits for the player to press the row's new control. Nothing happens while another row waits.
    void DoRebind(InputRebinder& inputRebinder);
    void CleanInput(InputRebinder& inputRebinder);
    bool IsRebinding() const { return currentInputRebinder || operation; }

    /// Drops the entries of actions that the table no longer has, and the comma that the last one leaves.
    static std::string RemoveInvalidActionsFromRebind(std::string rebinds);

    FIELDS(InputRebinderManager, Component, inputRebinders, inputExcluding, gamepadCancelRebind, pcCancelRebind)

protected:
    virtual void SaveBindingOverrides(const std::string& json) = 0;
    /// The stored text: repaired, given to the shared copy and then to every handler. Text that cannot be read
    /// counts as no overrides.
    void LoadBindingOverrides(std::string rebinds);
    void ResetAllInputs();

private:
    static Morvaine::Controls& Controls() { return InputManager::Controls(); }
    void Save();
    void RefreshAllRebinderIcons();
    void RefreshRebinderIcon(InputRebinder& row, const InputAction& action);
    static bool CheckDeviceIsAvailable(const InputAction& action, int binding);
    void OnRebindEnd(bool completed, bool controlsEnabled);
    Routine DelayToSelect(bool controlsEnabled);

    std::map<ControlSchemeGroup, std::string> cancelingBinds;
    Ref<InputRebinder> currentInputRebinder;
    std::unique_ptr<Rebinding> operation;
};

}  // namespace Morvaine
