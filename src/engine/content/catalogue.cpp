/*
 * Indexes content files by address, loads their assets on demand and unloads those that nothing
 * holds any more. Open reads the folder rules and fills the file table; an address then leads to a
 * file and a member, whose slot remembers the loaded asset through a weak pointer. Acquire does
 * the loading, while Load and lazy references also store a strong handle in the slot.
 * ReleaseUnheld follows references from living objects through the loaded assets and drops the
 * handles of those it never reaches. Slots and files are pointed at directly, so they live in maps
 * whose nodes do not move.
 */
#include "engine/content/catalogue.hpp"

#include "engine/content/asset_release.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/base/errors.hpp"
#include "engine/base/files.hpp"
#include "engine/base/living_objects.hpp"
#include "engine/base/time.hpp"
#include "engine/content/inheritance.hpp"
#include "engine/content/references.hpp"
#include "engine/graph/graph.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::inline Engine {
namespace {

namespace fs = std::filesystem;

/// What catalogue.json says of a folder.
struct FolderRule {
    // Unset leaves the address as it is, whereas an empty string takes the folder's name off it.
    std::optional<std::string> prefix;
    std::string label, variant;

    FIELDS(FolderRule, void, prefix, label, variant)
};

/// What an asset is made of, and what it refers to outside itself.
struct AssetParts {
    ObjectId of;  // the asset they were found in
    std::vector<Object*> objects;
    std::vector<const Asset*> assets;  // among the objects
    std::vector<AnyRef> references;
};

// The weak pointer finds the asset for as long as anything keeps it; `pin` and `held` are the
// strong handles that the catalogue owns itself.
struct Slot {
    std::weak_ptr<Asset> asset;
    AssetHandle pin;   // by Load
    AssetHandle held;  // by the references that have led to it
    bool loading = false;
    // For ReleaseUnheld: whether something alive holds it, and its parts, found once for a kind that play never
    // changes and at each sweep for another.
    bool reached = false;
    std::shared_ptr<AssetParts> parts;
};

struct File : ContentFile {
    const AssetFormat* format = nullptr;
    std::string label;
    /// Other files extend it, so its JSON is kept for them once read.
    bool extended = false;
    std::optional<std::vector<std::string>> members;
    std::map<std::string, Slot, std::less<>> slots;  // by member

    // Asked of the format once, since the answer may need the file to be read. An empty list means
    // that the file is one asset, whose slot has the empty member name.
    const std::vector<std::string>& Members() {
        if (!members) members = format->members ? format->members(*this) : std::vector<std::string>();
        return *members;
    }
};

struct Location {
    File* file = nullptr;
    std::string member;
};

Asset& HeldByReferences(std::string_view address);

// Loads its asset at the first use and keeps the part that fits the type. The target is looked up
// again whenever it is no longer set.
class LazyAsset final : public LazyTarget {
public:
    LazyAsset(std::string address, const Type& type, std::string writtenAt)
        : address(std::move(address)), writtenAt(std::move(writtenAt)), type(type) {}

    void* Resolve() override { return Target().Pointer(); }
    ObjectId Id() override { return Target().Id(); }
    const std::string& Address() const override { return address; }
    /// What it last led to, which may have gone since.
    ObjectId LastTarget() const { return target.Id(); }

private:
    const AnyRef& Target() {
        if (!target.IsSet()) target = FittingPart(HeldByReferences(address), type);
        // Still unset after loading, so the asset exists but has no part of this type. The message
        // names where the reference was written, because the load may happen far from there.
        if (!target.IsSet())
            throw ContentError(writtenAt + ": expected a " + ShortTypeName(*type.target) + ", found \"" + address +
                               "\"");
        return target;
    }

    std::string address, writtenAt;
    const Type& type;
    AnyRef target;
};

// The comparator lets a string_view be looked up without making a string. Open replaces entries,
// so a File pointer is good only until the next Open or Close.
std::map<std::string, File, std::less<>> files;  // by address
int64_t lastBackgroundLoad = -1;

// A function's static, so that it exists whichever startup registration runs first.
std::map<std::string, AssetFormat>& Formats() {
    static std::map<std::string, AssetFormat> formats;
    return formats;
}

// Never freed: a static Ref may outlast the catalogue, and finds its asset again in the next one.
auto& lazyAssets = *new std::map<std::pair<std::string, const Type*>, LazyAsset>;
// Close empties this set but leaves the lazy assets themselves in place.
std::set<LazyAsset*> referencesMade;  // by the open content

template <class Function>
auto InFile(const std::string& file, Function function) {
    try {
        return function();
    } catch (const ContentError& error) {
        // An error that already begins with this file passes unchanged, so nested calls name it
        // once. In "a.json", "a.json: bad" stays as it is and "b.json: bad" becomes "a.json:
        // b.json: bad".
        if (std::string_view(error.what()).starts_with(file)) throw;
        throw ContentError(file + ": " + error.what());
    }
}

// Only for files whose `parsed` holds Json, since the cast is unchecked. The reference is good
// until `parsed` is reset, which Acquire may do after a load.
const Json& Parsed(const ContentFile& file) {
    if (!file.parsed)
        file.parsed = InFile(file.name, [&] { return std::make_shared<Json>(Json::Parse(file.Bytes())); });
    return *static_cast<const Json*>(file.parsed.get());
}

/// A file's JSON, or a bundle's member laid over what the members share.
Json Written(const ContentFile& file, const std::string& member) {
    if (member.empty()) return Parsed(file);
    Json json = Json::MakeObject();
    // The shared values go in first so that the member's own win. From {"size": 1, "assets": {"a":
    // {"size": 2}, "b": {}}}, "a" gets size 2 and "b" size 1.
    for (const auto& [key, value] : Parsed(file).Members()) {
        if (key != "assets") json[key] = value;
    }
    Overlay(json, Parsed(file).Get("assets").Get(member));
    return json;
}

std::vector<std::string> BundleMembers(const ContentFile& file) {
    std::vector<std::string> names;
    for (const auto& [name, value] : Parsed(file).Get("assets").Members()) names.push_back(name);
    return names;
}

AssetHandle LoadJson(const ContentFile& file, const std::string& member) {
    // It begins with the file's name, so the InFile around the load does not add that name again.
    // Member "red" of "ui/menu.json" is reported as "ui/menu.json: red".
    const std::string where = member.empty() ? file.name : file.name + ": " + member;
    const std::string name = member.empty() ? fs::path(file.name).stem().string() : member;
    return Catalogue::Build(Catalogue::Expand(Written(file, member), where), where, name);
}

AT_STARTUP(Catalogue::AddFormat(".json", {BundleMembers, LoadJson}));

// The whole address is tried first, so a file wins over a bundle's member of the same address.
// "ui/icons/red" is looked for as a file, then as member "red" of "ui/icons". A bundle's own
// address is found too, with an empty member. Asking for the members may read the bundle, and so
// may throw.
Location TryLocate(std::string_view address) {
    if (const auto found = files.find(address); found != files.end()) return {&found->second, {}};
    const size_t slash = address.rfind('/');
    const auto bundle = slash == address.npos ? files.end() : files.find(address.substr(0, slash));
    // Without a slash, npos + 1 wraps to 0 and this is the whole address; `bundle` is then the end
    // and nothing is found.
    const std::string member(address.substr(slash + 1));
    if (bundle == files.end() || std::ranges::count(bundle->second.Members(), member) == 0) return {};
    return {&bundle->second, member};
}

Location Locate(std::string_view address) {
    Location location = TryLocate(address);
    if (!location.file) throw ContentError("there is no asset at \"" + std::string(address) + "\"");
    return location;
}

Json WrittenAt(const std::string& address) {
    const Location location = Locate(address);
    if (location.file->format != &Formats()[".json"]) throw ContentError("\"" + address + "\" is not JSON");
    // Keeps Acquire from dropping the parsed JSON, which further files that extend this one would
    // otherwise have to parse again.
    location.file->extended = true;
    return Written(*location.file, location.member);
}

using FolderRules = OrderedMap<std::string, FolderRule>;

void ReadRules(const std::string& folder, FolderRules& rules) {
    const ContentFile file{folder + "/catalogue.json", "catalogue.json"};
    if (!Files::Exists(file.path)) return;
    const ReadContext context{file.name};
    // A later folder's rule for the same name replaces the earlier one whole, rather than merging
    // with it.
    for (const auto& [name, rule] : Reader(Parsed(file), context).As<FolderRules>()) rules[name] = rule;
}

void ListFolder(const std::string& folder, const FolderRules& rules, const std::string& variant) {
    if (!fs::is_directory(folder)) throw ContentError("There is no content folder at " + folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        fs::path relative = entry.path().lexically_relative(folder);
        const auto format = Formats().find(relative.extension());
        // Only the catalogue.json at the top of the folder is left out; the comparison is with the
        // whole relative path.
        if (format == Formats().end() || relative == "catalogue.json" || !entry.is_regular_file()) continue;
        File file{{entry.path(), relative}, &format->second};
        // This strips the extension from `relative` itself, which the prefix below relies on.
        // file.name was taken before and keeps it.
        std::string address = relative.replace_extension();
        bool used = true;
        // Rules for nested folders all apply: every variant given must match, while the last label
        // and the last prefix win.
        for (const auto& [name, rule] : rules) {
            if (!file.name.starts_with(name + "/")) continue;
            used = used && (rule.variant.empty() || rule.variant == variant);
            if (!rule.label.empty()) file.label = rule.label;
            // With the name "art/dark" and the prefix "ui/", "art/dark/icon.png" gets the address
            // "ui/icon": the name and its slash are 9 characters, and "icon" is left.
            if (rule.prefix) address = *rule.prefix + relative.string().substr(name.size() + 1);
        }
        if (!used) continue;
        // Two files of one folder may not share an address, as "a.json" and "a.png" would. An
        // entry from an earlier folder has another path and is replaced below.
        if (const auto other = files.find(address);
            other != files.end() && other->second.path.starts_with(folder + "/")) {
            throw ContentError(file.name + " and " + other->second.name + " have the same address");
        }
        files[address] = std::move(file);
    }
}

// A bundle gives the addresses of its members but not its own, which cannot be loaded.
void AddAddresses(const std::string& address, File& file, std::vector<std::string>& addresses) {
    if (file.Members().empty()) addresses.push_back(address);
    for (const std::string& member : file.Members()) addresses.push_back(address + "/" + member);
}

// The handle stays in the slot until ReleaseUnheld finds that no reference leads here any more.
Asset& HeldByReferences(std::string_view address) {
    const auto [file, member] = Locate(address);
    Slot& slot = file->slots[member];
    return *(slot.held = Catalogue::Acquire(address));
}

/// Templates, sprites and graphs are never changed by play, so one that has gone can be read again as it was.
bool Reloads(const Asset& asset) {
    // A kind added here may be unloaded while nothing refers to it, and any change made to it in
    // memory is then lost.
    return dynamic_cast<const Template*>(&asset) || dynamic_cast<const Sprite*>(&asset) ||
           dynamic_cast<const Graph*>(&asset);
}

// Counts uses by plain pointer, which neither the handles nor the walk over references can see.
std::unordered_map<const Asset*, int> users;

/// Whether a value of the type can hold a reference anywhere inside it.
bool MayRefer(const Type& type) {
    static std::unordered_map<const Type*, bool> known;
    if (const auto found = known.find(&type); found != known.end()) return found->second;
    // Without this entry a type that holds itself would recurse without end. Erring towards true
    // costs at most a walk that finds nothing, while a wrong false would hide references.
    known[&type] = true;  // a type that holds itself is taken to refer until it is known
    bool refers = false;
    switch (type.kind) {
        case Type::Kind::Reference:
        case Type::Kind::Shared: refers = true; break;
        case Type::Kind::List:
        case Type::Kind::Dictionary:
        case Type::Kind::Optional: refers = MayRefer(type.element()); break;
        case Type::Kind::Record:
            // Fields of the base records count as well.
            for (const Type* at = &type; at && !refers; at = at->base) {
                for (const auto& field : at->fields) refers = refers || MayRefer(field.type());
            }
            break;
        default: break;
    }
    return known[&type] = refers;
}

/// Where in a record of one type its fields that may refer lie, measured once.
using ReferringFields = std::vector<std::pair<std::ptrdiff_t, const Type*>>;

const ReferringFields& ReferringFieldsOf(Place record) {
    static std::unordered_map<const Type*, ReferringFields> known;
    const auto [found, added] = known.try_emplace(record.type);
    if (added) {
        record.ForEachField([&](std::string_view, Place field) {
            if (!MayRefer(*field.type)) return;
            // Measured on the first record of the type and reused for all others, so a field must
            // lie at the same offset in every one.
            const std::ptrdiff_t offset = static_cast<char*>(field.address) - static_cast<char*>(record.address);
            found->second.emplace_back(offset, field.type);
        });
    }
    // Stays valid while ForEachReference goes deeper and adds other types, as an unordered_map
    // does not move its elements when it grows.
    return found->second;
}

/// Every reference in a value, not counting those of the other objects that it shares.
template <class Visit>
void ForEachReference(Place place, Visit& visit) {
    const Type& type = *place.type;
    switch (type.kind) {
        case Type::Kind::Reference: visit(*static_cast<const AnyRef*>(place.address)); break;
        case Type::Kind::List:
        case Type::Kind::Dictionary:
        case Type::Kind::Optional:
            if (!MayRefer(type.element())) break;
            for (size_t i = 0, count = type.count(place.address); i < count; ++i)
                ForEachReference({&type.element(), type.at(place.address, i)}, visit);
            break;
        case Type::Kind::Shared:
            // An object behind it is visited as an object of its own.
            if (const Place pointee = type.pointee(place.address); pointee && !pointee.type->toObject)
                ForEachReference(pointee, visit);
            break;
        case Type::Kind::Record:
            for (const auto& [offset, fieldType] : ReferringFieldsOf(place))
                ForEachReference({fieldType, static_cast<char*>(place.address) + offset}, visit);
            break;
        default: break;
    }
}

template <class Visit>
void ForEachReferenceOf(Object& object, Visit& visit) {
    // The cast to void* gives the start of the most derived object, from which the field offsets
    // are measured. An object whose type is not registered is passed over.
    if (const Type* type = Type::Find(typeid(object))) ForEachReference({type, dynamic_cast<void*>(&object)}, visit);
}

/// What one ReleaseUnheld works with; kept from one to the next, so that a change of room allocates little.
struct Sweep {
    std::vector<Slot*> loadedSlots, reached;
    // Strong handles to every loaded asset, so that none is destroyed while the sweep still uses
    // plain pointers to its objects.
    std::vector<AssetHandle> loaded;
    /// By object index: the generation of the asset's object found there, and the asset's slot.
    std::vector<std::pair<uint32_t, Slot*>> owners;
    std::vector<Transform*> open;
    std::vector<Asset*> inPlace;
} sweep;

/// Without building a string: a change of room allocates little.
Slot* LoadedSlot(std::string_view address) {
    const auto find = [](File& file, std::string_view member) {
        // Uses find and not [], so asking never adds a slot. An asset that has gone counts as not
        // loaded.
        const auto slot = file.slots.find(member);
        return slot != file.slots.end() && !slot->second.asset.expired() ? &slot->second : nullptr;
    };
    if (const auto file = files.find(address); file != files.end()) return find(file->second, {});
    const size_t slash = address.rfind('/');
    if (slash == address.npos) return nullptr;
    const auto bundle = files.find(address.substr(0, slash));
    return bundle != files.end() ? find(bundle->second, address.substr(slash + 1)) : nullptr;
}

Slot* OwnerOf(ObjectId id) {
    if (id.index >= sweep.owners.size()) return nullptr;
    const auto& [generation, slot] = sweep.owners[id.index];
    // An index can be used again by a later object; the generation tells the two apart.
    return generation == id.generation ? slot : nullptr;
}

/// Adds the objects that an asset is made of: itself, a template's tree, and what was written in place inside
/// them, which lives as long as it does.
void AddObjectsOf(Asset& asset, AssetParts& parts) {
    const size_t first = parts.objects.size();
    parts.objects.push_back(&asset);
    parts.assets.push_back(&asset);
    if (const auto* tree = dynamic_cast<const Template*>(&asset); tree && tree->root) {
        // The stack is shared with the nested calls below, which is possible because this loop
        // empties it before any of them starts.
        sweep.open.assign(1, tree->root->transform);
        while (!sweep.open.empty()) {
            Transform* at = sweep.open.back();
            sweep.open.pop_back();
            parts.objects.push_back(at->sceneObject);
            const auto& components = at->sceneObject->Components();
            parts.objects.insert(parts.objects.end(), components.begin(), components.end());
            sweep.open.insert(sweep.open.end(), at->Children().begin(), at->Children().end());
        }
    }
    // Nested calls share this list as a stack: each works on the entries past its own start and
    // cuts the list back to it at the end.
    const size_t inPlaceFirst = sweep.inPlace.size();
    auto collect = [&](const AnyRef& reference) {
        // Following a lazy reference could load its asset, which a sweep must not do.
        if (reference.IsLazy()) return;
        auto* part = dynamic_cast<Asset*>(reference.AsObject());
        // Acquire gives each asset that it loads an address, so an empty one marks a part written
        // in place.
        if (part && part != &asset && part->address.empty()) sweep.inPlace.push_back(part);
    };
    for (size_t i = first; i < parts.objects.size(); ++i) ForEachReferenceOf(*parts.objects[i], collect);
    // Goes by index, because a nested call may grow the list and move its storage. The search
    // below keeps a part that is referred to twice, or in a circle, from being added again.
    for (size_t i = inPlaceFirst; i < sweep.inPlace.size(); ++i) {
        Asset* part = sweep.inPlace[i];
        if (std::ranges::find(parts.objects, part) == parts.objects.end()) AddObjectsOf(*part, parts);
    }
    sweep.inPlace.resize(inPlaceFirst);
}

/// The asset's parts and what they refer to outside the asset.
void FindParts(Asset& asset, AssetParts& parts) {
    // Cleared rather than made anew: a record's are found again at every sweep.
    parts.of = asset.Id();
    parts.objects.clear();
    parts.assets.clear();
    parts.references.clear();
    AddObjectsOf(asset, parts);
    // Sorted for the binary search below, and only now, since AddObjectsOf relies on the order in
    // which it appended. References between the asset's own parts are left out, as they must not
    // keep it loaded.
    std::ranges::sort(parts.objects);
    auto note = [&](const AnyRef& reference) {
        if (reference.IsLazy() || !std::ranges::binary_search(parts.objects, reference.AsObject()))
            parts.references.push_back(reference);
    };
    for (Object* object : parts.objects) ForEachReferenceOf(*object, note);
}

}  // namespace

std::string ContentFile::Bytes() const {
    auto bytes = Files::Read(path);
    if (!bytes) throw ContentError(name + ": the file has gone");
    return std::move(*bytes);
}

// The extension includes its dot, as a path gives it. Adding one again replaces its format.
void Catalogue::AddFormat(std::string extension, AssetFormat format) {
    Formats()[std::move(extension)] = std::move(format);
}

void Catalogue::Open(const std::vector<std::string>& folders, const std::string& variant) {
    Close();
    FolderRules rules;
    // All rules are read before any folder is listed, so a later folder's rules also apply to the
    // files of earlier ones.
    for (const std::string& folder : folders) ReadRules(folder, rules);
    for (const std::string& folder : folders) ListFolder(folder, rules, variant);
}

void Catalogue::Close() {
    // The table is already empty when the old assets are destroyed, so whatever their destruction
    // looks up finds nothing instead of a half-destroyed map.
    std::exchange(files, {}).clear();
    referencesMade.clear();
    lastBackgroundLoad = -1;
}

bool Catalogue::Contains(std::string_view address) { return FindFile(address) != nullptr; }

const ContentFile* Catalogue::FindFile(std::string_view address) { return TryLocate(address).file; }

std::vector<std::string> Catalogue::Addresses(std::string_view prefix) {
    std::vector<std::string> addresses;
    for (auto& [address, file] : files) {
        // The second test finds bundles that the prefix reaches into: for "ui/icons/re" the bundle
        // "ui/icons" must be asked for its members. Of "red" and "blue", the filter below then
        // keeps only "ui/icons/red".
        if (address.starts_with(prefix) || prefix.starts_with(address)) AddAddresses(address, file, addresses);
    }
    std::erase_if(addresses, [prefix](const std::string& address) { return !address.starts_with(prefix); });
    std::ranges::sort(addresses);
    return addresses;
}

std::vector<std::string> Catalogue::WithLabel(std::string_view label) {
    std::vector<std::string> addresses;
    for (auto& [address, file] : files) {
        // An empty label matches nothing, rather than every file without a label.
        if (!label.empty() && file.label == label) AddAddresses(address, file, addresses);
    }
    std::ranges::sort(addresses);
    return addresses;
}

// The slot gets only a weak pointer here, so the asset lasts no longer than the handles that
// callers keep.
AssetHandle Catalogue::Acquire(std::string_view address) {
    const auto [file, member] = Locate(address);
    Slot& slot = file->slots[member];
    if (AssetHandle loaded = slot.asset.lock()) return loaded;
    if (member.empty() && !file->Members().empty())
        throw ContentError(file->name + ": a bundle is not an asset; name one of its members");
    // Catches assets that need each other while loading, which would otherwise recurse without
    // end. The guard below is made only after this test, so a refused inner call does not clear
    // the outer one's flag.
    if (std::exchange(slot.loading, true)) throw ContentError(file->name + ": it is needed while it is being loaded");
    // Runs also when the load throws, so that a later call can try again.
    const std::unique_ptr<Slot, void (*)(Slot*)> endLoading(&slot, [](Slot* loaded) { loaded->loading = false; });
    const AssetHandle asset = InFile(file->name, [&] { return file->format->load(*file, member); });
    asset->address = address;
    asset->name = address.substr(address.rfind('/') + 1);
    // Set only after a successful load; a failed one leaves the slot as not loaded.
    slot.asset = asset;
    // A file of one asset is read again only if that asset goes: what it was parsed into would outlive every room
    // that used it.
    if (member.empty() && !file->extended) file->parsed.reset();
    return asset;
}

// The address is taken by value because it must outlive the wait.
Async<AssetHandle> Catalogue::AcquireAsync(std::string address) {
    if (!IsLoaded(address)) {
        // Lets through the first to ask in each frame. With 7 stored, the first caller in frame 8
        // gets 7 back and passes; the next gets 8 back and waits.
        co_await Until([] { return std::exchange(lastBackgroundLoad, Time::FrameCount()) != Time::FrameCount(); });
    }
    co_return Acquire(address);
}

// Works as mark and sweep: it notes which asset owns which object, marks the assets held from
// outside, follows references from there, and releases the unmarked. Returns how many were let go.
int Catalogue::ReleaseUnheld() {
    // Which loaded asset each of their objects belongs to, and which are held whatever refers to them.
    const auto reach = [](Slot* slot) {
        // Each slot is queued once, which also ends circles of references. Null is allowed, for
        // references that lead to no loaded asset.
        if (slot && !std::exchange(slot->reached, true)) sweep.reached.push_back(slot);
    };
    for (auto& [address, file] : files) {
        for (auto& [member, slot] : file.slots) {
            AssetHandle asset = slot.asset.lock();
            if (!asset) continue;
            const bool reloads = Reloads(*asset);
            if (!slot.parts) slot.parts = std::make_shared<AssetParts>();
            // The id differs when the asset was unloaded and read again, and the parts found
            // earlier then belong to the old one.
            if (!reloads || slot.parts->of != asset->Id()) FindParts(*asset, *slot.parts);
            slot.reached = false;
            for (const Object* object : slot.parts->objects) {
                const ObjectId id = object->Id();
                // The spare room keeps the table from growing again for every new index.
                if (id.index >= sweep.owners.size()) sweep.owners.resize(id.index + 4096);
                sweep.owners[id.index] = {id.generation, &slot};
            }
            // Asked for by Load, or by a handle of its own, or used by pointer, or of a kind that play may change.
            const long internal = 1 + (slot.pin ? 1 : 0) + (slot.held ? 1 : 0);
            const bool used =
                std::ranges::any_of(slot.parts->assets, [](const Asset* part) { return users.contains(part); });
            if (!reloads || slot.pin || asset.use_count() > internal || used) reach(&slot);
            sweep.loadedSlots.push_back(&slot);
            sweep.loaded.push_back(std::move(asset));
        }
    }
    auto follow = [reach](const AnyRef& reference) {
        if (auto* lazy = dynamic_cast<LazyAsset*>(reference.Lazy())) {
            if (Slot* owner = OwnerOf(lazy->LastTarget())) {
                reach(owner);
            } else {
                // Not followed yet, or loaded again since by another way.
                reach(LoadedSlot(lazy->Address()));
            }
        } else {
            reach(OwnerOf(reference.Id()));
        }
    };
    // Needs the complete owner table from the loop above. An asset's own objects are skipped,
    // since their references count only once the asset itself is reached; otherwise every loaded
    // asset would keep its neighbours loaded.
    ForEachLivingObject([&follow](Object& object) {
        if (!OwnerOf(object.Id())) ForEachReferenceOf(object, follow);
    });
    while (!sweep.reached.empty()) {
        Slot* slot = sweep.reached.back();
        sweep.reached.pop_back();
        for (const AnyRef& reference : slot->parts->references) follow(reference);
    }
    int released = 0;
    for (Slot* slot : sweep.loadedSlots) {
        // Done for every slot, kept or not, so the table starts empty next time. The ids can still
        // be read because sweep.loaded keeps the objects alive.
        for (const Object* object : slot->parts->objects) sweep.owners[object->Id().index] = {};
        if (!slot->held || slot->reached) continue;
        slot->held.reset();
        // The one remaining handle is that in sweep.loaded. With more, the asset stays loaded and
        // is not counted.
        if (slot->asset.use_count() > 1) continue;
        slot->parts.reset();
        ++released;
    }
    sweep.loadedSlots.clear();
    sweep.loaded.clear();  // here those that nothing holds go
    return released;
}

void Catalogue::AddUser(const Asset& asset) { ++users[&asset]; }

void Catalogue::RemoveUser(const Asset& asset) {
    // Erased at zero because ReleaseUnheld only asks whether an entry exists. Removing an asset
    // that was never added does nothing.
    if (const auto found = users.find(&asset); found != users.end() && --found->second == 0) users.erase(found);
}

bool Catalogue::IsLoaded(std::string_view address) {
    const auto [file, member] = TryLocate(address);
    return file && !file->slots[member].asset.expired();
}

Asset& Catalogue::Load(std::string_view address) {
    const auto [file, member] = Locate(address);
    // ReleaseUnheld never drops a pin, so the asset stays until its file's entry goes.
    return *(file->slots[member].pin = Acquire(address));
}

AnyRef Catalogue::Load(std::string_view address, const Type& referenceType) {
    // The asset is pinned before its type is checked, so it stays loaded even when this throws.
    const AnyRef found = FittingPart(Load(address), referenceType);
    if (!found.IsSet())
        throw ContentError("\"" + std::string(address) + "\" is not a " + ShortTypeName(*referenceType.target));
    return found;
}

AnyRef Catalogue::LazyReference(std::string_view address, const Type& referenceType, const std::string& writtenAt) {
    const std::string key(address);
    // One object serves all references with the same address and type; messages name the place
    // where the first was written.
    LazyAsset& lazy = lazyAssets.try_emplace({key, &referenceType}, key, referenceType, writtenAt).first->second;
    referencesMade.insert(&lazy);
    return AnyRef(lazy);
}

std::vector<std::string> Catalogue::CheckEverything() {
    std::vector<std::string> faults, addresses;
    const auto attempt = [&faults](auto step) {
        try {
            step();
        } catch (const ContentError& error) {
            // Several assets can fail for the same reason, so each message is kept once.
            if (std::ranges::count(faults, error.what()) == 0) faults.emplace_back(error.what());
        }
    };
    // Attempted file by file, so that a bundle that cannot be read does not hide the faults of the
    // others.
    for (auto& [address, file] : files) attempt([&] { AddAddresses(address, file, addresses); });
    for (const std::string& address : addresses) attempt([&] { Load(address); });
    // Walks a copy, because following a reference may load content that adds to the set.
    for (LazyAsset* lazy : std::set(referencesMade)) attempt([&] { lazy->Resolve(); });
    return faults;
}

Json Catalogue::Source(std::string_view address) {
    return Expand(WrittenAt(std::string(address)), Locate(address).file->name);
}

Json Catalogue::Expand(Json json, const std::string& file) {
    // WrittenAt supplies the JSON of whatever is extended, so that must be JSON too and stays
    // parsed afterwards.
    return InFile(file, [&] { return ExpandInheritance(std::move(json), WrittenAt); });
}

AssetHandle Catalogue::Build(const Json& json, const std::string& file, const std::string& name) {
    const ReadContext context{file};
    return ReadAsset(TypeOf<Template>(), Reader(json, context), name);
}

}  // namespace Morvaine::inline Engine
