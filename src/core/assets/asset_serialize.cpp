/*
 * Turns an asset into the address that saved data keeps, and such an address back into the asset,
 * both by way of AssetManager.
 */
#include "core/assets/asset_serialize.hpp"

#include "core/assets/asset_manager.hpp"
#include "core/persistence/typed_json.hpp"

namespace Morvaine::SavedAssets {

std::string AddressOf(const Object& object, Namesake namesake) {
    const auto* saved = dynamic_cast<const IAssetSerialize*>(&object);
    const auto* asset = dynamic_cast<const Asset*>(&object);
    if (!saved || !asset) throw SerializationError(object.Describe() + " is not an asset that can be saved");

    std::string byName;
    for (const auto& [candidate, address] : AssetManager::LoadAssetsFromKeySync(saved->AssetLabels())) {
        // Identity wins even after a namesake was noted. For a copy whose namesakes are at a and
        // b, First gives a and Last gives b, since candidates come sorted by address.
        if (candidate == asset) return address;
        if (candidate->name == asset->name && (byName.empty() || namesake == Namesake::Last)) byName = address;
    }
    if (byName.empty()) throw SerializationError("Couldn't convert asset with name " + asset->name);
    return byName;
}

Object* Find(const std::string& address) {
    if (!Catalogue::Contains(address)) return nullptr;
    return AssetManager::LoadAssetSync<IAssetSerialize>(address).AsObject();
}

}  // namespace Morvaine::SavedAssets
