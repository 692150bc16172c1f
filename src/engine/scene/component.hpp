#pragma once

#include "engine/base/event.hpp"
#include "engine/base/routine.hpp"
#include "engine/content/fields.hpp"
#include "engine/scene/layers.hpp"

namespace Morvaine::inline Engine {

class Collider;
class Component;
class Scene;
class Transform;
struct Collision;

/// Whether a search enters inactive objects.
enum class Inactive { Skip, Include };

/// Finds components by class, base or interface, for a scene object and for each of its components.
class ComponentSearch {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Own, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Own, Inactive::Include);
    }
    /// This object, even when inactive, then its descendants, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Children, inactive);
    }
    /// This object, then its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Scope::Parents, Inactive::Include);
    }

    enum class Scope { Own, Children, Parents };
    /// Offers each component in turn until `accept` says true, and returns that one.
    Component* Search(Scope scope, Inactive inactive, bool (*accept)(Component&, void*), void* context = nullptr) const;

    /// The object that this is, or is on.
    class SceneObject* sceneObject = nullptr;
    Transform* transform = nullptr;

private:
    template <class T>
    Ref<T> First(Scope scope, Inactive inactive) const {
        return dynamic_cast<T*>(
            Search(scope, inactive, [](auto& c, void*) { return dynamic_cast<T*>(&c) != nullptr; }));
    }
    template <class T>
    std::vector<Ref<T>> All(Scope scope, Inactive inactive) const {
        std::vector<Ref<T>> found;
        const auto collect = [](auto& c, void* list) {
            if (T* match = dynamic_cast<T*>(&c)) static_cast<std::vector<Ref<T>>*>(list)->push_back(match);
            return false;
        };
        Search(scope, inactive, collect, &found);
        return found;
    }
};

/// A piece of behaviour on a scene object. Its fields are loaded before any callback runs.
class Component : public Object, public ComponentSearch {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Its object's name.
    const std::string& Name() const;
    std::string Describe() const override;

    bool IsEnabled() const { return enabled; }
    /// Runs OnEnabled or OnDisabled inside the call.
    void SetEnabled(bool value);
    /// True from OnEnabled to OnDisabled.
    bool IsActiveAndEnabled() const { return live; }

    /// Runs the routine to its first wait. It stops when the object is deactivated, but not when this component is
    /// disabled; on an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Once, at the object's first activation, enabled or not. Everything activated together is created before any
    /// of it is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first FixedUpdate or Update.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Only if it was created. The hierarchy can still be read, and a child can be saved by reparenting it.
    virtual void OnDestroyed() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// A renderer on this object has come into view or left it.
    virtual void OnVisibilityChanged(bool /*visible*/) {}
    /// While live: the object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// While live: the object has a new layer.
    virtual void OnLayerChanged() {}

    // Contacts reach the components on a collider's object and on its body's object, after the step. Override
    // these, but never call the base's: each tells its object that this component does not listen for that call.
    virtual void OnTriggerEnter(Collider& /*other*/) { deafTo |= TriggerEnterCall; }
    virtual void OnTriggerStay(Collider& /*other*/) { deafTo |= TriggerStayCall; }
    virtual void OnTriggerExit(Collider& /*other*/) { deafTo |= TriggerExitCall; }
    virtual void OnCollisionEnter(const Collision&) { deafTo |= CollisionEnterCall; }
    virtual void OnCollisionStay(const Collision&) { deafTo |= CollisionStayCall; }
    virtual void OnCollisionExit(const Collision&) { deafTo |= CollisionExitCall; }
    enum ContactCall : uint8_t {
        TriggerEnterCall = 1,
        TriggerStayCall = 2,
        TriggerExitCall = 4,
        CollisionEnterCall = 8,
        CollisionStayCall = 16,
        CollisionExitCall = 32,
    };
    /// A particle of the other object has hit a collider of this one, or the other way round.
    virtual void OnParticleCollision(SceneObject& /*other*/) {}
    virtual void OnParticleSystemStopped() {}

    void OnFieldWritten(const void* field) override;

    FIELDS(Component, void, enabled)

private:
    friend class Lifecycle;
    friend class SceneObject;
    enum Pass : uint8_t { FixedPass = 1, FramePass = 2, LatePass = 4 };

    // Override these, but never call the base's: each takes its component off the pass's list.
    virtual void FixedUpdate() { wantedPasses &= ~FixedPass; }
    virtual void Update() { wantedPasses &= ~FramePass; }
    virtual void LateUpdate() { wantedPasses &= ~LatePass; }

    bool enabled = true;
    bool created = false, started = false, live = false, dying = false;
    uint8_t wantedPasses = FixedPass | FramePass | LatePass, listedPasses = 0;
    /// The contact calls that it has shown it does not listen for.
    uint8_t deafTo = 0;
    std::vector<RoutineHandle> routines;
};

}  // namespace Morvaine::inline Engine
