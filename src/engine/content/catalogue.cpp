#include "engine/content/catalogue.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/base/errors.hpp"
#include "engine/base/files.hpp"
#include "engine/base/time.hpp"
#include "engine/content/inheritance.hpp"
#include "engine/content/references.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::inline Engine {
namespace {

namespace fs = std::filesystem;

/// What catalogue.json says of a folder.
struct FolderRule {
    std::optional<std::string> prefix;
    std::string label, variant;

    FIELDS(FolderRule, void, prefix, label, variant)
};

struct Slot {
    std::weak_ptr<Asset> asset;
    AssetHandle pin;
    bool loading = false;
};

struct File : ContentFile {
    const AssetFormat* format = nullptr;
    std::string label;
    /// Other files extend it, so its JSON is kept for them once read.
    bool extended = false;
    std::optional<std::vector<std::string>> members;
    std::map<std::string, Slot> slots;  // by member

    const std::vector<std::string>& Members() {
        if (!members) members = format->members ? format->members(*this) : std::vector<std::string>();
        return *members;
    }
};

struct Location {
    File* file = nullptr;
    std::string member;
};

class LazyAsset final : public LazyTarget {
public:
    LazyAsset(std::string address, const Type& type, std::string writtenAt)
        : address(std::move(address)), writtenAt(std::move(writtenAt)), type(type) {}

    void* Resolve() override { return Target().Pointer(); }
    ObjectId Id() override { return Target().Id(); }
    const std::string& Address() const override { return address; }

private:
    const AnyRef& Target() {
        if (!target.IsSet()) target = FittingPart(Catalogue::Load(address), type);
        if (!target.IsSet())
            throw ContentError(writtenAt + ": expected a " + ShortTypeName(*type.target) + ", found \"" + address +
                               "\"");
        return target;
    }

    std::string address, writtenAt;
    const Type& type;
    AnyRef target;
};

std::map<std::string, File, std::less<>> files;  // by address
int64_t lastBackgroundLoad = -1;

std::map<std::string, AssetFormat>& Formats() {
    static std::map<std::string, AssetFormat> formats;
    return formats;
}

// Never freed: a static Ref may outlast the catalogue, and finds its asset again in the next one.
auto& lazyAssets = *new std::map<std::pair<std::string, const Type*>, LazyAsset>;
std::set<LazyAsset*> referencesMade;  // by the open content

template <class Function>
auto InFile(const std::string& file, Function function) {
    try {
        return function();
    } catch (const ContentError& error) {
        if (std::string_view(error.what()).starts_with(file)) throw;
        throw ContentError(file + ": " + error.what());
    }
}

const Json& Parsed(const ContentFile& file) {
    if (!file.parsed)
        file.parsed = InFile(file.name, [&] { return std::make_shared<Json>(Json::Parse(file.Bytes())); });
    return *static_cast<const Json*>(file.parsed.get());
}

/// A file's JSON, or a bundle's member laid over what the members share.
Json Written(const ContentFile& file, const std::string& member) {
    if (member.empty()) return Parsed(file);
    Json json = Json::MakeObject();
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
    const std::string where = member.empty() ? file.name : file.name + ": " + member;
    const std::string name = member.empty() ? fs::path(file.name).stem().string() : member;
    return Catalogue::Build(Catalogue::Expand(Written(file, member), where), where, name);
}

AT_STARTUP(Catalogue::AddFormat(".json", {BundleMembers, LoadJson}));

Location TryLocate(std::string_view address) {
    if (const auto found = files.find(address); found != files.end()) return {&found->second, {}};
    const size_t slash = address.rfind('/');
    const auto bundle = slash == address.npos ? files.end() : files.find(address.substr(0, slash));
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
    location.file->extended = true;
    return Written(*location.file, location.member);
}

using FolderRules = OrderedMap<std::string, FolderRule>;

void ReadRules(const std::string& folder, FolderRules& rules) {
    const ContentFile file{folder + "/catalogue.json", "catalogue.json"};
    if (!Files::Exists(file.path)) return;
    const ReadContext context{file.name};
    for (const auto& [name, rule] : Reader(Parsed(file), context).As<FolderRules>()) rules[name] = rule;
}

void ListFolder(const std::string& folder, const FolderRules& rules, const std::string& variant) {
    if (!fs::is_directory(folder)) throw ContentError("There is no content folder at " + folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        fs::path relative = entry.path().lexically_relative(folder);
        const auto format = Formats().find(relative.extension());
        if (format == Formats().end() || relative == "catalogue.json" || !entry.is_regular_file()) continue;
        File file{{entry.path(), relative}, &format->second};
        std::string address = relative.replace_extension();
        bool used = true;
        for (const auto& [name, rule] : rules) {
            if (!file.name.starts_with(name + "/")) continue;
            used = used && (rule.variant.empty() || rule.variant == variant);
            if (!rule.label.empty()) file.label = rule.label;
            if (rule.prefix) address = *rule.prefix + relative.string().substr(name.size() + 1);
        }
        if (!used) continue;
        if (const auto other = files.find(address);
            other != files.end() && other->second.path.starts_with(folder + "/")) {
            throw ContentError(file.name + " and " + other->second.name + " have the same address");
        }
        files[address] = std::move(file);
    }
}

void AddAddresses(const std::string& address, File& file, std::vector<std::string>& addresses) {
    if (file.Members().empty()) addresses.push_back(address);
    for (const std::string& member : file.Members()) addresses.push_back(address + "/" + member);
}

}  // namespace

std::string ContentFile::Bytes() const {
    auto bytes = Files::Read(path);
    if (!bytes) throw ContentError(name + ": the file has gone");
    return std::move(*bytes);
}

void Catalogue::AddFormat(std::string extension, AssetFormat format) {
    Formats()[std::move(extension)] = std::move(format);
}

void Catalogue::Open(const std::vector<std::string>& folders, const std::string& variant) {
    Close();
    FolderRules rules;
    for (const std::string& folder : folders) ReadRules(folder, rules);
    for (const std::string& folder : folders) ListFolder(folder, rules, variant);
}

void Catalogue::Close() {
    std::exchange(files, {}).clear();
    referencesMade.clear();
    lastBackgroundLoad = -1;
}

bool Catalogue::Contains(std::string_view address) { return FindFile(address) != nullptr; }

const ContentFile* Catalogue::FindFile(std::string_view address) { return TryLocate(address).file; }

std::vector<std::string> Catalogue::Addresses(std::string_view prefix) {
    std::vector<std::string> addresses;
    for (auto& [address, file] : files) {
        if (address.starts_with(prefix) || prefix.starts_with(address)) AddAddresses(address, file, addresses);
    }
    std::erase_if(addresses, [prefix](const std::string& address) { return !address.starts_with(prefix); });
    std::ranges::sort(addresses);
    return addresses;
}

std::vector<std::string> Catalogue::WithLabel(std::string_view label) {
    std::vector<std::string> addresses;
    for (auto& [address, file] : files) {
        if (!label.empty() && file.label == label) AddAddresses(address, file, addresses);
    }
    std::ranges::sort(addresses);
    return addresses;
}

AssetHandle Catalogue::Acquire(std::string_view address) {
    const auto [file, member] = Locate(address);
    Slot& slot = file->slots[member];
    if (AssetHandle loaded = slot.asset.lock()) return loaded;
    if (member.empty() && !file->Members().empty())
        throw ContentError(file->name + ": a bundle is not an asset; name one of its members");
    if (std::exchange(slot.loading, true)) throw ContentError(file->name + ": it is needed while it is being loaded");
    const std::unique_ptr<Slot, void (*)(Slot*)> endLoading(&slot, [](Slot* loaded) { loaded->loading = false; });
    const AssetHandle asset = InFile(file->name, [&] { return file->format->load(*file, member); });
    asset->address = address;
    asset->name = address.substr(address.rfind('/') + 1);
    slot.asset = asset;
    // A file of one asset is read again only if that asset goes: what it was parsed into would outlive every room
    // that used it.
    if (member.empty() && !file->extended) file->parsed.reset();
    return asset;
}

Async<AssetHandle> Catalogue::AcquireAsync(std::string address) {
    if (!IsLoaded(address)) {
        co_await Until([] { return std::exchange(lastBackgroundLoad, Time::FrameCount()) != Time::FrameCount(); });
    }
    co_return Acquire(address);
}

bool Catalogue::IsLoaded(std::string_view address) {
    const auto [file, member] = TryLocate(address);
    return file && !file->slots[member].asset.expired();
}

Asset& Catalogue::Load(std::string_view address) {
    const auto [file, member] = Locate(address);
    return *(file->slots[member].pin = Acquire(address));
}

AnyRef Catalogue::Load(std::string_view address, const Type& referenceType) {
    const AnyRef found = FittingPart(Load(address), referenceType);
    if (!found.IsSet())
        throw ContentError("\"" + std::string(address) + "\" is not a " + ShortTypeName(*referenceType.target));
    return found;
}

AnyRef Catalogue::LazyReference(std::string_view address, const Type& referenceType, const std::string& writtenAt) {
    const std::string key(address);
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
            if (std::ranges::count(faults, error.what()) == 0) faults.emplace_back(error.what());
        }
    };
    for (auto& [address, file] : files) attempt([&] { AddAddresses(address, file, addresses); });
    for (const std::string& address : addresses) attempt([&] { Load(address); });
    for (LazyAsset* lazy : std::set(referencesMade)) attempt([&] { lazy->Resolve(); });
    return faults;
}

Json Catalogue::Source(std::string_view address) {
    return Expand(WrittenAt(std::string(address)), Locate(address).file->name);
}

Json Catalogue::Expand(Json json, const std::string& file) {
    return InFile(file, [&] { return ExpandInheritance(std::move(json), WrittenAt); });
}

AssetHandle Catalogue::Build(const Json& json, const std::string& file, const std::string& name) {
    const ReadContext context{file};
    return ReadAsset(TypeOf<Template>(), Reader(json, context), name);
}

}  // namespace Morvaine::inline Engine
