/*
 * Runs the rebinding of controls from the rows of a screen. A row hands itself to its manager,
 * which disables the shared copy of the actions, starts one Rebinding and, when that ends, saves a
 * completed choice, redraws the row's picture and selects the row again. A rebind counts as under
 * way while currentInputRebinder or operation is set, and further requests are refused until both
 * are clear. Stored text takes the other way in: it loses entries of unknown actions, is loaded
 * into the shared copy and is then published through InputManager::UpdateBindings.
 */
#include "input/input_rebinder.hpp"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/image.hpp"
#include "engine/input/devices.hpp"

namespace Morvaine {

REGISTER(InputRebinder, &InputRebinder::OnRebind, &InputRebinder::OnCleanInput);

namespace {

std::string FirstPath(const ActionDefinition& action) { return action.bindings.empty() ? "" : action.bindings[0].path; }

// Both members are views into the scanned text, so they hold only while that text lives unchanged.
struct StoredEntry {
    std::string_view text, action;
};

/// The next place at or after `from` where `needle` stands (or, with `anyOf`, any of its characters); the text's
/// size for none. Asked with places that never go back, it remembers its answer, so that a scan stays linear.
class NextOf {
public:
    NextOf(std::string_view text, std::string_view needle, bool anyOf = false)
        : text(text), needle(needle), anyOf(anyOf) {}
    size_t operator()(size_t from) {
        // npos means that nothing has been searched yet. A miss is kept as the text's size, which
        // no later place in the text exceeds, so a failed search is not run again.
        if (found == std::string_view::npos || found < from) {
            found = std::min(anyOf ? text.find_first_of(needle, from) : text.find(needle, from), text.size());
        }
        return found;
    }

private:
    std::string_view text, needle;
    bool anyOf;
    size_t found = std::string_view::npos;
};

/// The entries that ActionPattern finds, in order. Scanned by hand: the library's regular expressions recurse once
/// for every character they pass, and a long stored text overflowed the stack at launch. As in the pattern, no part
/// of an entry crosses a line break.
std::vector<StoredEntry> FindStoredEntries(std::string_view text) {
    constexpr std::string_view Opening = R"({"action":")";
    std::vector<StoredEntry> entries;
    NextOf lineBreak(text, "\n\r", true), nameEnd(text, "\","), brace(text, "}");
    for (size_t start = text.find(Opening); start != std::string_view::npos;) {
        const size_t name = start + Opening.size(), lineEnd = lineBreak(name);
        const size_t named = nameEnd(name);
        // The step of 2 passes the quote and comma that end the name, so the brace is sought after
        // them. A name that does not end on its line gets the text's size, which the next test
        // rejects because lineEnd is never larger.
        const size_t close = named < lineEnd ? brace(named + 2) : text.size();
        if (close >= lineEnd) {
            start = text.find(Opening, start + 1);
            continue;
        }
        // The comparison adds one when a comma follows. In {"action":"a","path":"b"}, the brace
        // stands at 24 and the comma at 25, so end is 26 and the entry takes its comma with it.
        const size_t end = close + 1 + (close + 1 < text.size() && text[close + 1] == ',');
        entries.push_back({text.substr(start, end - start), text.substr(name, named - name)});
        start = text.find(Opening, end);
    }
    return entries;
}

}  // namespace

const std::string& InputRebinder::InputID() const { return InputManager::Controls()[inputReference].definition.id; }

int InputRebinder::BindingIndex() const {
    const int count = std::ssize(InputManager::Controls()[inputReference].definition.bindings);
    // With three bindings, 5 becomes 2 and -1 becomes 0. The inner max keeps the upper bound from
    // falling to -1 for an action without bindings, since clamp needs bounds in order.
    return std::clamp(bindIndex, 0, std::max(count - 1, 0));
}

void InputRebinder::OnRebind() {
    // A second request while a row waits would leave the first row waiting for good.
    if (!manager || manager->IsRebinding()) return;
    // The sign and picture are switched before DoRebind, because a refusal there calls Select at
    // once, and Select is what switches them back.
    if (pressToSelect) pressToSelect->SetActive(true);
    if (inputIcon) inputIcon->sceneObject->SetActive(false);
    manager->DoRebind(*this);
}

void InputRebinder::OnCleanInput() {
    if (manager) manager->CleanInput(*this);
}

void InputRebinder::Select() { StartRoutine(SelectInSeconds()); }

// Undoes what OnRebind did to the sign and the picture, and returns the selection that DoRebind
// cleared. Refused, cancelled and completed rebinds all end here.
Routine InputRebinder::SelectInSeconds() {
    co_await RealSeconds(0.1f);
    if (pressToSelect) pressToSelect->SetActive(false);
    if (inputIcon) inputIcon->sceneObject->SetActive(true);
    EventSystem::SetSelected(sceneObject);
}

void InputRebinder::RefreshIcon(Sprite* icon) {
    if (inputIcon) inputIcon->sprite = icon;
}

void InputRebinderManager::OnCreated() {
    cancelingBinds[ControlSchemeGroup::PC] = FirstPath(pcCancelRebind);
    cancelingBinds[ControlSchemeGroup::Gamepad] = FirstPath(gamepadCancelRebind);
    for (const Ref<InputRebinder>& row : inputRebinders) {
        if (row) row->Init(this);
    }
}

void InputRebinderManager::OnDestroyed() {
    // A rebind under way ends without a word, and the shared copy listens again.
    if (operation) Controls().Enable();
    operation.reset();
}

void InputRebinderManager::DoRebind(InputRebinder& row) {
    if (IsRebinding()) return;
    currentInputRebinder = &row;
    EventSystem::SetSelected(nullptr);
    const int index = row.BindingIndex();
    InputAction& action = Controls()[row.InputID()];
    // Without a device to press on, the wait could not be answered. The current row must be
    // cleared here, or IsRebinding would stay true and block later requests.
    if (!CheckDeviceIsAvailable(action, index)) {
        currentInputRebinder = nullptr;
        row.Select();
        return;
    }
    // Read before Disable, so that DelayToSelect enables the shared copy again only if it was
    // enabled to begin with.
    const bool controlsEnabled = Controls().asset->IsEnabled();
    Controls().Disable();

    Rebinding::Options options;
    for (const InputBinding& excluded : inputExcluding.bindings) options.excluded.push_back(excluded.path);
    // The cancel control follows the binding's group, not the device in use: a pad binding is
    // cancelled from the pad.
    const ControlSchemeGroup group =
        InputExtensions::ConvertToControlSchemeGroup(action.definition.bindings[index].groups);
    options.cancelPath = cancelingBinds[group];
    options.timeOut = TimeOut();
    options.onEnd = [this, controlsEnabled](bool completed) { OnRebindEnd(completed, controlsEnabled); };
    operation = std::make_unique<Rebinding>(action, index, std::move(options));
}

void InputRebinderManager::OnRebindEnd(bool completed, bool controlsEnabled) {
    if (completed) Save();
    operation.reset();
    if (completed && currentInputRebinder) {
        RefreshRebinderIcon(*currentInputRebinder, Controls()[currentInputRebinder->InputID()]);
    }
    // currentInputRebinder stays set past this point, although operation is gone, so IsRebinding
    // remains true until the routine clears it.
    StartRoutine(DelayToSelect(controlsEnabled));
}

Routine InputRebinderManager::DelayToSelect(bool controlsEnabled) {
    // Until the frame ends, a new request is refused and the shared copy stays disabled, so the
    // press that ended the rebind does not also act as an ordinary input of these actions.
    co_await EndOfFrame();
    if (currentInputRebinder) currentInputRebinder->Select();
    currentInputRebinder = nullptr;
    if (controlsEnabled) Controls().Enable();
}

void InputRebinderManager::CleanInput(InputRebinder& row) {
    InputAction& action = Controls()[row.InputID()];
    action.SetOverride(row.BindingIndex(), std::nullopt);
    Save();
    RefreshRebinderIcon(row, action);
}

void InputRebinderManager::LoadBindingOverrides(std::string rebinds) {
    rebinds = RemoveInvalidActionsFromRebind(std::move(rebinds));
    // Text that the shared copy refuses is emptied, so the handlers are not given what it could
    // not read. The repaired text is not stored here; storage changes with the next Save.
    if (!Controls().asset->LoadOverrides(rebinds)) rebinds.clear();
    RefreshAllRebinderIcons();
    InputManager::UpdateBindings(rebinds);
}

void InputRebinderManager::ResetAllInputs() {
    Controls().asset->LoadOverrides("");
    Save();
    RefreshAllRebinderIcons();
}

void InputRebinderManager::Save() {
    const std::string json = Controls().asset->SaveOverrides();
    SaveBindingOverrides(json);
    InputManager::UpdateBindings(json);
}

void InputRebinderManager::RefreshAllRebinderIcons() {
    for (const Ref<InputRebinder>& row : inputRebinders) {
        if (row) RefreshRebinderIcon(*row, Controls()[row->InputReference()]);
    }
}

void InputRebinderManager::RefreshRebinderIcon(InputRebinder& row, const InputAction& action) {
    const int index = row.BindingIndex();
    // The family comes from the binding itself, so a pad's row keeps its pad picture while the
    // player uses the keyboard.
    const DeviceController family = InputExtensions::ConvertToDeviceController(action, index);
    row.RefreshIcon(InputManager::GetPlayerIcon(action.EffectivePath(index), family));
}

bool InputRebinderManager::CheckDeviceIsAvailable(const InputAction& action, int binding) {
    const DeviceKind kind = InputExtensions::GetDevice(action, binding);
    const bool gamepad = kind == DeviceKind::Gamepad || kind == DeviceKind::DualShockGamepad;
    // Every kind other than the two pads asks for a keyboard.
    return gamepad ? Devices::CurrentGamepad() != nullptr : Devices::CurrentKeyboard() != nullptr;
}

std::string InputRebinderManager::RemoveInvalidActionsFromRebind(std::string rebinds) {
    // The entries and the removed set hold views, so they look into this untouched copy while
    // rebinds is rewritten.
    const std::string original = rebinds;
    std::set<std::string_view> removed;
    for (const StoredEntry& entry : FindStoredEntries(original)) {
        // ReplaceAll takes out all copies of an entry at once, so a repeated text is skipped the
        // second time.
        if (Controls().asset->Find(entry.action) || !removed.insert(entry.text).second) continue;
        Log::Info("{} is invalid, removing!", entry.action);
        rebinds = ReplaceAll(std::move(rebinds), entry.text, "");
    }
    // Removing the last entry leaves its predecessor's comma before the two closing characters: a
    // text ending in ,]} has it third from the end. The size test keeps the unsigned subtraction
    // from wrapping on a short text.
    if (rebinds.size() >= 3 && rebinds[rebinds.size() - 3] == ',') rebinds.erase(rebinds.size() - 3, 1);
    return rebinds;
}

}  // namespace Morvaine
