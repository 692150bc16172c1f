#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/actions.hpp"

// The actions of each map, in the table's order. Each list makes a group's accessors, the "On" methods of its
// callback interface, and the order in which a callback instance is subscribed.
// clang-format off
#define MORVAINE_PLAYER_ACTIONS(X) \
    X(Jump) X(Dash) X(SwitchBuild) X(Rope) X(SubWeapon) X(PrimarySkill) X(SecondarySkill) X(PrimaryPotion) \
    X(SecondaryPotion) X(GamepadArrowsDirection) X(GamepadLeftStickDirection) X(KeyboardWASDDirection) \
    X(KeyboardArrowsDirection)
#define MORVAINE_CAMERA_ACTIONS(X) \
    X(View)
#define MORVAINE_UI_ACTIONS(X) \
    X(Navigate) X(Submit) X(Cancel) X(Point) X(Click) X(ScrollWheel) X(MiddleClick) X(RightClick) X(Move) \
    X(ExtraButton) X(Scroll) X(Pause) X(Map) X(SkipCutscene) X(SwitchWeapon)
#define MORVAINE_DEBUG_ACTIONS(X) \
    X(GodMode) X(LevelUp) X(ToggleUI) X(Statistics) X(PlayerInputDebug) X(DisplayQuests) X(ShortcutF1) \
    X(ShortcutF2) X(ShortcutF3) X(ShortcutF4) X(ShortcutF5) X(ShortcutF6) X(ShortcutF7) X(ShortcutF8) \
    X(ShortcutF9) X(ShortcutF10) X(ShortcutF11) X(ShortcutF12)
// clang-format on

namespace Morvaine {

enum class InputActionPhase { Started, Performed, Canceled };

/// What a callback instance hears of one notification of an action.
struct InputCallbackContext {
    InputAction& action;
    InputActionPhase phase;
    /// The action's value; a button's is x.
    Vector2 value;
    /// The control behind the notification; null when the action was switched off.
    const InputControl* control;

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
};

/// One copy of the game's whole action table, with its own switches and overrides: what one copy does never reaches
/// another. Actions are named "Map/Action", in the maps Player, Camera, UI and Debug. A copy begins disabled.
///
/// Each map is also reached as a group (`controls.Player.Jump()`, `controls.UI.enabled()`), and an object that wants
/// every notification of a map implements its callback interface and is added with `AddCallbacks`.
class Controls {
public:
    static constexpr std::string_view Address = "input/controls";

#define MORVAINE_CALLBACK(action) virtual void On##action(const InputCallbackContext& context) = 0;
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        MORVAINE_PLAYER_ACTIONS(MORVAINE_CALLBACK)
    };
    class ICameraActions {
    public:
        virtual ~ICameraActions() = default;
        MORVAINE_CAMERA_ACTIONS(MORVAINE_CALLBACK)
    };
    class IUIActions {
    public:
        virtual ~IUIActions() = default;
        MORVAINE_UI_ACTIONS(MORVAINE_CALLBACK)
    };
    class IDebugActions {
    public:
        virtual ~IDebugActions() = default;
        MORVAINE_DEBUG_ACTIONS(MORVAINE_CALLBACK)
    };
#undef MORVAINE_CALLBACK

    /// The actions of one map of a copy, and the instances listening to all of them.
    template <class Callbacks>
    class MapState {
    public:
        using Method = void (Callbacks::*)(const InputCallbackContext&);

        MapState(const ActionSet& set, std::string_view map, std::span<const std::string_view> names,
                 std::span<const Method> methods);
        MapState(const MapState&) = delete;
        ~MapState() { Clear(); }

        std::string_view Name() const { return map; }
        /// Throws NullReferenceError once the copy is disposed.
        InputAction& At(size_t index) const { return *actions.at(index); }
        std::span<const Ref<InputAction>> Actions() const { return actions; }

        void Add(Callbacks* instance);
        void Remove(Callbacks* instance);
        /// Unsubscribes every listed instance and empties the list.
        void Clear();

    private:
        struct Subscription {
            Ref<InputAction> action;
            Event<Vector2> InputAction::* event;
            EventBase::Token token;
        };
        struct Listener {
            Callbacks* instance;
            std::vector<Subscription> subscriptions;
        };

        static void Unsubscribe(const Listener& listener);

        std::string_view map;
        std::vector<Ref<InputAction>> actions;
        std::span<const Method> methods;
        std::vector<Listener> listeners;
    };

    /// One map of a copy, as a small value that points back at it.
    template <class Callbacks>
    class ActionGroup {
    public:
        ActionGroup(MapState<Callbacks>& state, Controls& wrapper) : state(&state), wrapper(&wrapper) {}

        /// The map's actions, in the table's order; each is null once the copy is disposed.
        std::span<const Ref<InputAction>> Get() const { return state->Actions(); }
        operator std::span<const Ref<InputAction>>() const { return Get(); }
        void Enable() const;
        void Disable() const;
        bool enabled() const { return wrapper->IsEnabled(state->Name()); }

        /// A null instance, or one already listed, is ignored. One that is an Object stops hearing as it dies; any
        /// other must be removed before it does.
        void AddCallbacks(Callbacks* instance) const { state->Add(instance); }
        /// Only a listed instance is unsubscribed.
        void RemoveCallbacks(Callbacks* instance) const { state->Remove(instance); }
        /// Every listed instance leaves; then this one is added.
        void SetCallbacks(Callbacks* instance) const {
            state->Clear();
            state->Add(instance);
        }

    protected:
        InputAction& At(size_t index) const { return state->At(index); }

    private:
        MapState<Callbacks>* state;
        Controls* wrapper;
    };

#define MORVAINE_INDEX(action) action##Index,
#define MORVAINE_ACCESSOR(action) \
    InputAction& action() const { return At(action##Index); }
    struct PlayerActions : ActionGroup<IPlayerActions> {
        using ActionGroup::ActionGroup;
        enum : size_t { MORVAINE_PLAYER_ACTIONS(MORVAINE_INDEX) };
        MORVAINE_PLAYER_ACTIONS(MORVAINE_ACCESSOR)
    };
    struct CameraActions : ActionGroup<ICameraActions> {
        using ActionGroup::ActionGroup;
        enum : size_t { MORVAINE_CAMERA_ACTIONS(MORVAINE_INDEX) };
        MORVAINE_CAMERA_ACTIONS(MORVAINE_ACCESSOR)
    };
    struct UIActions : ActionGroup<IUIActions> {
        using ActionGroup::ActionGroup;
        enum : size_t { MORVAINE_UI_ACTIONS(MORVAINE_INDEX) };
        MORVAINE_UI_ACTIONS(MORVAINE_ACCESSOR)
    };
    struct DebugActions : ActionGroup<IDebugActions> {
        using ActionGroup::ActionGroup;
        enum : size_t { MORVAINE_DEBUG_ACTIONS(MORVAINE_INDEX) };
        MORVAINE_DEBUG_ACTIONS(MORVAINE_ACCESSOR)
    };
#undef MORVAINE_INDEX
#undef MORVAINE_ACCESSOR

    /// Throws ContentError when the table lacks a map or an action of the lists above.
    Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    /// The table that every copy reads.
    static const ActionTable& Table();
    /// "Player" of "Player/Jump".
    static std::string_view MapOf(const InputAction& action);

    /// Null once disposed.
    std::unique_ptr<ActionSet> asset;

private:
    // After the actions and before the groups that point at them.
    MapState<IPlayerActions> playerState;
    MapState<ICameraActions> cameraState;
    MapState<IUIActions> uiState;
    MapState<IDebugActions> debugState;
    mutable int pcSchemeIndex = -1, gamepadSchemeIndex = -1;

public:
    const PlayerActions Player;
    const CameraActions Camera;
    const UIActions UI;
    const DebugActions Debug;

    /// By "Map/Action" or by id. Throws ContentError when absent, NullReferenceError once disposed.
    InputAction& operator[](std::string_view nameOrId) const;
    /// By "Map/Action" or by id; null when absent, unless asked to throw.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    /// Whether the action is one of this copy's.
    bool Contains(const InputAction& action) const;
    const std::vector<ControlScheme>& controlSchemes() const { return Table().controlSchemes; }
    /// The schemes "PC" and "Gamepad". Throws ContentError when the table lacks them.
    const ControlScheme& PCScheme() const;
    const ControlScheme& GamepadScheme() const;
    auto begin() const { return asset->Actions().begin(); }
    auto end() const { return asset->Actions().end(); }

    /// Nothing once disposed.
    void Enable() {
        if (asset) asset->SetEnabled(true);
    }
    void Disable() {
        if (asset) asset->SetEnabled(false);
    }
    /// Whether the actions of one map are listening.
    bool IsEnabled(std::string_view map) const;
    /// Destroys the copy's actions: nothing of them is heard afterwards. It may be called while one of them is raising.
    void Dispose();
};

}  // namespace Morvaine
