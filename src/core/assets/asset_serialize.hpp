#pragma once

#include "engine/content/asset.hpp"

namespace Morvaine {

/// An asset that saved data refers to by its address. The class that implements it derives from Asset too.
class IAssetSerialize {
public:
    /// The labels under which assets of its kind are found.
    virtual std::vector<std::string> AssetLabels() const = 0;

protected:
    ~IAssetSerialize() = default;
};

/// How save files name assets and find them again.
namespace SavedAssets {

/// Which of several assets of one name stands for a copy that has no address.
enum class Namesake { First, Last };

/// Throws SerializationError when its labels hold neither the asset nor one of its name.
std::string AddressOf(const Object& asset, Namesake namesake);
/// Null unless the catalogue has an IAssetSerialize at the address.
Object* Find(const std::string& address);

}  // namespace SavedAssets

}  // namespace Morvaine
