#pragma once

#include "engine/scene/scene_object.hpp"

namespace Morvaine {

namespace Singletons {
void ReportDuplicate(const Component& registered, const Component& duplicate, const std::type_info& type);
/// An empty object for a singleton of this type, which survives every change of scene.
Ref<SceneObject> CreateHost(const std::type_info& type);
}  // namespace Singletons

/// A component that others reach through `T::Instance`. A second one is reported and goes on, unregistered.
/// An OnCreated of T's own must call this one. T lists its fields with Component as their base.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> Instance;

    void OnCreated() override {
        if (Instance) return Singletons::ReportDuplicate(*Instance, *this, typeid(T));
        Instance = static_cast<T*>(this);
    }
};

/// A singleton that makes itself on first use. One that was placed by hand is reported and destroyed.
template <class T>
class AutoSingleton : public Component {
public:
    static Ref<T> Instance() {
        CreateInstance();
        return instance;
    }
    static void CreateInstance() {
        if (!instance) Singletons::CreateHost(typeid(T))->template AddComponent<T>([](T& made) { instance = &made; });
    }

    void OnStarted() override {
        if (Instance().Get() == this) return;
        Singletons::ReportDuplicate(*instance, *this, typeid(T));
        Destroy(this);
    }

private:
    static inline Ref<T> instance;
};

}  // namespace Morvaine
