#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/base/event.hpp"

namespace Morvaine {

class ArsenalController;
class FacilitatorBuffer;
class PlayerAnimator;
class PlayerController;
class PlayerInputs;
class PlayerPhysics;
class PlayerSFX;
class PlayerStatus;
class PlayerVFX;
class RopeController;
struct PlayerActionWindowSettings;
struct PlayerBlackboard;
struct PlayerPhysicsSettings;
struct PlayerSettings;
struct PlayerVisualSettings;

/// One thing that the hero can be doing. There is one instance of each, kept for the whole life of the hero, so a
/// state's fields last between visits; what must start afresh is set on entry.
class PlayerState : public Object {
public:
    /// Whether the hero counts as fighting while this is current.
    virtual bool CombatState() const { return false; }
    void SetupState(PlayerController& owner) { controller = &owner; }

    virtual void EnterState() {}
    /// Every fixed step while current.
    virtual void UpdateState() {}
    virtual void ExitState() {}
    /// Subscribes what the state listens to.
    virtual void EnterConditions() {}
    /// Every fixed step, after UpdateState. A switch here does not stop the checks after it.
    virtual void CheckConditions() {}
    /// Drops what EnterConditions subscribed.
    virtual void ExitConditions() { StopListening(); }

    PlayerController& Controller() const { return *controller; }
    std::string Describe() const override;

protected:
    static PlayerSettings& Settings();
    static const PlayerPhysicsSettings& PhysicsSettings();
    static const PlayerActionWindowSettings& ActionWindowSettings();
    static const PlayerVisualSettings& VisualSettings();
    PlayerBlackboard& Blackboard() const;
    PlayerStatus& Status() const;
    PlayerPhysics& Physics() const;
    PlayerAnimator& Animator() const;
    PlayerVFX& VFX() const;
    PlayerSFX& SFX() const;
    PlayerInputs& Input() const;
    ArsenalController& Arsenal() const;
    RopeController& Rope() const;
    FacilitatorBuffer& Buffer() const;

    template <class T>
    void SwitchState() const;
    /// A subclass counts; with no last state, false.
    template <class T>
    bool LastStateIs() const;
    /// Meaningful only while this state is being left.
    template <class T>
    bool NextStateIs() const;

    /// Subscribes a method until StopListening, which ExitConditions calls.
    template <class Self, class... Args, class Method>
    void Listen(Event<Args...>& event, Self* self, Method method) {
        event.Subscribe(self, method);
        listened.push_back(&event);
    }
    /// Subscribes a function of this state's until StopListening.
    template <class... Args, class Function>
    void Hear(Event<Args...>& event, Function function) {
        event.Subscribe(this, std::move(function));
        listened.push_back(&event);
    }
    void StopListening();
    /// Keeps the attack (when `primary`), jump and dash pressed during an action for when its window opens.
    void RememberDuringAction(bool primary = true);

private:
    PlayerController* controller = nullptr;
    std::vector<EventBase*> listened;
};

/// Holds one instance of every state the hero has, by its class.
class PlayerStateFactory {
public:
    explicit PlayerStateFactory(PlayerController& controller);

    /// Throws for a class that has no instance.
    template <class T>
    T& GetState() const {
        return static_cast<T&>(Get(typeid(T)));
    }
    PlayerState& Get(const std::type_info& type) const;

private:
    template <class T>
    void Add(PlayerController& controller);

    std::unordered_map<std::type_index, std::unique_ptr<PlayerState>> states;
};

}  // namespace Morvaine
