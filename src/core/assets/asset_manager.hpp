#pragma once

#include <functional>

#include "engine/content/catalogue.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine {

/// Loads assets by address or label, and keeps them until they are released.
class AssetManager {
public:
    using Labels = std::vector<std::string>;
    /// Assets with their addresses, in the catalogue's order.
    template <class T>
    using Found = OrderedMap<Ref<T>, std::string>;

    /// Null for an asset of another type, and for one that cannot be loaded: that is reported once and remembered.
    template <class T = Asset>
    static Ref<T> LoadAssetSync(const std::string& address) {
        return Load(address).As<T>();
    }
    /// Carries the error of a load that fails.
    template <class T = Asset>
    static Async<Ref<T>> LoadAssetAsync(std::string address) {
        co_return (co_await LoadAsync(std::move(address))).template As<T>();
    }

    /// Copies a template to the top of the active scene, and gives the copy's T.
    template <class T = Transform>
    static Ref<T> InstantiateAssetSync(const std::string& address) {
        return Instantiate(Catalogue::Acquire(address))->GetComponent<T>();
    }
    template <class T = Transform>
    static Async<Ref<T>> InstantiateAssetAsync(std::string address) {
        co_await LoadAsync(address);
        co_return InstantiateAssetSync<T>(address);
    }

    /// Start a load or an instantiation without waiting. `done` is called on the main thread with what the awaited
    /// form gives; a load that fails is logged, and `done` is not called.
    template <class T = Asset>
    static void LoadAsset(std::string address, std::type_identity_t<std::function<void(Ref<T>)>> done = {}) {
        Deliver(LoadAssetAsync<T>(std::move(address)), std::move(done));
    }
    template <class T = Transform>
    static void InstantiateAsset(std::string address, std::type_identity_t<std::function<void(Ref<T>)>> done = {}) {
        Deliver(InstantiateAssetAsync<T>(std::move(address)), std::move(done));
    }

    /// Every asset with any of the labels. Throws when one cannot be loaded or is not a T.
    template <class T = Asset>
    static Found<T> LoadAssetsFromKeySync(const Labels& labels) {
        Found<T> found;
        for (std::string& address : Locate(labels)) {
            const Ref<T> asset = LoadAssetSync<T>(address);
            if (!asset) ThrowMissing(address);
            found.entries.emplace_back(asset, std::move(address));
        }
        return found;
    }
    template <class T = Asset>
    static Async<Found<T>> LoadAssetsFromKeyAsync(Labels labels) {
        co_await LoadAllAsync(labels);
        co_return LoadAssetsFromKeySync<T>(labels);
    }

    /// Harmless for what is not loaded.
    static void ReleaseAsset(const std::string& address);
    static void ReleaseAssetsFromKey(const Labels& labels);
    static void ReleaseInstance(SceneObject* instance) { Destroy(instance); }

private:
    // The error of a work that nobody awaits reaches the log.
    template <class T>
    static Async<> Deliver(Async<Ref<T>> work, std::function<void(Ref<T>)> done) {
        const Ref<T> result = co_await work;
        if (done) done(result);
    }

    static Ref<Asset> Load(const std::string& address);
    static Async<Ref<Asset>> LoadAsync(std::string address);
    static Async<> LoadAllAsync(Labels labels);
    static std::vector<std::string> Locate(const Labels& labels);
    static Ref<SceneObject> Instantiate(const AssetHandle& asset);
    [[noreturn]] static void ThrowMissing(const std::string& address);
};

/// Loads the assets of a label in the background, so that later look-ups find them at once.
class PreloadAssetLabel : public Component {
public:
    std::string label;

    void OnCreated() override;

    FIELDS(PreloadAssetLabel, Component, label)
};

}  // namespace Morvaine
