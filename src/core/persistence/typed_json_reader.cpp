/*
 * Turns JSON text back into save data, in the typed form and the plain one. For typed text,
 * Decrypt walks the root's keys, ReadUntyped finds a type for each value, and Read fills a value
 * of that type in place, recursing through the readers for lists, dictionaries, records and shared
 * pointers. A mismatch is thrown up to Decrypt, which either lets it out or charges it to one key.
 * Record members that the text lacks keep what their constructor gave them.
 */
#include <fmt/core.h>

#include <utility>

#include "core/assets/asset_serialize.hpp"
#include "core/persistence/typed_json.hpp"
#include "core/shared/date_time.hpp"
#include "core/utils/string_utils.hpp"
#include "engine/base/log.hpp"
#include "engine/content/json.hpp"

namespace Morvaine {

namespace {

using namespace TypedJson;
using Kind = Type::Kind;

void Read(const Json& json, Place value);

// The caller builds the message before the check, so a NameOf in it runs, and may throw, even when
// the condition is met.
void Expect(bool met, std::string_view what) {
    if (!met) throw SerializationError(fmt::format("Expected {}", what));
}

/// "$type" counts only as an object's first member.
const std::string* TypeNameIn(const Json& object) {
    if (object.Members().empty() || object.Members().front().first != "$type") return nullptr;
    return &object.Members().front().second.AsString();
}

/// The members of an object that has this "$type" or none.
std::span<const Json::Member> MembersOf(const Json& json, const std::string& typeName) {
    // A missing "$type" is accepted and a different one is not. When it is present the span starts
    // at index 1, so callers see only the data.
    const std::string* written = TypeNameIn(json);
    Expect(json.IsObject() && (!written || *written == typeName), "a " + typeName);
    return std::span(json.Members()).subspan(written ? 1 : 0);
}

// The range test keeps the later cast to int from changing the number: 2147483647 passes,
// 2147483648 does not.
bool IsInt(const Json& json) { return json.IsInteger() && std::in_range<int>(json.AsInteger()); }

// Undoes WriteReal: three texts stand for values that a JSON number cannot express, and any other
// text fails the number check.
double ReadReal(const Json& json) {
    if (json.AsString() == "NaN") return std::nan("");
    if (json.AsString() == "Infinity") return Infinity;
    if (json.AsString() == "-Infinity") return -Infinity;
    Expect(json.IsNumber(), "a number");
    return json.AsNumber();
}

/// False, with the reference left as it was, when the address gives no asset that can be saved.
bool ReadAsset(const std::string& address, Place reference) {
    Object* asset = SavedAssets::Find(address);
    if (!asset) return false;
    const AnyRef found = reference.type->ReferTo(asset);
    // An asset of the wrong class is an error, while a missing one only returns false. The check
    // comes before the assignment, so the old reference survives the throw.
    Expect(found.IsSet(), fmt::format("a {} at \"{}\"", NameOf(*reference.type), address));
    At<AnyRef>(reference) = found;
    return true;
}

/// False when the text names an asset that is gone.
bool ReadText(const std::string& text, Place value) {
    const Kind kind = value.type->kind;
    if (kind == Kind::Reference) return ReadAsset(text, value);
    if (kind == Kind::String) {
        At<std::string>(value) = text;
    } else {
        // An enumeration is stored as an int, so one assignment serves both kinds. A dictionary
        // side of any other kind, such as a float beside an asset, ends here.
        Expect(kind == Kind::Int || kind == Kind::Enum, "a dictionary of texts, numbers or assets");
        At<int>(value) = StringExtensions::ConvertToEnum(text, value.type->enumEntries);
    }
    return true;
}

void ReadList(const Json& json, Place list) {
    const Type& type = *list.type;
    // A bare array is taken as a list without a name. For an object, MembersOf is called only for
    // its check of the "$type".
    if (!json.IsArray()) MembersOf(json, NameOf(type));
    const Json& values = json.IsArray() ? json : json.Get("$values");
    Expect(values.IsArray(), "the \"$values\" of a list");
    // Emptying first makes every element start anew instead of reading over what the record's
    // constructor put there. If the list began with three elements and the text has two, two fresh
    // ones remain. Only the second resize is checked, for a list that refuses the length.
    type.resize(list.address, 0);
    Expect(type.resize(list.address, values.Elements().size()), "a list of another length");
    for (size_t i = 0; i < values.Elements().size(); ++i) {
        const Place element{&type.element(), type.at(list.address, i)};
        // A Vector2 goes through its saved form and is converted back. A null element leaves the
        // point as it began, at (0, 0).
        if (element.type == &TypeOf<Vector2>()) {
            Vector2Data point;
            Read(values.Elements()[i], PlaceOfValue(point));
            At<Vector2>(element) = point;
        } else {
            Read(values.Elements()[i], element);
        }
    }
}

/// The entry that has this key, which is added when it is new. Keys are assets, texts or numbers.
Place EntryOf(Place dictionary, Place key) {
    const Type& type = *dictionary.type;
    const auto entryAt = [&](size_t index) { return Place{&type.element(), type.at(dictionary.address, index)}; };
    const auto isKey = [&](Place other) {
        // Assets are the same key when their identities match, whatever their contents.
        if (key.type->kind == Kind::Reference) return At<AnyRef>(key).Id() == At<AnyRef>(other).Id();
        if (key.type->kind == Kind::String) return At<std::string>(key) == At<std::string>(other);
        return At<int>(key) == At<int>(other);
    };
    // Searching before adding keeps keys unique. A key that the record began with, or that the
    // text repeats, leads to the existing entry, whose value the caller then overwrites.
    const size_t count = type.count(dictionary.address);
    for (size_t i = 0; i < count; ++i) {
        if (isKey(entryAt(i).Field("key"))) return entryAt(i);
    }
    // The new entry takes the old count as its index: with two entries the list grows to three and
    // the key goes to index 2. Its value is left for the caller to assign.
    type.resize(dictionary.address, count + 1);
    key.type->assign(entryAt(count).Field("key").address, key.address);
    return entryAt(count);
}

void ReadDictionary(const Json& json, Place dictionary) {
    const Type& type = *dictionary.type;
    // Any other dictionary keeps the entries that its record began with and that the text lacks.
    if (HoldsAssets(type)) type.resize(dictionary.address, 0);
    for (const auto& [keyText, written] : MembersOf(json, NameOf(type))) {
        // Both sides are decoded into temporaries and reach the dictionary only at the end of the
        // loop body, so an asset that is gone, as key or as value, drops the entry without leaving
        // half of it behind.
        const Value key(*type.element().FieldType("key")), value(*type.element().FieldType("value"));
        if (!ReadText(keyText, key.GetPlace())) continue;
        if (!HoldsAssets(type)) {
            Read(written, value.GetPlace());
        } else if (!ReadText(written.IsInteger() ? written.Dump() : written.AsString(), value.GetPlace())) {
            continue;
        }
        value.GetType()->assign(EntryOf(dictionary, key.GetPlace()).Field("value").address, value.GetPlace().address);
    }
}

void ReadRecord(const Json& json, Place record) {
    // A DateTime is a single ISO text and not an object, so it must be handled before the check
    // for a "$type".
    if (record.type == &TypeOf<DateTime>()) {
        const std::optional<DateTime> time = DateTime::FromIso(json.AsString());
        Expect(time.has_value(), "a date and time");
        At<DateTime>(record) = *time;
        return;
    }
    // Called for its checks alone; the members are looked up by name below.
    MembersOf(json, NameOf(*record.type));
    ForEachMember(record, [&](std::string_view name, Place member) {
        // Asking by the record's own names makes the order in the text irrelevant, passes over
        // members that the record does not have, and leaves those that the text lacks untouched.
        if (const Json* written = json.Find(name)) Read(*written, member);
    });
}

void ReadShared(const Json& json, Place pointer) {
    if (json.IsNull()) return pointer.type->share(pointer.address, nullptr);
    const std::string* typeName = TypeNameIn(json);
    // A name without an entry falls back to the declared type, whose own reader then compares the
    // name. That is how a list named after its elements can still be read without being
    // registered.
    const SavedTypes::Entry* named = typeName ? SavedTypes::Find(*typeName) : nullptr;
    const Type& declared = pointer.type->element();
    const Type& type = named ? named->type() : declared;
    // The text may name the declared type or one derived from it, so a pointer to a base gets back
    // the class that was saved.
    Expect(&type == &declared || type.Is(declared), "a " + declared.name);

    // The object is read completely before the pointer is changed, so a throw leaves the pointer
    // as it was.
    const std::shared_ptr<Value> made = std::make_shared<Value>(type);
    Read(json, made->GetPlace());
    void* address = made->GetPlace().address;
    // The pointer shares ownership of the whole Value but points at the object inside it, which
    // keeps that object alive as long as any copy of the pointer. For a derived type, Upcast gives
    // the address of its base part, which may differ from the object's own.
    pointer.type->share(pointer.address, {made, &type == &declared ? address : type.Upcast(address, declared)});
}

void Read(const Json& json, Place value) {
    const Type& type = *value.type;
    switch (type.kind) {
        case Kind::Bool:
            Expect(json.IsBool(), "true or false");
            At<bool>(value) = json.AsBool();
            break;
        case Kind::Enum:
        case Kind::Int:
            // An enumeration is read as its number, which is not compared with its entries. Names
            // are used only where ReadText reads a dictionary's texts.
            Expect(IsInt(json), "a 32-bit integer");
            At<int>(value) = static_cast<int>(json.AsInteger());
            break;
        case Kind::Int64:
            Expect(json.IsInteger(), "an integer");
            At<int64_t>(value) = json.AsInteger();
            break;
        case Kind::Float: At<float>(value) = static_cast<float>(ReadReal(json)); break;
        case Kind::Double: At<double>(value) = ReadReal(json); break;
        case Kind::String:
            Expect(json.IsString() || json.IsNull(), "a text");
            At<std::string>(value) = json.AsString();
            break;
        case Kind::Reference:
            Expect(json.IsString() || json.IsNull(), "an address");
            // The result is dropped on purpose of the format: an address whose asset is gone
            // leaves the reference as it was, and reading goes on.
            ReadAsset(json.AsString(), value);
            break;
        case Kind::Optional:
            // The element must exist before it can be read into, so the optional is first resized
            // to one; null empties it.
            type.resize(value.address, json.IsNull() ? 0 : 1);
            if (!json.IsNull()) Read(json, {&type.element(), type.at(value.address, 0)});
            break;
        case Kind::Shared: ReadShared(json, value); break;

        // What is held by value cannot be null, and stays as its record began.
        case Kind::Record:
            if (!json.IsNull()) ReadRecord(json, value);
            break;
        case Kind::List:
            if (!json.IsNull()) ReadList(json, value);
            break;
        case Kind::Dictionary:
            if (!json.IsNull()) ReadDictionary(json, value);
            break;
    }
}

/// A flag, a number or a text, by the look of its token alone. Numbers become the narrowest of their kind that holds
/// them. Nothing for what is none of these.
std::optional<Value> ReadPlain(const Json& json) {
    // Null is a value of its own here: the caller gets an empty Value and keeps the key, whereas
    // nullopt means that the token is not plain.
    if (json.IsNull()) return Value();
    if (json.IsBool()) return Value::Of(json.AsBool());
    if (json.IsString()) return Value::Of(json.AsString());
    // The narrower type is tried first: 5 becomes an int, 3000000000 an int64_t.
    if (IsInt(json)) return Value::Of(static_cast<int>(json.AsInteger()));
    if (json.IsInteger()) return Value::Of(json.AsInteger());
    if (json.IsNumber()) {
        // Only the range decides: 0.1 becomes a float, while 1e300 would be infinite as one and so
        // stays a double.
        const auto narrow = static_cast<float>(json.AsNumber());
        return std::isfinite(narrow) ? Value::Of(narrow) : Value::Of(json.AsNumber());
    }
    return std::nullopt;
}

/// A value straight under a key. Nothing for a record of a type that this version of the game does not know, such as
/// a later one may write: it costs that record alone.
std::optional<Value> ReadUntyped(const std::string& key, const Json& json) {
    if (std::optional<Value> plain = ReadPlain(json)) return plain;

    const std::string* typeName = TypeNameIn(json);
    Expect(typeName, "an object that begins with its \"$type\"");
    // The wrapper that WriteUntyped puts around a real that is not finite. Without it, "NaN" under
    // a key would have come back as a text above.
    if (*typeName == NameOf(TypeOf<float>())) return Value::Of(static_cast<float>(ReadReal(json.Get("$value"))));
    const SavedTypes::Entry* entry = SavedTypes::Find(*typeName);
    if (!entry) {
        Log::Warning("\"{}\" holds a \"{}\", which this version of the game does not know: it is left out", key,
                     *typeName);
        return std::nullopt;
    }
    // For a record or list the kept type is a shared_ptr, so Read goes on to ReadShared, which
    // looks up the same name again and makes the object.
    Value value(entry->kept());
    Read(json, value.GetPlace());
    return value;
}

}  // namespace

// With no listener given, the first value that fails ends the whole reading.
std::optional<SaveData> TypedJsonEncryptModule::Decrypt(const std::string& text) const { return Decrypt(text, {}); }

std::optional<SaveData> TypedJsonEncryptModule::Decrypt(const std::string& text, const BadRecord& onBadRecord) const {
    const Json root = Json::Parse(text);
    if (root.IsNull()) return std::nullopt;
    SaveData data;
    // Parsing and the check of the root lie outside the try, so a text that is broken as a whole
    // throws even when there is a listener.
    for (const auto& [key, written] : MembersOf(root, RootName)) {
        std::optional<Value> value;
        try {
            value = ReadUntyped(key, written);
        } catch (const std::exception& error) {
            if (!onBadRecord) throw;
            // The assignment did not happen, so value is still empty and the key is left out
            // below.
            onBadRecord(key, error);
        }
        if (value) data[key] = std::move(*value);
    }
    return data;
}

std::optional<SaveData> EngineJsonEncryptModule::Decrypt(const std::string& text) const {
    const Json root = Json::Parse(text);
    if (root.IsNull()) return std::nullopt;
    if (!root.IsObject()) throw SerializationError("Expected an object of values by key");
    SaveData data;
    // A "$type" has no special meaning in this form and would be read as an ordinary key.
    for (const auto& [key, written] : root.Members()) {
        std::optional<Value> value = ReadPlain(written);
        if (!value) throw SerializationError(fmt::format("\"{}\" holds what plain JSON names no type for", key));
        data[key] = std::move(*value);
    }
    return data;
}

}  // namespace Morvaine
