/*
 * Builds a private set of input actions from the shared action table and passes their events to
 * callback objects. Each map has a MapState, which pairs action names with callback methods by
 * position; Add subscribes an instance to started, performed and canceled of each action and keeps
 * the tokens, with which Remove and Clear undo it. ActionGroup switches a whole map on or off by
 * name. Everything hangs on `asset`: once Dispose has cleared the states and dropped it, lookups
 * find nothing or throw, and the switches do nothing.
 */
#include "input/controls.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/content/catalogue.hpp"

namespace Morvaine {

namespace {

// Per map: its actions' names and the callback method of each, in the same order.
#define MORVAINE_NAME(action) #action,
// An action Foo in the list yields the name "Foo" and the method OnFoo, so one list feeds both
// arrays.
#define MORVAINE_METHOD(action) &Callbacks::On##action,
struct PlayerMap {
    using Callbacks = Controls::IPlayerActions;
    static constexpr std::string_view name = "Player", actions[] = {MORVAINE_PLAYER_ACTIONS(MORVAINE_NAME)};
    static constexpr Controls::MapState<Callbacks>::Method methods[] = {MORVAINE_PLAYER_ACTIONS(MORVAINE_METHOD)};
};
struct CameraMap {
    using Callbacks = Controls::ICameraActions;
    static constexpr std::string_view name = "Camera", actions[] = {MORVAINE_CAMERA_ACTIONS(MORVAINE_NAME)};
    static constexpr Controls::MapState<Callbacks>::Method methods[] = {MORVAINE_CAMERA_ACTIONS(MORVAINE_METHOD)};
};
struct UIMap {
    using Callbacks = Controls::IUIActions;
    static constexpr std::string_view name = "UI", actions[] = {MORVAINE_UI_ACTIONS(MORVAINE_NAME)};
    static constexpr Controls::MapState<Callbacks>::Method methods[] = {MORVAINE_UI_ACTIONS(MORVAINE_METHOD)};
};
struct DebugMap {
    using Callbacks = Controls::IDebugActions;
    static constexpr std::string_view name = "Debug", actions[] = {MORVAINE_DEBUG_ACTIONS(MORVAINE_NAME)};
    static constexpr Controls::MapState<Callbacks>::Method methods[] = {MORVAINE_DEBUG_ACTIONS(MORVAINE_METHOD)};
};
#undef MORVAINE_NAME
#undef MORVAINE_METHOD

constexpr std::pair<Event<Vector2> InputAction::*, InputActionPhase> Notifications[] = {
    {&InputAction::started, InputActionPhase::Started},
    {&InputAction::performed, InputActionPhase::Performed},
    {&InputAction::canceled, InputActionPhase::Canceled}};

const ControlScheme& SchemeAt(std::string_view name, int& cachedIndex) {
    const ActionTable& table = Controls::Table();
    // A negative index means not found yet. A failed search leaves it negative, so the next call
    // tries again.
    if (cachedIndex < 0) cachedIndex = table.FindScheme(name);
    if (cachedIndex < 0)
        throw ContentError(fmt::format("{}: there is no control scheme \"{}\"", Controls::Address, name));
    return table.controlSchemes.at(cachedIndex);
}

}  // namespace

template <class Callbacks>
Controls::MapState<Callbacks>::MapState(const ActionSet& set, std::string_view map,
                                        std::span<const std::string_view> names, std::span<const Method> methods)
    : map(map), methods(methods) {
    if (!Table().FindMap(map)) throw ContentError(fmt::format("{}: there is no map \"{}\"", Address, map));
    actions.reserve(names.size());
    // The full name is the map, a slash and the action's name. Position i here must match
    // methods[i], which Add relies on.
    for (const std::string_view name : names) actions.emplace_back(&set[fmt::format("{}/{}", map, name)]);
}

template <class Callbacks>
void Controls::MapState<Callbacks>::Add(Callbacks* instance) {
    // Null is ignored, and so is an instance that already listens, which would otherwise be called
    // twice for each event.
    if (!instance || std::ranges::any_of(listeners, [&](const Listener& l) { return l.instance == instance; })) return;
    // An instance that is also a scene's object stops hearing when it dies, even if nobody removes it.
    Object* const owner = dynamic_cast<Object*>(instance);
    Listener& listener = listeners.emplace_back(Listener{instance, {}});
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) continue;
        InputAction& action = *actions[i];
        for (const auto& [event, phase] : Notifications) {
            // `instance` is held as a plain pointer. One that is no Object has no owner to end its
            // subscriptions, so it must be removed before it dies.
            auto heard = [instance, method = methods[i], action = Ref<InputAction>(&action), phase](Vector2 value) {
                // A listener before this one may have disposed of the copy while the press was being told.
                if (!action) return;
                (instance->*method)(InputCallbackContext{*action, phase, value, action->ActiveControl()});
            };
            const EventBase::Token token = owner ? (action.*event).Subscribe(owner, std::move(heard))
                                                 : (action.*event).Subscribe(std::move(heard));
            listener.subscriptions.push_back({&action, event, token});
        }
    }
}

template <class Callbacks>
void Controls::MapState<Callbacks>::Remove(Callbacks* instance) {
    const auto found = std::ranges::find(listeners, instance, &Listener::instance);
    if (found == listeners.end()) return;
    // Moved out before the erase, which would destroy the tokens that Unsubscribe needs.
    const Listener removed = std::move(*found);
    listeners.erase(found);
    Unsubscribe(removed);
}

template <class Callbacks>
void Controls::MapState<Callbacks>::Clear() {
    // The list is emptied first, so a nested Clear or Remove finds nothing to undo a second time.
    const std::vector<Listener> removed = std::exchange(listeners, {});
    for (const Listener& listener : removed) Unsubscribe(listener);
}

template <class Callbacks>
void Controls::MapState<Callbacks>::Unsubscribe(const Listener& listener) {
    for (const Subscription& subscription : listener.subscriptions) {
        if (subscription.action) (subscription.action.Get()->*subscription.event).Unsubscribe(subscription.token);
    }
}

template <class Callbacks>
void Controls::ActionGroup<Callbacks>::Enable() const {
    if (wrapper->asset) wrapper->asset->SetMapEnabled(state->Name(), true);
}

template <class Callbacks>
void Controls::ActionGroup<Callbacks>::Disable() const {
    if (wrapper->asset) wrapper->asset->SetMapEnabled(state->Name(), false);
}

// The template bodies live in this file, so other files link against these instances; a new map
// needs its own two lines here.
template class Controls::MapState<Controls::IPlayerActions>;
template class Controls::MapState<Controls::ICameraActions>;
template class Controls::MapState<Controls::IUIActions>;
template class Controls::MapState<Controls::IDebugActions>;
template class Controls::ActionGroup<Controls::IPlayerActions>;
template class Controls::ActionGroup<Controls::ICameraActions>;
template class Controls::ActionGroup<Controls::IUIActions>;
template class Controls::ActionGroup<Controls::IDebugActions>;

// The states look up their actions in *asset, so `asset` must be declared before them. The groups
// point back to this object, so its address must not change while they are used.
Controls::Controls()
    : asset(std::make_unique<ActionSet>(Table())),
      playerState(*asset, PlayerMap::name, PlayerMap::actions, PlayerMap::methods),
      cameraState(*asset, CameraMap::name, CameraMap::actions, CameraMap::methods),
      uiState(*asset, UIMap::name, UIMap::actions, UIMap::methods),
      debugState(*asset, DebugMap::name, DebugMap::actions, DebugMap::methods),
      Player(playerState, *this),
      Camera(cameraState, *this),
      UI(uiState, *this),
      Debug(debugState, *this) {}

const ActionTable& Controls::Table() { return *Catalogue::Load<ActionTable>(Address); }

// The part before the slash; without a slash, the whole name. It views the action's own name and
// must not outlive it.
std::string_view Controls::MapOf(const InputAction& action) {
    const std::string_view name = action.definition.name;
    return name.substr(0, name.find('/'));
}

InputAction& Controls::operator[](std::string_view nameOrId) const {
    if (!asset) throw NullReferenceError(fmt::format("The controls are disposed, so they have no \"{}\"", nameOrId));
    return (*asset)[nameOrId];
}

InputAction* Controls::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    if (throwIfNotFound) return &(*this)[nameOrId];
    return asset ? asset->Find(nameOrId) : nullptr;
}

bool Controls::Contains(const InputAction& action) const {
    // Compares addresses: the action of the same name in another copy does not count.
    return asset && std::ranges::any_of(asset->Actions(), [&](const auto& own) { return own.get() == &action; });
}

const ControlScheme& Controls::PCScheme() const { return SchemeAt("PC", pcSchemeIndex); }
const ControlScheme& Controls::GamepadScheme() const { return SchemeAt("Gamepad", gamepadSchemeIndex); }

bool Controls::IsEnabled(std::string_view map) const {
    if (!asset) return false;
    for (const auto& action : asset->Actions()) {
        // The first action of the map answers for all, which holds while maps are switched as a
        // whole, as ActionGroup does.
        if (MapOf(*action) == map) return action->IsEnabled();
    }
    return false;
}

void Controls::Dispose() {
    // Cleared while the actions still exist, so that each subscription is ended by its token
    // before `asset` goes. A second call finds empty lists and no set.
    playerState.Clear();
    cameraState.Clear();
    uiState.Clear();
    debugState.Clear();
    asset.reset();
}

}  // namespace Morvaine
