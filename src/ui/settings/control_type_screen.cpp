/*
 * Edits the touch layout through a working copy, `controlData`. Opening loads the record and hands
 * it to the navigators and the movable controls; choices change the copy and are told to the
 * player's side at once. Dragged positions live in the controllers until Keep reads them back and
 * saves. `kept` makes that happen once per opening, whichever way the panel is left.
 */
#include "ui/settings/control_type_screen.hpp"

#include "core/persistence/persistence_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "input/touch/moveable_button.hpp"
#include "ui/settings/option_tabs.hpp"
#include "ui/widgets/ui_sounds.hpp"

namespace Morvaine::UI {
namespace {

using Entry = MoveableButtonController::ButtonSettings;

Entry ToEntry(const ControlOptionsData::ButtonSettings& button) { return {{button.x, button.y}, button.size}; }

ControlOptionsData::ButtonSettings FromEntry(const Entry& entry) { return {entry.pos.x, entry.pos.y, entry.size}; }

}  // namespace

REGISTER(ControlTypeScreen, &ControlTypeScreen::OnSetControllerType, &ControlTypeScreen::OnSetJoystickType,
         &ControlTypeScreen::OnReset, &ControlTypeScreen::OnCancel);

void ControlTypeScreen::OnCreated() {
    // The base makes the inputs, so it has to run before the subscription.
    Screen::OnCreated();
    Inputs().OnCancel.Subscribe(this, &ControlTypeScreen::OnCancel);
}

void ControlTypeScreen::OnEnabled() {
    Screen::OnEnabled();
    kept = false;
    LoadSettings();
    // The index follows the order of the names given to the navigator: 0 is the direction pad, 1
    // the joystick.
    const int type = controlData.joystick ? 1 : 0;
    controlTypeNavigator->Init({dPadText.ToString(), joystickText.ToString()}, type);
    joystickTypeNavigator->Init({movableText.ToString(), fixedText.ToString()}, controlData.joystickFixed ? 1 : 0);
    controlTypeNavigator->SetIndex(type);
    std::vector<Entry> buttons;
    for (int i = 0; i < ControlOptionsData::SlotCount; ++i) buttons.push_back(ToEntry(controlData.Slot(i)));
    moveableButtonController->AplyPositions(buttons);
    GiveJoystick(controlData.joystickPosition);
    if (controlData.joystickFixed) {
        moveableJoysticController->EnableButtons();
    } else {
        moveableJoysticController->DisableButtons();
    }
}

void ControlTypeScreen::OnDisabled() {
    // Leaving through the settings' own back or pause keeps the layout as cancel does.
    Keep();
    Screen::OnDisabled();
}

void ControlTypeScreen::LoadSettings() { controlData = ControlOptionsData::LoadOrCreate(); }

void ControlTypeScreen::GiveJoystick(ControlOptionsData::ButtonSettings position) {
    // Only the joystick's offset is kept, so its size is handed on as 0.
    position.size = 0;
    // At least one entry is passed on: no buttons give 1 entry, three give 3, all with the same
    // offset.
    moveableJoysticController->AplyPositions(
        std::vector<Entry>(std::max<size_t>(moveableJoysticController->btns.size(), 1), ToEntry(position)));
}

void ControlTypeScreen::OnSetControllerType(int enabled) {
    controlData.joystick = enabled == 1;
    PlayerReference::JoysticModeChanged(controlData.joystick);
}

void ControlTypeScreen::OnSetJoystickType(int enabled) {
    controlData.joystickFixed = enabled == 1;
    PlayerReference::JoystickTypeModeChanged(controlData.joystickFixed);
    if (controlData.joystickFixed) {
        moveableJoysticController->EnableButtons();
        return;
    }
    // A movable joystick has no place of its own, so its offset is dropped here and in the
    // controller, from which Keep would otherwise read the old one back.
    controlData.joystickPosition = {};
    GiveJoystick({});
    moveableJoysticController->DisableButtons();
}

void ControlTypeScreen::OnReset() {
    for (int i = 0; i < ControlOptionsData::SlotCount; ++i) controlData.Slot(i) = {};
    controlData.joystickPosition = {};
    moveableButtonController->AplyPositions(std::vector<Entry>(ControlOptionsData::SlotCount));
    GiveJoystick({});
    controlData.joystick = true;
    controlTypeNavigator->GoRight();
    joystickTypeNavigator->GoLeft();
    // Saved at once rather than on leaving. `kept` is untouched, so leaving still reads the layout
    // back and saves again, with whatever was moved after the reset.
    TellUnsaved(PersistenceManager::SaveGlobalFile(controlData));
    PlayerReference::JoysticModeChanged(controlData.joystick);
    PlayerReference::InputPositionChanged();
}

void ControlTypeScreen::Keep() {
    if (std::exchange(kept, true)) return;
    const auto positions = moveableButtonController->GetPositions();
    // Bounded by both counts: if the controller gave 5 positions for 8 slots, the last 3 would
    // keep their loaded values.
    for (int i = 0; i < ControlOptionsData::SlotCount && i < std::ssize(positions); ++i) {
        controlData.Slot(i) = FromEntry(positions[static_cast<size_t>(i)]);
    }
    const auto joystick = moveableJoysticController->GetPositions();
    if (!joystick.empty()) controlData.joystickPosition = {joystick.front().pos.x, joystick.front().pos.y, 0};
    TellUnsaved(PersistenceManager::SaveGlobalFile(controlData));
    PlayerReference::InputPositionChanged();
}

void ControlTypeScreen::OnCancel() {
    // Drops a repeated cancel, and one that arrives while the panel is hidden.
    if (kept || !sceneObject->IsActiveInHierarchy()) return;
    if (uiSounds) uiSounds->OnPlayCancel();
    // Runs before the close event. If a listener hides the panel, OnDisabled calls Keep again and
    // finds the work done.
    Keep();
    onCloseScreen.Invoke();
}

}  // namespace Morvaine::UI
