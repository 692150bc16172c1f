#pragma once

#include "engine/base/routine.hpp"
#include "engine/content/asset.hpp"

namespace Morvaine::inline Engine {

class Json;

/// A file of the content folder.
struct ContentFile {
    std::string path;  // on disk
    std::string name;  // from the content folder, for messages
    /// What a format has parsed of the file and wants to keep between its members.
    mutable std::shared_ptr<void> parsed;

    std::string Bytes() const;
};

/// How the files of one extension become assets. A file is one asset, at its path without the extension, or holds
/// several members, each at that address + "/" + its name.
struct AssetFormat {
    /// Optional. No names for a file that is one asset.
    std::function<std::vector<std::string>(const ContentFile& file)> members;
    /// Throws ContentError.
    std::function<std::shared_ptr<Asset>(const ContentFile& file, const std::string& member)> load;
};

/// Keeps an asset loaded. When its last handle goes it is unloaded, unless a Ref or Load has asked for it too.
using AssetHandle = std::shared_ptr<Asset>;

/// Every asset of the content folder by its address. Errors are ContentError.
namespace Catalogue {

/// Call it with AT_STARTUP: `Catalogue::AddFormat(".svg", {...})`.
void AddFormat(std::string extension, AssetFormat format);

/// Lists the folders' files; a later folder adds to the earlier ones and replaces them. Of the folders that
/// catalogue.json gives a variant, only those of this variant count.
void Open(const std::vector<std::string>& folders, const std::string& variant);
void Close();

bool Contains(std::string_view address);
/// Sorted. With a prefix, only those that begin with it.
std::vector<std::string> Addresses(std::string_view prefix = {});
/// Sorted. catalogue.json gives folders their labels.
std::vector<std::string> WithLabel(std::string_view label);
/// The file behind an address; null when there is none.
const ContentFile* FindFile(std::string_view address);

/// The asset, which stays loaded from now on.
Asset& Load(std::string_view address);
/// The same as a reference of the given type: a template answers for its root and the components on it.
AnyRef Load(std::string_view address, const Type& referenceType);
template <class T>
Ref<T> Load(std::string_view address) {
    Ref<T> result;
    static_cast<AnyRef&>(result) = Load(address, TypeOf<Ref<T>>());
    return result;
}
/// A reference that loads its asset when it is first used.
AnyRef LazyReference(std::string_view address, const Type& referenceType, const std::string& writtenAt);

AssetHandle Acquire(std::string_view address);
/// Finishes at once when the asset is loaded, else in a later frame: one waiting asset loads each frame.
Async<AssetHandle> AcquireAsync(std::string address);
bool IsLoaded(std::string_view address);

/// Loads every asset and follows every reference. Returns a message for each fault.
std::vector<std::string> CheckEverything();

/// The JSON at an address, with its "extends" laid under it.
Json Source(std::string_view address);
/// Works every "extends", "with" and "parameters" into plain JSON.
Json Expand(Json json, const std::string& file);
/// Builds a record or a template, as from a file of this name. `json` must be expanded.
std::shared_ptr<Asset> Build(const Json& json, const std::string& file, const std::string& name);

}  // namespace Catalogue

}  // namespace Morvaine::inline Engine
