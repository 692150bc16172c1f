/*
 * Turns the JSON forms of a reference into live objects: null, a "#" address walked through the
 * scene tree, a catalogue address, or an asset written in place. ReadReference picks the form. "#"
 * text goes to NamedObjects, which finds a transform and has AddParts list what sits there, while
 * a JSON object goes to ReadAsset, which has ReadClass settle the concrete class. "#" addresses
 * are resolved from the reader's context object, and assets written in place are handed to the
 * context's owner.
 */
#include "engine/content/references.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/strings.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::inline Engine {
namespace {

// Searches outwards: each level tries the transform itself, then everything below it, before
// moving up to the parent. Null means that the search passed the topmost ancestor without a match.
Transform* Nearest(Transform* from, std::string_view name) {
    for (; from; from = from->Parent()) {
        if (from->Name() == name) return from;
        if (Transform* found = from->FindDeep(name)) return found;
    }
    return nullptr;
}

// Only the first step searches outwards; later ones look below the previous result. "Door/Hinge"
// finds the nearest Door and then a Hinge beneath it, while "../Hinge" goes to the parent and
// looks only downwards. An empty path yields `at` itself, and a step that finds nothing makes the
// whole result null.
Transform* FollowPath(Transform* at, std::string_view path) {
    bool first = true;
    for (const std::string_view step : Split(path, '/')) {
        if (at && step == "..") {
            at = at->Parent();
        } else if (at && !step.empty()) {
            at = first ? Nearest(at, step) : at->FindDeep(step).Get();
        }
        first = false;
    }
    return at;
}

/// The object and its components, or only the component that "Class" or "Class#2" picks.
void AddParts(SceneObject& object, std::string_view pick, std::vector<Object*>& parts) {
    if (pick.empty()) {
        parts.push_back(&object);
        parts.insert(parts.end(), object.Components().begin(), object.Components().end());
        return;
    }
    const auto pieces = Split(pick, '#');
    const Type* type = Type::Find(pieces[0]);
    int count = 0;
    for (Component* component : object.Components()) {
        // An unknown class adds nothing, which NamedObjects then reports as a missing object.
        if (!type || !type->cast || !type->cast(component)) continue;
        // Counts from 1 among the components that the cast accepts: "Gate#2" picks the second and
        // plain "Gate" the first. The number is compared as text, so "Gate#02" matches nothing.
        if (std::to_string(++count) == (pieces.size() > 1 ? pieces[1] : "1")) parts.push_back(component);
    }
}

AnyRef ReadInPlace(const Type& referenceType, const Reader& reader) {
    const Type* target = Type::Find(*referenceType.target);
    // Only an asset class can be the default for the JSON itself. For any other target, such as a
    // component, the value is read as a template unless it names its class, and FittingPart then
    // looks for the target in it.
    const bool isAsset = target && target->Is(TypeOf<Asset>());
    if (!reader.context.owner) reader.Expected("an address");
    const auto asset = ReadAsset(isAsset ? *target : TypeOf<Template>(), reader, reader.context.owner->name);
    reader.context.owner->Adopt(asset);
    return FittingPart(*asset, referenceType);
}

}  // namespace

AnyRef FittingPart(Object& object, const Type& referenceType) {
    const AnyRef itself = referenceType.ReferTo(&object);
    const auto* tree = dynamic_cast<Template*>(&object);
    if (itself.IsSet() || !tree) return itself;
    std::vector<Object*> parts;
    // The empty pick lists the root and then its components; children of the root are not
    // considered.
    AddParts(*tree->root, {}, parts);
    const auto found = std::find_if(parts.begin(), parts.end(), referenceType.cast);
    return found == parts.end() ? AnyRef() : referenceType.ReferTo(*found);
}

std::vector<Object*> NamedObjects(std::string_view text, const Reader& reader) {
    if (!reader.context.object) reader.Expected("an address: only a template can name an object");
    const auto pieces = Split(text.substr(1), ':');
    const std::string_view pick = pieces.size() > 1 ? pieces[1] : "";
    Transform* from = reader.context.object->transform;
    std::vector<Object*> parts;
    if (pieces[0] == "^") {
        // Starting at the parent leaves the object itself out. The nearest ancestor comes first
        // and the pick applies to each one separately.
        for (Transform* above = from->Parent(); above; above = above->Parent())
            AddParts(*above->sceneObject, pick, parts);
    } else if (Transform* found = FollowPath(from, pieces[0])) {
        AddParts(*found->sceneObject, pick, parts);
    }
    if (parts.empty()) reader.Fail("there is no \"" + std::string(text) + "\"");
    return parts;
}

AnyRef ReadReference(const Type& referenceType, const Reader& reader) {
    if (reader.json.IsNull()) return {};
    const std::string& text = reader.json.AsString();
    if (reader.json.IsObject()) {
        if (const AnyRef found = ReadInPlace(referenceType, reader); found.IsSet()) return found;
    } else if (text.starts_with('#')) {
        for (Object* part : NamedObjects(text, reader)) {
            if (referenceType.cast(part)) return referenceType.ReferTo(part);
        }
    } else if (reader.json.IsString()) {
        if (!Catalogue::Contains(text)) reader.Fail("there is no asset at \"" + text + "\"");
        return Catalogue::LazyReference(text, referenceType, reader.Where());
    }
    // Reached by a value of the wrong kind, and also by an asset or a named object that exists but
    // has no part of the wanted type.
    reader.Expected("a " + ShortTypeName(*referenceType.target));
}

std::string_view ClassKey(const Reader& reader) {
    return reader.json.IsObject() && reader.Has("$type") ? "$type" : "type";
}

const Type& ReadClass(const Type& declared, const Reader& reader) {
    // A bare string can be a class name only if the declared type has no Read of its own, which
    // may want the string for itself.
    const bool nameAlone = reader.json.IsString() && !declared.read;
    const std::string key(ClassKey(reader));
    const bool named = nameAlone || (reader.Has(key) && (key == "$type" || !declared.FieldType("type")));
    const Type* type =
        named ? Type::Find(nameAlone ? reader.json.AsString() : reader[key].As<std::string>()) : &declared;
    if (type && type->create && type->Is(declared)) return *type;
    (nameAlone ? reader : reader[key]).Expected("a kind of " + declared.name);
}

std::shared_ptr<Asset> ReadAsset(const Type& declared, const Reader& reader, const std::string& name) {
    if (!reader.json.IsObject()) reader.Expected("an object");
    // When the value names a class, any kind of asset is accepted here, and ReadInPlace checks
    // afterwards whether it fits the reference.
    const Type& type = ReadClass(reader.Has(ClassKey(reader)) ? TypeOf<Asset>() : declared, reader);
    const std::shared_ptr<Asset> asset(static_cast<Asset*>(type.toObject(type.create())));
    asset->name = name;
    // The new asset becomes the owner for everything read inside it, so assets nested in its JSON
    // are adopted by it and not by the outer owner.
    const ReadContext context{reader.context.file, asset.get()};
    const Reader own(reader, context);
    type.read ? type.read(PlaceOf(*asset).address, own) : own.ReadFields(*asset, {ClassKey(reader)});
    try {
        asset->OnValidate();
    } catch (const ContentError& error) {
        reader.Fail(error.what());
    }
    return asset;
}

}  // namespace Morvaine::inline Engine
