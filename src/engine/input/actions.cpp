/*
 * Turns changes of device controls into the started, performed and canceled events of actions.
 * Resolve matches the bindings' paths against the controls of the listed devices and keeps the
 * result until the devices or an override change. A control change goes from ControlChanged to
 * Hear, which reads the bound controls, then to Become, which decides on the events, and Raise,
 * which sends them. Handlers may disable or destroy the action that called them, so code that goes
 * on after an event checks for that first.
 */
#include "engine/input/actions.hpp"

#include <algorithm>
#include <set>

#include "engine/base/errors.hpp"
#include "engine/base/live_list.hpp"
#include "engine/base/log.hpp"
#include "engine/content/json.hpp"
#include "engine/input/devices.hpp"

namespace Morvaine::inline Engine {

REGISTER(ActionTable);

namespace {

int deviceEdition = 0;

LiveList<InputAction>& EnabledActions() {
    static auto& list = *new LiveList<InputAction>;  // outlasts actions with static lifetime
    return list;
}

Vector2 PartDirection(std::string_view part) {
    if (part == "up") return {0, 1};
    if (part == "down") return {0, -1};
    if (part == "left") return {-1, 0};
    if (part == "right") return {1, 0};
    return {};
}

}  // namespace

const ActionMapDefinition* ActionTable::FindMap(std::string_view nameOrId) const {
    for (const ActionMapDefinition& map : maps) {
        if (map.name == nameOrId || map.id == nameOrId) return &map;
    }
    return nullptr;
}

int ActionTable::FindScheme(std::string_view name) const {
    for (int i = 0; i < std::ssize(controlSchemes); ++i) {
        if (controlSchemes[i].name == name) return i;
    }
    return -1;
}

void ActionTable::OnValidate() {
    std::set<std::string_view> ids, mapNames;
    for (const ActionMapDefinition& map : maps) {
        if (map.name.empty() || map.id.empty() || !ids.insert(map.id).second || !mapNames.insert(map.name).second) {
            throw ContentError(fmt::format("map \"{}\": each map needs a name and an id of its own", map.name));
        }
    }
    for (const ActionDefinition& action : actions) {
        const std::string_view map = std::string_view(action.name).substr(0, action.name.find('/'));
        if (!maps.empty() && !mapNames.contains(map)) {
            throw ContentError(fmt::format("{}: there is no map \"{}\"", action.name, map));
        }
        bool inComposite = false;
        for (const InputBinding& binding : action.bindings) {
            if (binding.id.empty() || !ids.insert(binding.id).second) {
                throw ContentError(fmt::format("{}: each binding needs an id of its own", action.name));
            }
            if (binding.part.empty()) {
                // A binding that is no part opens a composite or ends the one above. Below
                // "2DVector" the parts "up" and "down" are accepted, but an "up" below a plain key
                // path is refused.
                inComposite = binding.IsComposite();
            } else if (!inComposite || PartDirection(binding.part) == Vector2{}) {
                throw ContentError(fmt::format("{}: expected up, down, left or right, below a composite; found \"{}\"",
                                               action.name, binding.part));
            }
        }
    }
}

InputAction::InputAction(const ActionDefinition& definition)
    : definition(definition), overrides(definition.bindings.size()) {}

InputAction::~InputAction() {
    if (enabled) EnabledActions().Remove(this);
}

void InputAction::SetEnabled(bool enable) {
    if (enabled == enable) return;
    enabled = enable;
    checkPending = enable && definition.initialStateCheck;
    if (!enable) {
        // The action leaves the list first, and Cancel comes last because its handlers may destroy
        // the action.
        EnabledActions().Remove(this);
        Cancel();
        return;
    }
    EnabledActions().Add(this);
    // A disabled action does not hear DevicesChanged, so its controls may have gone with their
    // device. The list is renewed before the next line reads through it.
    if (resolvedFor != deviceEdition) Resolve();
    // A key held at this moment has to be let go before it counts. With a check pending it is not
    // marked, so CheckInitialStates can report it.
    for (BoundControl& bound : controls) bound.missed = !checkPending && bound.control->IsPressed();
}

const std::string& InputAction::EffectivePath(int binding) const {
    return overrides.at(binding) ? *overrides[binding] : definition.bindings[binding].path;
}

void InputAction::SetOverride(int binding, std::optional<std::string> path) {
    if (overrides.at(binding) == path) return;
    overrides[binding] = std::move(path);
    // A control that is new to the list and held right now comes out as missed, so a key pressed
    // to choose a binding does not also set off the action.
    Resolve();
    // The old path's control may have been what kept the action going, and its release is no
    // longer heard.
    if (inProgress && ReadStrongest() == Vector2{}) Cancel();
}

void InputAction::ControlChanged(const InputControl& control) {
    EnabledActions().ForEach([&](InputAction& action) { action.Hear(control); });
}

void InputAction::DevicesChanged() {
    ++deviceEdition;
    EnabledActions().ForEach([](InputAction& action) { action.Resolve(); });
}

void InputAction::CheckInitialStates() {
    EnabledActions().ForEach([](InputAction& action) {
        if (std::exchange(action.checkPending, false)) action.Become(action.ReadStrongest());
    });
}

void InputAction::Resolve() {
    const std::vector<BoundControl> before = std::exchange(controls, {});
    for (int binding = 0; binding < std::ssize(overrides); ++binding) {
        for (const auto& device : Devices::All()) {
            for (const InputControl& control : device->controls) {
                if (!control.Matches(EffectivePath(binding))) continue;
                // Only the addresses in the old list are compared, since their device may already
                // be gone. A control that was bound before keeps its missed flag, so plugging in a
                // pad does not disturb a key that is held.
                const auto known = std::ranges::find(before, &control, &BoundControl::control);
                controls.push_back({&control, binding, known != before.end() ? known->missed : control.IsPressed()});
            }
        }
    }
    resolvedFor = deviceEdition;
}

void InputAction::Hear(const InputControl& control) {
    const BoundControl* heard = nullptr;
    for (BoundControl& bound : controls) {
        if (bound.control != &control) continue;
        // Tested before the flag is cleared below, so the release of a missed button goes unheard
        // and the next press is the first to count.
        if (!bound.missed && !heard) heard = &bound;
        // A button stays missed until it is released; any other kind of control is missed for one
        // change alone.
        if (control.kind != ControlKind::Button || !control.IsPressed()) bound.missed = false;
    }
    if (!heard) return;
    const Ref<InputAction> self = this;
    activeControl = &control;
    Become(definition.kind == ActionType::PassThrough ? ReadBinding(*heard) : ReadStrongest());
    if (self) activeControl = nullptr;
}

Vector2 InputAction::ReadBinding(const BoundControl& bound) const {
    if (bound.missed) return {};
    // A part is read as its whole composite, with the processors of the head that this walk finds.
    // OnValidate refuses a part without a head.
    int head = bound.binding;
    while (head > 0 && !definition.bindings[head].part.empty()) --head;
    return definition.bindings[head].processors.Apply(head == bound.binding ? bound.control->value
                                                                            : ReadComposite(head));
}

Vector2 InputAction::ReadComposite(int head) const {
    int end = head + 1;
    while (end < std::ssize(definition.bindings) && !definition.bindings[end].part.empty()) ++end;
    Vector2 highest, lowest;  // two keys for one direction count once
    for (const BoundControl& bound : controls) {
        if (bound.binding <= head || bound.binding >= end || bound.missed || !bound.control->IsPressed()) continue;
        const Vector2 direction = PartDirection(definition.bindings[bound.binding].part);
        // Up and right held give highest (1, 1) and lowest (0, 0), so the sum is (1, 1), or about
        // (0.71, 0.71) once normalised. Left and right together give 1 and -1, and cancel out.
        highest = {std::max(highest.x, direction.x), std::max(highest.y, direction.y)};
        lowest = {std::min(lowest.x, direction.x), std::min(lowest.y, direction.y)};
    }
    const Vector2 sum = highest + lowest;
    return definition.bindings[head].path == "2DVector(mode=1)" ? sum : sum.Normalized();
}

Vector2 InputAction::ReadStrongest() const {
    Vector2 strongest;
    for (const BoundControl& bound : controls) {
        const Vector2 read = ReadBinding(bound);
        if (read.SquaredLength() > strongest.SquaredLength()) strongest = read;
    }
    return strongest;
}

// A Button at 0.4 does nothing; at 0.6 it starts and performs; a move to 0.8 updates the value
// without an event; back at 0.4 it cancels. A Value starts and performs at 0.4 already, performs
// again at 0.6, and cancels at zero.
void InputAction::Become(Vector2 raw) {
    const Vector2 processed = definition.processors.Apply(raw);
    if (definition.kind == ActionType::PassThrough) {
        value = processed;
        Raise(performed);
        return;
    }
    const bool isButton = definition.kind == ActionType::Button;
    // The decision rests on the reading before the action's own processors, so one that scales or
    // inverts cannot move the press point.
    if (isButton ? raw.Length() < PressPoint : raw == Vector2{}) {
        if (inProgress && definition.performsOnRelease) {
            value = {};
            if (!Raise(performed)) return;
        }
        Cancel();
        return;
    }
    const bool changed = std::exchange(value, processed) != processed;
    if (!std::exchange(inProgress, true)) {
        if (Raise(started)) Raise(performed);
    } else if (changed && !isButton) {
        Raise(performed);
    }
}

void InputAction::Cancel() {
    value = {};
    // Cleared before the event goes out, so a handler that disables the action does not cause a
    // second one.
    if (std::exchange(inProgress, false)) Raise(canceled);
}

bool InputAction::Raise(const Event<Vector2>& event) {
    const Ref<InputAction> self = this;
    Guarded(nullptr, [&] { event(value); });
    return self && enabled && inProgress;
}

ActionSet::ActionSet(const ActionTable& table) {
    for (const ActionDefinition& definition : table.actions)
        actions.push_back(std::make_unique<InputAction>(definition));
}

InputAction* ActionSet::Find(std::string_view nameOrId) const {
    for (const auto& action : actions) {
        if (action->definition.name == nameOrId || action->definition.id == nameOrId) return action.get();
    }
    return nullptr;
}

InputAction& ActionSet::operator[](std::string_view nameOrId) const {
    if (InputAction* action = Find(nameOrId)) return *action;
    throw ContentError(fmt::format("There is no action \"{}\"", nameOrId));
}

void ActionSet::SetEnabled(bool value) {
    // Set before any action is switched: a handler that calls back with the other value finishes
    // its own round, and the check below then stops this one.
    enabled = value;
    for (const auto& action : actions) {
        const Ref<InputAction> stillThere = action.get();
        action->SetEnabled(value);
        // Whoever heard the cancel may have destroyed the set, or switched it back.
        if (!stillThere || enabled != value) return;
    }
}

void ActionSet::SetMapEnabled(std::string_view map, bool value) {
    for (const auto& action : actions) {
        const std::string_view name = action->definition.name;
        // The slash test keeps "Play" from matching "Player/Jump", and the size test comes before
        // it to keep the index in range.
        if (!name.starts_with(map) || name.size() <= map.size() || name[map.size()] != '/') continue;
        const Ref<InputAction> stillThere = action.get();
        action->SetEnabled(value);
        if (!stillThere) return;  // whoever heard the cancel destroyed the set
    }
}

std::string ActionSet::SaveOverrides() const {
    Json saved;
    for (const auto& action : actions) {
        for (int i = 0; i < std::ssize(action->definition.bindings); ++i) {
            if (!action->Override(i)) continue;
            Json entry;
            entry["action"] = action->definition.name;
            entry["id"] = action->definition.bindings[i].id;
            entry["path"] = *action->Override(i);
            entry["interactions"] = "";
            entry["processors"] = "";
            saved["bindings"].Append(std::move(entry));
        }
    }
    return saved.IsNull() ? "" : saved.Dump();
}

bool ActionSet::LoadOverrides(std::string_view json) {
    Json saved;
    bool readable = true;
    try {
        if (!json.empty()) saved = Json::Parse(json);
    } catch (const ContentError& error) {
        Log::Warning("The stored bindings cannot be read, so the default ones are used: {}", error.what());
        readable = false;
    }
    for (const auto& action : actions) {
        const Ref<InputAction> stillThere = action.get();
        for (int i = 0; i < std::ssize(action->definition.bindings); ++i) {
            std::optional<std::string> path;
            for (const Json& entry : saved.Get("bindings").Elements()) {
                const std::string& stored = entry.Get("path").AsString();
                // A later entry replaces an earlier one with the same id, and an empty path is
                // passed over. With no entry at all, path stays unset and SetOverride brings back
                // the default.
                if (entry.Get("id").AsString() == action->definition.bindings[i].id && !stored.empty()) path = stored;
            }
            action->SetOverride(i, std::move(path));
            if (!stillThere) return readable;
        }
    }
    return readable;
}

}  // namespace Morvaine::inline Engine
