/*
 * Tracks which family of device the player is using and finds the button pictures that suit it.
 * InputDetector listens to one catch-all action and to device removals, and raises an event when
 * the family or the use of keys changes; InputManager passes both on through static events. The
 * manager creates the detector in OnCreated, subscribes in OnStarted and drops it in OnDestroyed,
 * while the shared Controls copy and the override text stay in one file-wide state until shutdown.
 * An icon is found by going from an action's binding to its path, and from there to a sprite
 * entry.
 */
#include "input/input_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/errors.hpp"
#include "engine/base/statics.hpp"
#include "engine/content/enums.hpp"
#include "engine/input/devices.hpp"
#include "engine/render/sprite.hpp"
#include "input/input_sprites.hpp"

namespace Morvaine {

REGISTER(InputManager);

namespace {

// One instance serves the whole program. The map is a borrowed pointer, and controls stays null
// until InputManager::Controls is first called.
struct ManagerState {
    std::string overrideBindings;
    std::unique_ptr<Morvaine::Controls> controls;
    std::unique_ptr<InputDetector> inputDetector;
    const InputSpriteMapData* map = nullptr;
};
ManagerState state;
// Before the assets go: the shared copy reads the table.
AT_STARTUP(Statics::OnShutdown([] {
    state.inputDetector.reset();
    state.controls.reset();
    // The resets above fix the order of destruction; this clears what is left, the override text
    // and the map pointer.
    state = {};
    InputManager::OnChangeDevice.Clear();
    InputManager::OnChangeBindings.Clear();
    InputManager::OnChangeKeysInUse.Clear();
}));

}  // namespace

InputDetector::InputDetector(bool enable) : BaseInput(enable) {
    // The first device listed is a starting guess that OnDetect corrects on later input. With no
    // device the members keep their initial values.
    if (!Devices::All().empty()) {
        currentInput = InputExtensions::ConvertToDeviceController(Devices::All()[0].get());
        keysInUse = !Devices::All()[0]->IsPointer();
    }
    detection = std::make_unique<ActionDefinition>();
    detection->kind = ActionType::PassThrough;
    for (const char* path : {"*/<Button>", "<Gamepad>/*", "<Touchscreen>/*"}) {
        detection->bindings.push_back({.id = path, .path = path});
    }
    detector = std::make_unique<InputAction>(*detection);
    detector->SetEnabled(true);
    detector->performed.Subscribe(this, &InputDetector::OnDetect);
    Devices::OnRemoved().Subscribe(this, &InputDetector::OnDeviceRemoved);
}

// Moves on only when no real device of the current family is left. Unplugging a keyboard while a
// real mouse stays changes nothing, since both convert to Mobile. With no device left at all, the
// last family is kept.
void InputDetector::OnDeviceRemoved() {
    const auto& devices = Devices::All();
    const auto real = [](const std::unique_ptr<InputDevice>& device) { return !device->isVirtual; };
    const bool stillThere = std::ranges::any_of(devices, [&](const std::unique_ptr<InputDevice>& device) {
        return real(device) && InputExtensions::ConvertToDeviceController(device.get()) == currentInput;
    });
    if (stillThere || devices.empty()) return;
    const auto touch = std::ranges::find_if(devices, [&](const std::unique_ptr<InputDevice>& device) {
        return real(device) && device->kind == DeviceKind::Touchscreen;
    });
    const InputDevice& next = touch != devices.end() ? **touch : *devices.front();
    // The keys are settled before the family, so a listener of onDeviceChange that asks for
    // GlyphFamily already gets the answer for the new device. Each field is written before its
    // event for the same reason.
    if (const bool keys = !next.IsPointer(); keys != keysInUse) {
        keysInUse = keys;
        onKeysInUseChange(keys);
    }
    const DeviceController family = InputExtensions::ConvertToDeviceController(&next);
    if (family == currentInput) return;
    currentInput = family;
    onDeviceChange(family);
}

void InputDetector::Dispose() {
    Devices::OnRemoved().Unsubscribe(this, &InputDetector::OnDeviceRemoved);
    // The action goes before its definition, and both go with the handler.
    detector.reset();
    detection.reset();
    BaseInput::Dispose();
}

void InputDetector::OnDetect() {
    const InputControl* control = detector ? detector->ActiveControl() : nullptr;
    if (!control) return;
    const DeviceController family = InputExtensions::ConvertToDeviceController(control->device);
    // A pad's sticks drift and get brushed: only a firm push says the player has picked the pad up.
    if (control->kind == ControlKind::Stick && control->value.SquaredLength() < 0.5f) return;
    // The on-screen controls write a pad of their own: a finger pressed them.
    const bool keys = !control->device->IsPointer() && !control->device->isVirtual;
    if (keys != keysInUse) {
        keysInUse = keys;
        onKeysInUseChange(keys);
    }
    if (family == currentInput) return;
    currentInput = family;
    onDeviceChange(family);
}

const std::string& InputManager::OverrideBindings() { return state.overrideBindings; }

// The text is stored before the event, so a listener that reads OverrideBindings gets the new one.
void InputManager::UpdateBindings(std::string bindings) {
    state.overrideBindings = std::move(bindings);
    OnChangeBindings();
}

// Usable between OnCreated and OnDestroyed; outside that span it throws, where KeysInUse just
// answers false.
DeviceController InputManager::CurrentDevice() {
    if (!state.inputDetector) throw NullReferenceError("The input manager has not been created yet");
    return state.inputDetector->CurrentInput();
}

bool InputManager::HasDetector() { return state.inputDetector != nullptr; }

bool InputManager::KeysInUse() { return state.inputDetector && state.inputDetector->KeysInUse(); }

// Keyboard, mouse and touchscreen all convert to Mobile, so the use of keys decides here: Mobile
// with keys becomes PC, Mobile without them stays, and other families pass through.
DeviceController InputManager::GlyphFamily(DeviceController family) {
    return family == DeviceController::Mobile && KeysInUse() ? DeviceController::PC : family;
}

// Built on first use. If the constructor throws, nothing is stored and the next call tries again.
Morvaine::Controls& InputManager::Controls() {
    if (!state.controls) state.controls = std::make_unique<Morvaine::Controls>();
    return *state.controls;
}

const InputSpriteMapData* InputManager::Map() { return state.map; }

// Null without a map. An empty path gives the undefined sprite; a path with no entry, or whose
// first matching entry has no image, gives the unregistered one.
Sprite* InputManager::GetPlayerIcon(std::string_view effectivePath, DeviceController inputType) {
    if (!state.map) return nullptr;
    const InputSpriteDeviceMap& list = state.map->For(inputType);
    if (effectivePath.empty()) return list.undefined;
    const std::string readable = ReadableControlName(effectivePath);
    for (const InputSpriteActionMap& entry : list.inputs) {
        if (entry.path == readable) return entry.image ? entry.image.Get() : list.unregistered.Get();
    }
    return list.unregistered;
}

// Takes the first binding whose groups text equals the scheme's name exactly, so a binding that
// lists several groups is passed over. Mobile looks for Gamepad bindings; a caller that wants
// keyboard pictures has to pass PC, as GlyphFamily returns it.
Sprite* InputManager::GetPlayerIcon(const InputAction& action, DeviceController device) {
    const std::string_view group = EnumName(InputExtensions::ConvertToControlSchemeGroup(device));
    const auto& bindings = action.definition.bindings;
    for (int i = 0; i < std::ssize(bindings); ++i) {
        if (bindings[i].groups == group) return GetPlayerIcon(action.EffectivePath(i), device);
    }
    // No binding for the scheme: the empty path leads to the undefined sprite.
    return GetPlayerIcon(std::string_view{}, device);
}

// Reads the shared copy, so the icon follows that copy's bindings and not those of a reader's own.
// An unknown reference throws ContentError.
Sprite* InputManager::GetActionIcon(std::string_view actionReference, DeviceController device) {
    return GetPlayerIcon(Controls()[actionReference], device);
}

void InputManager::OnCreated() {
    state.map = map ? map.Get() : nullptr;
    state.inputDetector = std::make_unique<InputDetector>(true);
}

void InputManager::OnStarted() {
    if (!state.inputDetector) return;
    state.inputDetector->onDeviceChange.Subscribe(this, &InputManager::OnDeviceChange);
    state.inputDetector->onKeysInUseChange.Subscribe(this, [](bool) { OnChangeKeysInUse(); });
    // Announces the family found at creation, which the detector itself raised no event for.
    OnDeviceChange(state.inputDetector->CurrentInput());
}

void InputManager::OnDestroyed() {
    // Dispose takes the detector off the device removal event before it is destroyed.
    if (state.inputDetector) state.inputDetector->Dispose();
    state.inputDetector.reset();
}

void InputManager::OnDeviceChange(DeviceController device) { OnChangeDevice(device); }

std::string InputExtensions::GetName(const InputAction& action) { return action.definition.name; }

bool InputExtensions::IsName(const InputAction& action, std::string_view name) { return GetName(action) == name; }

// The match is exact, so an empty text or one joining several groups throws unless an entry has
// that very name.
ControlSchemeGroup InputExtensions::ConvertToControlSchemeGroup(std::string_view group) {
    for (const EnumEntry& entry : EnumEntries<ControlSchemeGroup>()) {
        if (entry.name == group) return static_cast<ControlSchemeGroup>(entry.value);
    }
    throw std::invalid_argument(fmt::format("\"{}\" names no control scheme", group));
}

ControlSchemeGroup InputExtensions::ConvertToControlSchemeGroup(DeviceController device) {
    return device == DeviceController::PC ? ControlSchemeGroup::PC : ControlSchemeGroup::Gamepad;
}

// No kind gives PC; that family comes from GlyphFamily. The throw below is reached by a value
// outside the listed kinds.
DeviceController InputExtensions::ConvertToDeviceController(DeviceKind kind) {
    switch (kind) {
        case DeviceKind::DualShockGamepad: return DeviceController::Playstation;
        case DeviceKind::Mouse:
        case DeviceKind::Touchscreen:
        case DeviceKind::Keyboard: return DeviceController::Mobile;
        case DeviceKind::Gamepad: return DeviceController::Xbox;
    }
    throw NotImplementedError(fmt::format("device kind {}", static_cast<int>(kind)));
}

DeviceController InputExtensions::ConvertToDeviceController(const InputDevice* device) {
    return device ? ConvertToDeviceController(device->kind) : DeviceController::Xbox;
}

DeviceKind InputExtensions::GetDevice(const InputAction& action, int binding) {
    const std::string& path = action.EffectivePath(binding);
    if (const InputControl* control = path.empty() ? nullptr : Devices::FindControl(path)) return control->device->kind;
    const bool gamepad =
        ConvertToControlSchemeGroup(action.definition.bindings.at(binding).groups) == ControlSchemeGroup::Gamepad;
    return gamepad ? DeviceKind::Gamepad : DeviceKind::Keyboard;
}

DeviceController InputExtensions::ConvertToDeviceController(const InputAction& action, int binding) {
    return ConvertToDeviceController(GetDevice(action, binding));
}

}  // namespace Morvaine
