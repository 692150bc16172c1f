/*
 * Turns save data into JSON text, typed or plain. Encrypt passes each key's value to Write, which
 * walks nested values by their kind and carries a depth that bounds the recursion; in the typed
 * form WriteUntyped stands between them and makes sure that the reader can tell the type. Names
 * and members come from NameOf and ForEachMember, as they do in reading. The text is made only
 * once the whole tree stands, so an error yields no partial output.
 */
#include <fmt/core.h>

#include <charconv>

#include "core/assets/asset_serialize.hpp"
#include "core/persistence/typed_json.hpp"
#include "core/shared/date_time.hpp"
#include "engine/content/json.hpp"

namespace Morvaine {

namespace {

using namespace TypedJson;
using Kind = Type::Kind;

Json Write(Place value, int depth);

Json TypedObject(std::string typeName) {
    Json object;
    // Must be the first member put in, since the reader counts "$type" only at the front.
    object["$type"] = std::move(typeName);
    return object;
}

// JSON numbers cannot express these three values, so they become the texts that ReadReal knows.
Json WriteReal(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

/// The double that prints as 0.1 where the float is 0.1f, and that narrows to the same float again.
double Widen(float value) {
    // The shortest digits are tried first, then nine significant ones, which are enough to tell
    // any two floats apart. For 0.1f the first try parses "0.1" and narrows back to the same
    // float, so 0.1 is written and not 0.10000000149.
    for (const std::string& digits : {fmt::format("{}", value), fmt::format("{:.9g}", value)}) {
        double wide = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), wide);
        if (static_cast<float>(wide) == value) return wide;
    }
    // NaN equals nothing, itself included, so it fails both tries and arrives here for WriteReal
    // to name.
    return value;
}

/// A dictionary's key, or either side of an entry that holds an asset.
std::string TextOf(Place value) {
    switch (value.type->kind) {
        case Kind::String: return At<std::string>(value);
        case Kind::Enum:
            for (const EnumEntry& entry : value.type->enumEntries) {
                if (entry.value == At<int>(value)) return std::string(entry.name);
            }
            // A number that no entry names is written as its digits.
            [[fallthrough]];
        case Kind::Int: return std::to_string(At<int>(value));
        case Kind::Reference: {
            const Object* asset = At<AnyRef>(value).AsObject();
            // An asset that is gone becomes an empty text, which WriteDictionary takes as a sign
            // to leave out the entry when it is the key.
            return asset ? SavedAssets::AddressOf(*asset, SavedAssets::Namesake::Last) : "";
        }
        default: throw SerializationError(fmt::format("A {} has no text form", value.type->name));
    }
}

Json WriteList(Place list, int depth) {
    const Type& element = list.type->element();
    // Made an array from the start, so that an empty list is still written as one; ReadList
    // accepts nothing else under "$values".
    Json values = Json::MakeArray();
    for (size_t i = 0; i < list.type->count(list.address); ++i) {
        const Place place{&element, list.type->at(list.address, i)};
        if (&element == &TypeOf<Vector2>()) {
            Vector2Data point = At<Vector2>(place);
            // A list adds two levels, its object and the array inside: the elements of a list at
            // depth 1 are written at depth 3.
            values.Append(Write(PlaceOfValue(point), depth + 2));
        } else {
            values.Append(Write(place, depth + 2));
        }
    }
    Json object = TypedObject(NameOf(*list.type));
    object["$values"] = std::move(values);
    return object;
}

Json WriteDictionary(Place dictionary, int depth) {
    const Type& type = *dictionary.type;
    Json object = TypedObject(NameOf(type));
    for (size_t i = 0; i < type.count(dictionary.address); ++i) {
        const Place entry{&type.element(), type.at(dictionary.address, i)};
        const std::string key = TextOf(entry.Field("key"));
        if (!HoldsAssets(type)) {
            // The key takes one text, so the value alone goes through Write, one level further
            // down.
            object[key] = Write(entry.Field("value"), depth + 1);
        } else if (!key.empty()) {
            object[key] = TextOf(entry.Field("value"));
        }
    }
    return object;
}

Json WriteRecord(Place record, int depth) {
    // Written as a bare text without a "$type", which is the form ReadRecord expects.
    if (record.type == &TypeOf<DateTime>()) return At<DateTime>(record).ToIso();
    Json object = TypedObject(NameOf(*record.type));
    ForEachMember(record, [&](std::string_view name, Place member) { object[name] = Write(member, depth + 1); });
    return object;
}

Json Write(Place value, int depth) {
    // A shared pointer that is empty leads to an empty place and is written as null.
    if (!value) return {};
    // Never write what would be too deep to read back.
    if (depth + 2 >= Json::DeepestNesting)
        throw SerializationError("The data refers to itself, or is nested too deeply");
    const Type& type = *value.type;
    switch (type.kind) {
        case Kind::Bool: return At<bool>(value);
        case Kind::Enum:
        case Kind::Int: return At<int>(value);
        case Kind::Int64: return At<int64_t>(value);
        // Widening first keeps the digits short: a plain conversion to double would print the
        // float's rounding error.
        case Kind::Float: return WriteReal(Widen(At<float>(value)));
        case Kind::Double: return WriteReal(At<double>(value));
        case Kind::String: return At<std::string>(value);
        case Kind::Record: return WriteRecord(value, depth);
        case Kind::List: return WriteList(value, depth);
        case Kind::Dictionary: return WriteDictionary(value, depth);
        // The pointer writes no level of its own and so adds no depth. The record or list behind
        // it does, which is why pointers that form a circle still run into the limit above.
        case Kind::Shared: return Write(type.pointee(value.address), depth);
        case Kind::Optional:
            return type.count(value.address) ? Write({&type.element(), type.at(value.address, 0)}, depth) : Json();
        case Kind::Reference: break;
    }
    // Only a reference gets past the switch. If its asset is gone it is written as null.
    const Object* asset = At<AnyRef>(value).AsObject();
    return asset ? SavedAssets::AddressOf(*asset, SavedAssets::Namesake::First) : Json();
}

/// A value straight under a key, whose type the reader must tell from the text alone.
Json WriteUntyped(const Value& value) {
    if (value.IsEmpty()) return {};
    // The root object is the first level, so the values under its keys start at depth 1.
    Json json = Write(value.GetPlace(), 1);
    const Kind kind = value.GetType()->kind;
    // A real that came out as a text is NaN or infinite. Bare under a key it would be read as a
    // text, so it is wrapped; a double is wrapped under the same name and comes back as a float.
    if ((kind == Kind::Float || kind == Kind::Double) && json.IsString()) {
        Json wrapped = TypedObject(NameOf(TypeOf<float>()));
        wrapped["$value"] = std::move(json);
        return wrapped;
    }
    // A name that the reader does not know would cost the player the whole file.
    if (json.IsObject() && !SavedTypes::Find(json.Get("$type").AsString())) {
        throw SerializationError(fmt::format("{} is not registered for save files", json.Get("$type").AsString()));
    }
    return json;
}

}  // namespace

std::string TypedJsonEncryptModule::Encrypt(const SaveData& data) const {
    Json root = TypedObject(RootName);
    for (const auto& [key, value] : data) {
        // The root already has a "$type" of its own, and a second one would be mistaken for data
        // or for the name.
        if (key == "$type") throw SerializationError("\"$type\" cannot be a key");
        root.Members().emplace_back(key, WriteUntyped(value));
    }
    return root.Dump(2);
}

std::string EngineJsonEncryptModule::Encrypt(const SaveData& data) const {
    // Data without keys must give an empty object, because null is read back as no data at all.
    Json root = Json::MakeObject();
    for (const auto& [key, value] : data) {
        // An empty Value has no type to ask, so it gets a kind that is not plain, and the IsEmpty
        // tests below let it through as null.
        const Kind kind = value.IsEmpty() ? Kind::Record : value.GetType()->kind;
        // An enumeration counts as plain and is written as its number, so it comes back as an int.
        const bool plain = kind == Kind::Bool || kind == Kind::Int || kind == Kind::Int64 || kind == Kind::Enum ||
                           kind == Kind::String || kind == Kind::Float || kind == Kind::Double;
        Json written = value.IsEmpty() ? Json() : Write(value.GetPlace(), 1);
        // A real that was written as a text is not finite. That shows only in the result, which is
        // why the value is written before it is judged.
        if (!value.IsEmpty() && (!plain || ((kind == Kind::Float || kind == Kind::Double) && written.IsString()))) {
            throw SerializationError(fmt::format("\"{}\" holds a {}, which plain JSON cannot give back", key,
                                                 value.GetType()->name.empty() ? "value" : value.GetType()->name));
        }
        root.Members().emplace_back(key, std::move(written));
    }
    return root.Dump(2);
}

}  // namespace Morvaine
