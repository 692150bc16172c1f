#pragma once

#include "core/persistence/persistence_manager.hpp"

namespace Morvaine {

class IPersistentState {
public:
    virtual void SaveState() = 0;
    virtual void LoadState() = 0;

protected:
    ~IPersistentState() = default;
};

/// Remembers one value in the slot data, under the names of its room and its object. It loads when it starts, and
/// saves nothing before that.
template <class T>
class PersistentState : public Component, public IPersistentState {
public:
    bool saveOnDestroy = false;
    T CurrentState{};

    void SaveState() override {
        if (loadedFrom) PersistenceManager::Save(keyName, CurrentState);
    }
    void LoadState() override {
        if (keyName.empty()) keyName = PersistenceManager::GetTypeKey(transform->Root().Name(), *sceneObject);
        CurrentState = PersistenceManager::Load(keyName, DefaultState());
        loadedFrom = PersistenceManager::SlotGeneration();
    }

    void OnStarted() override { LoadState(); }
    void OnDestroyed() override {
        // A room of an abandoned run goes only after the last save has been loaded, and must not write into that.
        if (saveOnDestroy && loadedFrom == PersistenceManager::SlotGeneration()) SaveState();
    }

    FIELDS(PersistentState, Component, saveOnDestroy, CurrentState)

private:
    virtual T DefaultState() const = 0;

    std::string keyName;
    std::optional<uint64_t> loadedFrom;
};

class BoolState : public PersistentState<bool> {
public:
    bool defaultState = false;

    FIELDS(BoolState, PersistentState, defaultState)

private:
    bool DefaultState() const override { return defaultState; }
};

class StringState : public PersistentState<std::string> {
public:
    std::string defaultState;

    FIELDS(StringState, PersistentState, defaultState)

private:
    std::string DefaultState() const override { return defaultState; }
};

/// A position from the root of the hierarchy, so that it follows its room, and a rotation in the world.
struct OrientationData {
    float positionX = 0, positionY = 0, positionZ = 0;
    float rotationX = 0, rotationY = 0, rotationZ = 0, rotationW = 0;

    static OrientationData Of(Transform& transform);
    Vector3 Position() const { return {positionX, positionY, positionZ}; }
    Quaternion Rotation() const { return {rotationX, rotationY, rotationZ, rotationW}; }

    FIELDS(OrientationData, void, positionX, positionY, positionZ, rotationX, rotationY, rotationZ, rotationW)
};

/// Remembers where its object is.
class OrientationState : public PersistentState<OrientationData> {
public:
    void SaveState() override;
    void LoadState() override;

private:
    OrientationData DefaultState() const override { return OrientationData::Of(*transform); }
};

}  // namespace Morvaine
