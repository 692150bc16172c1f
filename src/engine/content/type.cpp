/*
 * Holds the registry of types and handles values through it without knowing their C++ classes.
 * NewType and NameFields fill in a type's description and NameClass makes it findable by name;
 * lookups, field paths, deep copies and Value then work through the function pointers stored
 * there. A Place carries an address together with its type, and field access climbs from a class
 * to its bases through BaseOf. The registry is shared by the whole program, and field offsets are
 * added to it later, once an instance is at hand.
 */
#include "engine/content/type.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/errors.hpp"
#include "engine/base/strings.hpp"
#include "engine/content/fields.hpp"

namespace Morvaine::inline Engine {
namespace {

struct Registry {
    // A deque leaves its elements where they are when it grows at the end. Both maps and every
    // Place point at them, so a vector would not do.
    std::deque<Type> types;
    std::unordered_map<std::type_index, const Type*> byInfo;
    // The transparent comparison allows lookups by string_view without building a string, and the
    // sorted order is what Type::Derived returns.
    std::map<std::string, const Type*, std::less<>> byName;
};

// Never destroyed: static values refer to their types until the very end.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

// Offsets need an instance to be measured on. The first call for a type asks locateFields for the
// addresses of all its fields and stores the differences; later calls only add. With a record at
// 1000 and a field at 1016 the offset is 16.
Place OwnField(Place record, const Type::ListedField& field) {
    if (field.offset < 0) {
        std::vector<void*> addresses(record.type->fields.size());
        record.type->locateFields(record.address, addresses.data());
        for (size_t i = 0; i < addresses.size(); ++i) {
            record.type->fields[i].offset = static_cast<char*>(addresses[i]) - static_cast<char*>(record.address);
        }
    }
    return {&field.type(), static_cast<char*>(record.address) + field.offset};
}

Place BaseOf(Place record) {
    return record.type->base ? Place{record.type->base, record.type->toBase(record.address)} : Place{};
}

void CopyReference(const Type& type, AnyRef& to, const AnyRef& from, const Remap& remap) {
    // A lazy reference is copied as it stands, as is one whose object is not in `remap`. Only
    // references to objects inside the copied tree are redirected.
    Object* copy = from.IsLazy() ? nullptr : remap.Find(from.Id());
    to = copy ? type.ReferTo(copy) : from;
}

void CopyShared(const Type& type, void* to, const void* from, const Remap& remap) {
    const Place original = type.pointee(from);
    if (!original) return type.share(to, nullptr);
    // Uses the original's most derived type, not the declared one, so a derived value is copied
    // whole. The new value is stored in `to` first and filled afterwards.
    const Place copy = CreateShared({&type, to}, *original.type);
    if (!copy) throw InvalidCastError("Cannot copy a " + original.type->name);
    DeepCopy(*copy.type, copy.address, original.address, remap);
}

// Climbs both base chains in step. The two places must have the same type, because the field
// descriptions of `to` are used for `from` as well.
void CopyFields(Place to, Place from, const Remap& remap) {
    for (; to; to = BaseOf(to), from = BaseOf(from)) {
        for (const auto& field : to.type->fields) {
            DeepCopy(field.type(), OwnField(to, field).address, OwnField(from, field).address, remap);
        }
    }
}

}  // namespace

Type& Detail::NewType(const std::type_info& info, size_t size) {
    Type& type = TheRegistry().types.emplace_back();
    type.info = &info;
    type.size = size;
    type.name = ShortTypeName(info);
    TheRegistry().byInfo[info] = &type;
    return type;
}

void Detail::NameFields(Type& type, std::string_view names, std::initializer_list<TypeGetter> types) {
    // The count of fields added so far selects the next name, so names and getters must be in the
    // same order and the type must start without fields.
    const auto pieces = Split(names, ',');
    for (const TypeGetter getter : types)
        type.fields.push_back({std::string(Trim(pieces[type.fields.size()])), getter});
}

void Detail::NameClass(const Type& type, std::string_view name, std::string_view methodNames,
                       std::vector<Method> methods) {
    // emplace refuses a name that is already taken, so a clash is reported before the type is
    // changed.
    if (!TheRegistry().byName.emplace(name, &type).second) {
        throw InvalidOperationError("Two classes are registered as " + std::string(name));
    }
    auto& named = const_cast<Type&>(type);
    named.name = name;
    const auto pieces = Split(methodNames, ',');
    for (size_t i = 0; i < methods.size(); ++i) {
        // Keeps what follows the last colon: "&GraphOwner::Restart" becomes "Restart". Without a
        // colon, npos + 1 wraps round to 0 and the whole piece is kept.
        methods[i].name = Trim(pieces[i].substr(pieces[i].rfind(':') + 1));
        named.methods.push_back(std::move(methods[i]));
    }
}

Place Detail::DynamicPlace(const std::type_info& info, const void* address) {
    const Type* type = Type::Find(info);
    if (!type) throw InvalidCastError(FullTypeName(info) + " is not registered");
    return {type, const_cast<void*>(address)};
}

Place PlaceOf(Object& object) {
    const Type* type = Type::Find(typeid(object));
    // The cast to void* yields the start of the most derived object, which is the address that the
    // found type's functions expect. `&object` may point at a base part further in.
    return type ? Place{type, dynamic_cast<void*>(&object)} : Place{};
}

Place Place::Field(std::string_view path) const {
    const size_t dot = path.find('.');
    // A shared pointer is stepped through to what it points at, so a path can run across one. A
    // null pointer gives an empty record and the search ends at once.
    Place record = *this && type->kind == Type::Kind::Shared ? type->pointee(address) : *this;
    for (; record; record = BaseOf(record)) {
        for (const auto& field : record.type->fields) {
            // For "color.a" this compares "color", and the rest, "a", is looked up in the field
            // found. Without a dot the length is npos, which takes the whole path. A class's own
            // fields are tried before those of its base.
            if (field.name != path.substr(0, dot)) continue;
            const Place found = OwnField(record, field);
            return dot == path.npos ? found : found.Field(path.substr(dot + 1));
        }
    }
    return {};
}

void Place::ForEachField(const std::function<void(std::string_view, Place)>& visit) const {
    if (const Place base = BaseOf(*this)) base.ForEachField(visit);
    for (const auto& field : type->fields) visit(field.name, OwnField(*this, field));
}

bool Type::Is(const Type& other) const { return this == &other || (base && base->Is(other)); }

void* Type::Upcast(void* value, const Type& other) const {
    // Goes up one base at a time because each toBase may shift the address.
    return this == &other ? value : base ? base->Upcast(toBase(value), other) : nullptr;
}

const Type* Type::FieldType(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &ListedField::name);
    return found != fields.end() ? &found->type() : base ? base->FieldType(fieldName) : nullptr;
}

const Method* Type::FindMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods, methodName, &Method::name);
    return found != methods.end() ? &*found : base ? base->FindMethod(methodName) : nullptr;
}

AnyRef Type::ReferTo(Object* object) const {
    void* pointer = cast(object);
    return pointer ? AnyRef(pointer, object->Id()) : AnyRef();
}

const Type* Type::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const Type* Type::Find(const std::type_info& info) {
    const auto found = TheRegistry().byInfo.find(info);
    return found == TheRegistry().byInfo.end() ? nullptr : found->second;
}

std::vector<const Type*> Type::Derived(const Type& base) {
    std::vector<const Type*> found;
    // Types without a registered name are only in byInfo and are left out here.
    for (const auto& [name, type] : TheRegistry().byName) {
        if (type->Is(base)) found.push_back(type);
    }
    return found;
}

void Remap::Add(const Object& original, Object& copy) {
    pairs.emplace_back(original.Id().Key(), &copy);
    sorted = false;
}

Object* Remap::Find(ObjectId original) const {
    using Pair = std::pair<uint64_t, Object*>;
    // Add only marks the list as unsorted, so any number of additions costs one sort at the next
    // lookup. The binary search below relies on that order.
    if (!std::exchange(sorted, true)) std::ranges::sort(pairs, {}, &Pair::first);
    const auto found = std::ranges::lower_bound(pairs, original.Key(), {}, &Pair::first);
    return found != pairs.end() && found->first == original.Key() ? found->second : nullptr;
}

void DeepCopy(const Type& type, void* to, const void* from, const Remap& remap) {
    void* source = const_cast<void*>(from);
    // The order of these tests matters: a class's own CopyFrom comes before every general rule,
    // and plain assignment is the last resort. A type that offers none of them leaves `to` as it
    // was.
    if (type.copy) {
        type.copy(to, from, remap);
    } else if (type.kind == Type::Kind::Reference) {
        CopyReference(type, *static_cast<AnyRef*>(to), *static_cast<const AnyRef*>(from), remap);
    } else if (type.kind == Type::Kind::Shared) {
        CopyShared(type, to, from, remap);
    } else if (type.count) {
        // The destination needs its elements before they can be addressed and copied one by one.
        type.resize(to, type.count(from));
        for (size_t i = 0; i < type.count(from); ++i)
            DeepCopy(type.element(), type.at(to, i), type.at(source, i), remap);
    } else if (type.listsFields) {
        CopyFields({&type, to}, {&type, source}, remap);
    } else if (type.assign) {
        type.assign(to, from);
    }
}

Place CreateShared(Place pointer, const Type& type) {
    const Type& declared = pointer.type->element();
    if (!type.create || !type.Is(declared)) return {};
    const std::shared_ptr<void> owner(type.create(), type.deleter);
    // This pointer shares the ownership and deleter of `owner` but addresses the declared base
    // part, as `share` requires. The concrete class's deleter thus still gets the address that
    // `create` returned.
    pointer.type->share(pointer.address, std::shared_ptr<void>(owner, type.Upcast(owner.get(), declared)));
    return {&type, owner.get()};
}

Value::Value(const Type& type) { Construct(type); }

Value::Value(Place source) {
    if (!source) return;
    Construct(*source.type);
    type->assign(address, source.address);
}

Value& Value::operator=(const Value& other) {
    if (this == &other) return *this;
    // Storage is reused when both hold the same type. Otherwise the old value is destroyed first,
    // and assigning an empty value leaves this one empty.
    if (type != other.type) Clear();
    if (!other.type) return *this;
    if (!type) Construct(*other.type);
    type->assign(address, other.address);
    return *this;
}

void Value::Construct(const Type& newType) {
    // Both operations are required because a value is first default-constructed and then assigned
    // to.
    if (!newType.construct || !newType.assign)
        throw InvalidCastError("A " + newType.name + " cannot be held as a value");
    type = &newType;
    // Types of up to 32 bytes live inside the Value and larger ones on the heap. Clear tells them
    // apart by comparing `address` with `small`, so a Value's bytes must not simply be moved
    // elsewhere.
    address = type->size <= sizeof small ? small : ::operator new(type->size);
    type->construct(address);
}

void Value::Clear() {
    if (!type) return;
    type->destruct(address);
    if (address != small) ::operator delete(address);
    type = nullptr;
    address = nullptr;
}

void Value::ThrowCast(const Type& wanted) const {
    throw InvalidCastError("Cannot read " + (type ? type->name : "an empty value") + " as " + wanted.name);
}

}  // namespace Morvaine::inline Engine
