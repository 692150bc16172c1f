/*
 * Fills C++ values from JSON by following their Type records. ReadInto lets a type's own Read go
 * first and otherwise branches on the kind; the helpers for lists, dictionaries and shared
 * pointers come back to it with a child Reader for each part. Each child points to its parent,
 * which lets Where spell the path when something fails, so parents must stay alive while children
 * are used.
 */
#include "engine/content/reader.hpp"

#include <algorithm>
#include <charconv>

#include "engine/base/errors.hpp"
#include "engine/base/strings.hpp"
#include "engine/content/references.hpp"

namespace Morvaine::inline Engine {
namespace {

// Accepts a number as it stands, one name, or a list that is combined with OR: names worth 1 and 4
// give 5, and an empty list gives 0.
int ReadEnum(const Type& type, const Reader& reader) {
    if (reader.json.IsInteger()) return reader.As<int>();
    if (reader.json.IsArray()) {
        int flags = 0;
        for (size_t i = 0; i < reader.Count(); ++i) flags |= ReadEnum(type, reader[i]);
        return flags;
    }
    std::vector<std::string> names;
    for (const EnumEntry& entry : type.enumEntries) {
        if (entry.name == reader.json.AsString()) return entry.value;
        names.emplace_back(entry.name);
    }
    reader.Expected("one of " + Join(names, ", "));
}

void ReadList(Place list, const Reader& reader) {
    const Type& type = *list.type;
    const size_t count = reader.Count();
    // Clearing first makes the new elements start from defaults and not from old content. A fixed
    // array refuses this and keeps its elements; the next call then demands the exact length.
    type.resize(list.address, 0);
    if (!type.resize(list.address, count)) reader.Expected("a list of " + std::to_string(type.count(list.address)));
    for (size_t i = 0; i < count; ++i) reader[i].ReadInto({&type.element(), type.at(list.address, i)});
}

Json KeyAsJson(const Type& keyType, const std::string& key) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be a number: "12" becomes 12, while "12a" or a number too large for int
    // stays a text, which reading into the int key then refuses.
    return keyType.kind == Type::Kind::Int && error == std::errc() && *end == '\0' ? Json(number) : Json(key);
}

void ReadDictionary(Place map, const Reader& reader) {
    const Type& type = *map.type;
    type.resize(map.address, 0);
    reader.ForEachMember([&](const std::string& name, const Reader& value) {
        const size_t index = type.count(map.address);
        // The entry's address is taken after growing, because growth may move the entries.
        type.resize(map.address, index + 1);
        const Place entry{&type.element(), type.at(map.address, index)};
        const Place key = entry.Field("key");
        Reader(KeyAsJson(*key.type, name), reader, name).ReadInto(key);
        value.ReadInto(entry.Field("value"));
    });
}

void ReadShared(Place pointer, const Reader& reader) {
    if (reader.json.IsNull()) return pointer.type->share(pointer.address, nullptr);
    const Type& declared = pointer.type->element();
    Place target = pointer.type->pointee(pointer.address);
    // An object that names no class is laid over the present target, so other holders of the
    // pointer see the change. Otherwise a new target is made.
    if (!target || !reader.json.IsObject() || reader.Has(ClassKey(reader)))
        target = CreateShared(pointer, ReadClass(declared, reader));
    if (target.type->read || target.type->kind != Type::Kind::Record) return reader.ReadInto(target);
    // A text has no members to read, so the new object stays as it was created.
    if (reader.json.IsString()) return;
    if (ClassKey(reader) == "$type") return reader.ReadFields(target, {"$type"});
    // "type" is read as a field if the declared class has one; otherwise it is skipped, as
    // ReadFields would refuse it.
    declared.FieldType("type") ? reader.ReadFields(target) : reader.ReadFields(target, {"type"});
}

// T must be exactly the type that the place describes, since the cast does not check it. Expected
// throws, so a misfit leaves the old value untouched.
template <class T>
void Store(Place place, const Reader& reader, bool fits, const char* expected, T value) {
    if (!fits) reader.Expected(expected);
    *static_cast<T*>(place.address) = std::move(value);
}

}  // namespace

std::string Reader::Where() const {
    std::string path;
    for (const Reader* reader = this; reader; reader = reader->parent) {
        // Walks from the innermost reader outwards. The keys "size", "[2]" and "children" build
        // "size", "[2].size" and "children[2].size"; readers without a key add nothing.
        if (!reader->key.empty()) path = reader->key + (path.empty() || path[0] == '[' ? "" : ".") + path;
    }
    return path.empty() ? context.file : context.file + ": " + path;
}

void Reader::Fail(std::string_view problem) const { throw ContentError(Where() + ": " + std::string(problem)); }

void Reader::Expected(std::string_view what) const {
    const std::string found = json.IsNull() ? "nothing" : json.IsObject() ? "an object" : json.Dump().substr(0, 60);
    Fail("expected " + std::string(what) + ", found " + found);
}

Reader Reader::operator[](std::string_view member) const { return {json.Get(member), *this, std::string(member)}; }

Reader Reader::operator[](size_t index) const {
    // A negative int index arrives as a huge size_t and fails here too.
    if (index >= Count()) Expected("a longer list");
    return {json.Elements()[index], *this, "[" + std::to_string(index) + "]"};
}

size_t Reader::Count() const {
    if (!json.IsArray()) Expected("a list");
    return json.Elements().size();
}

void Reader::ForEachMember(const std::function<void(const std::string&, const Reader&)>& visit) const {
    if (!json.IsObject()) Expected("an object");
    for (const auto& [name, value] : json.Members()) visit(name, Reader(value, *this, name));
}

void Reader::ReadInto(Place place) const {
    const Type& type = *place.type;
    // A class's own Read must call ReadFields for its listed fields; calling ReadInto on itself
    // would come straight back here.
    if (type.read) return type.read(place.address, *this);
    const int narrow = TruncateToInt(json.AsNumber());
    switch (type.kind) {
        using enum Type::Kind;
        case Bool: return Store(place, *this, json.IsBool(), "true or false", json.AsBool());
        // 2.5 truncates to 2, differs and is refused, while 3.0 passes. Int64 below takes integers
        // only, so it refuses 3.0.
        case Int: return Store(place, *this, json.IsNumber() && narrow == json.AsNumber(), "a whole number", narrow);
        case Int64: return Store(place, *this, json.IsInteger(), "a whole number", json.AsInteger());
        case Float: return Store(place, *this, json.IsNumber(), "a number", static_cast<float>(json.AsNumber()));
        case Double: return Store(place, *this, json.IsNumber(), "a number", json.AsNumber());
        case String: return Store(place, *this, json.IsString(), "a text", json.AsString());
        // ReadEnum reports its own failures. Storing an int is right because EnumEntries admits
        // only enums whose underlying type is int.
        case Enum: return Store(place, *this, true, "", ReadEnum(type, *this));
        case Reference: return Store(place, *this, true, "", ReadReference(type, *this));
        case Record: return ReadFields(place);
        case List: return ReadList(place, *this);
        case Dictionary: return ReadDictionary(place, *this);
        case Shared: return ReadShared(place, *this);
        case Optional:
            // A present value is kept, so the content is laid over it.
            type.resize(place.address, json.IsNull() ? 0 : 1);
            if (!json.IsNull()) ReadInto({&type.element(), type.at(place.address, 0)});
    }
}

// Fields that the content does not mention keep their values.
void Reader::ReadFields(Place record, std::initializer_list<std::string_view> ignored) const {
    ForEachMember([&](const std::string& name, const Reader& value) {
        if (std::ranges::find(ignored, name) != ignored.end()) return;
        if (const Place field = record.Field(name)) return value.ReadInto(field);
        std::vector<std::string> names;
        record.ForEachField([&](std::string_view known, Place) { names.emplace_back(known); });
        // Failing on the member's own reader puts its name in the path.
        value.Fail(record.type->name + " has no such field; it has " + (names.empty() ? "none" : Join(names, ", ")));
    });
}

}  // namespace Morvaine::inline Engine
