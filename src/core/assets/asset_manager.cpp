/*
 * Keeps loaded assets in one map from address to handle, which blocking and asynchronous loads
 * both consult first. Labels are turned into a list of distinct addresses, and each address is
 * then loaded or released as if it had been named alone. The two ways of loading differ on
 * failure: the blocking one logs the error and stores null, the other passes the error on and
 * stores nothing.
 */
#include "core/assets/asset_manager.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/engine.hpp"

namespace Morvaine {

REGISTER(PreloadAssetLabel);

namespace {

std::unordered_map<std::string, AssetHandle> loadedAssets;  // null where the load failed
RESET_ON_SHUTDOWN(loadedAssets);

}  // namespace

Ref<Asset> AssetManager::Load(const std::string& address) {
    // A stored null counts as found, so a failed address is not tried again until it is released.
    if (const auto cached = loadedAssets.find(address); cached != loadedAssets.end()) return cached->second.get();
    AssetHandle asset;
    try {
        asset = Catalogue::Acquire(address);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    return (loadedAssets[address] = asset).get();
}

// The address is taken by value because the coroutine can outlive the caller's string.
Async<Ref<Asset>> AssetManager::LoadAsync(std::string address) {
    if (!loadedAssets.contains(address)) {
        const AssetHandle asset = co_await Catalogue::AcquireAsync(address);
        loadedAssets[address] = asset;
    }
    co_return loadedAssets[address].get();
}

Async<> AssetManager::LoadAllAsync(Labels labels) {
    std::vector<Async<Ref<Asset>>> loads;
    for (const std::string& address : Locate(labels)) loads.push_back(LoadAsync(address));
    return WhenAll(std::move(loads));
}

std::vector<std::string> AssetManager::Locate(const Labels& labels) {
    std::vector<std::string> addresses;
    for (const std::string& label : labels)
        std::ranges::move(Catalogue::WithLabel(label), std::back_inserter(addresses));
    // Sorting brings equal addresses together, which unique needs. Labels that give {b, a} and {b,
    // c} end as a, b, c.
    std::ranges::sort(addresses);
    addresses.erase(std::ranges::unique(addresses).begin(), addresses.end());
    return addresses;
}

Ref<SceneObject> AssetManager::Instantiate(const AssetHandle& asset) {
    const auto original = std::dynamic_pointer_cast<Template>(asset);
    if (!original) throw ContentError(asset->Describe() + " is not a template");
    // The copy may point at assets that are written inside the template, so the template lasts as long as it does.
    struct TemplateHold : Component {
        AssetHandle held;
    };
    const Ref<SceneObject> instance = Engine::Instantiate(original.get());
    instance->AddComponent<TemplateHold>()->held = asset;
    return instance;
}

void AssetManager::ThrowMissing(const std::string& address) {
    throw ContentError(address + " cannot be loaded as the kind of asset that its label stands for");
}

// Only the map's own handle goes; an instance still holds its template through TemplateHold.
void AssetManager::ReleaseAsset(const std::string& address) { loadedAssets.erase(address); }

void AssetManager::ReleaseAssetsFromKey(const Labels& labels) {
    for (const std::string& address : Locate(labels)) ReleaseAsset(address);
}

// Nobody awaits the result. What stays behind is the entries in loadedAssets.
void PreloadAssetLabel::OnCreated() { AssetManager::LoadAssetsFromKeyAsync({label}); }

}  // namespace Morvaine
