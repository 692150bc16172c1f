/*
 * Builds one runtime Type record for each C++ type that content can hold, so that generic code can
 * construct, copy, walk and fill values through void pointers. TypeOf<T> makes the record on first
 * use: MakeType gets it from NewType, adds the lifetime functions and lets overload choice pick
 * the Describe that fits T. Records refer to one another through TypeOf getters, so a type may
 * contain itself. RegisterClass adds the name and methods that content uses, and Value compares
 * record addresses to check its type.
 */
#pragma once

#include <array>
#include <optional>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/base/statics.hpp"
#include "engine/content/type.hpp"

/// Lists a class's own fields, once, for loading, copying, saving and animating. It goes in a public section, and
/// may name private fields. Base is the nearest base with fields, or void.
#define FIELDS(Self, Base, ...)                              \
    using ListedSelf = Self;                                 \
    using ListedBase = Base;                                 \
    static constexpr const char* listedNames = #__VA_ARGS__; \
    template <class Lister>                                  \
    auto ListFields(Lister lister) {                         \
        return lister(__VA_ARGS__);                          \
    }

/// In a .cpp: lets content name a class, and the methods after it (which take one argument or none).
///     REGISTER(Lantern, &Lantern::Gutter);
/// The targets of its Ref fields must be complete here.
#define REGISTER(Class, ...) REGISTER_AS(#Class, Class __VA_OPT__(, ) __VA_ARGS__)
// The methods are passed twice, as one string and as pointers, so the two match by position alone.
// REGISTER(Lantern, &Lantern::Gutter) passes "Lantern", "&Lantern::Gutter" and the pointer itself.
#define REGISTER_AS(name, Class, ...) \
    AT_STARTUP(::Morvaine::RegisterClass<Class>(name, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__))

namespace Morvaine::inline Engine {

template <class T>
const Type& TypeOf();

namespace Detail {

using TypeGetter = const Type& (*)();

Type& NewType(const std::type_info& info, size_t size);
void NameFields(Type& type, std::string_view names, std::initializer_list<TypeGetter> types);
void NameClass(const Type& type, std::string_view name, std::string_view methodNames, std::vector<Method> methods);
Place DynamicPlace(const std::type_info& info, const void* address);

// Described once, in the engine.
template <class T>
inline constexpr bool IsBuiltIn =
    std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Vector2Int> ||
    std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> || std::is_same_v<T, Rect> || std::is_same_v<T, Bounds>;
template <class T>
const Type& BuiltInType();

template <class... T>
struct TypeList {
    static void Name(Type& type, std::string_view names) { NameFields(type, names, {&TypeOf<T>...}); }
};
// Used only inside decltype, so no field is touched: the call merely turns the listed fields into
// a TypeList of their types.
struct TypeLister {
    template <class... T>
    TypeList<T...> operator()(T&...) const {
        return {};
    }
};
// The comma fold runs left to right, so addresses come in the order of the names. The caller's
// array needs a slot for each listed field.
struct AddressLister {
    void** addresses;
    template <class... T>
    void operator()(T&... fields) {
        ((*addresses++ = std::addressof(fields)), ...);
    }
};

template <class T>
void DescribeLifetime(Type& type) {
    // These work in storage that the caller provides, which must fit T in size and alignment.
    // Objects get neither; a default-constructible one is made on the heap through `create` in
    // Describe.
    if constexpr (std::is_default_constructible_v<T> && !std::is_base_of_v<Object, T>) {
        type.construct = [](void* storage) { new (storage) T(); };
        type.destruct = [](void* value) { static_cast<T*>(value)->~T(); };
    }
    if constexpr (std::is_copy_assignable_v<T> && !std::is_base_of_v<Object, T>) {
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
}

template <class T>
void DescribeFields(Type& type) {
    type.listsFields = true;
    // A class without FIELDS inherits ListedSelf. If Flare derives from Lantern and only Lantern
    // lists fields, Flare::ListedSelf is Lantern: ownList is false, Lantern becomes the base
    // record and its fields are not listed again under Flare.
    constexpr bool ownList = std::is_same_v<typename T::ListedSelf, T>;
    using Base = std::conditional_t<ownList, typename T::ListedBase, typename T::ListedSelf>;
    if constexpr (requires { typename Base::ListedSelf; }) {
        type.base = &TypeOf<Base>();
        // The step through T* matters: only a cast between the real types shifts the address when
        // the base part does not start where T does.
        type.toBase = [](void* value) -> void* { return static_cast<Base*>(static_cast<T*>(value)); };
    }
    if constexpr (ownList) {
        decltype(std::declval<T&>().ListFields(TypeLister{}))::Name(type, T::listedNames);
        type.locateFields = [](void* value, void** addresses) {
            static_cast<T*>(value)->ListFields(AddressLister{addresses});
        };
    }
}

// Takes what the overloads below do not. The pointer is a null tag for overload choice and must
// not be dereferenced.
template <class T>
void Describe(Type& type, T*) {
    if constexpr (std::is_enum_v<T>) {
        type.kind = Type::Kind::Enum;
        type.enumEntries = EnumEntries<T>();
    } else {
        if constexpr (requires { typename T::ListedSelf; }) DescribeFields<T>(type);
        if constexpr (requires(T& value, const Reader& reader) { value.Read(reader); }) {
            type.read = [](void* value, const Reader& reader) { static_cast<T*>(value)->Read(reader); };
        }
        if constexpr (requires(T& value, const Remap& remap) { value.CopyFrom(value, remap); }) {
            type.copy = [](void* to, const void* from, const Remap& remap) {
                static_cast<T*>(to)->CopyFrom(*static_cast<const T*>(from), remap);
            };
        }
        if constexpr (std::is_default_constructible_v<T>) {
            type.create = []() -> void* { return new T(); };
            type.deleter = [](void* value) { delete static_cast<T*>(value); };
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            type.toObject = [](void* value) -> Object* { return static_cast<T*>(value); };
            type.target = &typeid(T);
            // Gives null for an object of another class, so it also serves as the type check.
            type.cast = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
        }
    }
}

template <class List, class Element>
void DescribeList(Type& type, Type::Kind kind) {
    type.kind = kind;
    // The getter is stored and not called: for a class that holds a list of itself, a call could
    // re-enter TypeOf while that class is still being described.
    type.element = &TypeOf<Element>;
    type.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.at = [](void* list, size_t index) -> void* {
        return std::addressof(*(static_cast<List*>(list)->begin() + index));
    };
}

template <class T>
void Describe(Type& type, std::vector<T>*) {
    static_assert(!std::is_same_v<T, bool>, "A list of flags has no addressable elements");
    DescribeList<std::vector<T>, T>(type, Type::Kind::List);
    type.resize = [](void* list, size_t count) { return static_cast<std::vector<T>*>(list)->resize(count), true; };
}

template <class T, size_t Length>
void Describe(Type& type, std::array<T, Length>*) {
    DescribeList<std::array<T, Length>, T>(type, Type::Kind::List);
    // The length is fixed, so this changes nothing and only reports whether the count fits: for
    // three elements, 3 gives true and 0 gives false. Clearing with 0 therefore leaves the old
    // elements in place.
    type.resize = [](void*, size_t count) { return count == Length; };
}

template <class Key, class Mapped>
void Describe(Type& type, std::pair<Key, Mapped>*) {
    type.listsFields = true;
    // ReadDictionary looks the two parts up by these names.
    TypeList<Key, Mapped>::Name(type, "key, value");
    type.locateFields = [](void* value, void** addresses) {
        auto& entry = *static_cast<std::pair<Key, Mapped>*>(value);
        AddressLister{addresses}(entry.first, entry.second);
    };
}

template <class Key, class Mapped>
void Describe(Type& type, OrderedMap<Key, Mapped>*) {
    using Map = OrderedMap<Key, Mapped>;
    DescribeList<Map, typename Map::Entry>(type, Type::Kind::Dictionary);
    // Grows `entries` directly, so a new entry has a default key until the caller writes one.
    type.resize = [](void* map, size_t count) { return static_cast<Map*>(map)->entries.resize(count), true; };
}

template <class T>
void Describe(Type& type, std::optional<T>*) {
    using Optional = std::optional<T>;
    type.kind = Type::Kind::Optional;
    type.element = &TypeOf<T>;
    type.count = [](const void* optional) -> size_t { return static_cast<const Optional*>(optional)->has_value(); };
    type.at = [](void* optional, size_t) -> void* { return &**static_cast<Optional*>(optional); };
    // Treats the optional as a list of at most one: 0 empties it, 1 fills it only when empty and
    // so keeps a present value, and 2 or more reports false.
    type.resize = [](void* address, size_t count) {
        auto& optional = *static_cast<Optional*>(address);
        if (count == 0) optional.reset();
        if (count > 0 && !optional) optional.emplace(T());
        return count <= 1;
    };
}

template <class T>
void Describe(Type& type, std::shared_ptr<T>*) {
    type.kind = Type::Kind::Shared;
    type.element = &TypeOf<T>;
    type.pointee = [](const void* pointer) -> Place {
        T* target = static_cast<const std::shared_ptr<T>*>(pointer)->get();
        if constexpr (std::is_polymorphic_v<T>) {
            // A pointer to a base may hold a derived object. The place then takes the runtime
            // class's record, and the cast to const void* gives the start of the whole object to
            // go with it.
            if (target && typeid(*target) != typeid(T))
                return DynamicPlace(typeid(*target), dynamic_cast<const void*>(target));
        }
        return {&TypeOf<T>(), target};
    };
    // `owner` must hold the address of a T, because a cast from void cannot adjust it from another
    // class. An empty owner clears the pointer.
    type.share = [](void* pointer, std::shared_ptr<void> owner) {
        *static_cast<std::shared_ptr<T>*>(pointer) = std::static_pointer_cast<T>(std::move(owner));
    };
}

template <class T>
void Describe(Type& type, Ref<T>*) {
    type.kind = Type::Kind::Reference;
    type.target = &typeid(T);
    type.cast = [](Object* object) -> void* { return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(object)); };
}

template <class T>
const Type& MakeType() {
    Type& type = NewType(typeid(T), sizeof(T));
    DescribeLifetime<T>(type);
    Describe(type, static_cast<T*>(nullptr));
    return type;
}

template <class Class, class Pointer>
Method MakeMethod(Pointer method) {
    return {{}, nullptr, [method](Object& self, const void*) { (void)(dynamic_cast<Class&>(self).*method)(); }};
}
// Preferred for a method with one parameter, being more specialised. The argument is kept as a
// plain value: const std::string& becomes std::string, and Lantern* becomes Ref<Lantern>. The
// caller must pass exactly that type, since the cast does not check it.
template <class Class, class Result, class Owner, class Parameter>
Method MakeMethod(Result (Owner::*method)(Parameter)) {
    using Plain = std::remove_cvref_t<Parameter>;
    using Argument = std::conditional_t<std::is_pointer_v<Plain>, Ref<std::remove_pointer_t<Plain>>, Plain>;
    return {{}, &TypeOf<Argument>(), [method](Object& self, const void* argument) {
                (void)(dynamic_cast<Class&>(self).*method)(*static_cast<const Argument*>(argument));
            }};
}

}  // namespace Detail

template <class T>
const Type& TypeOf() {
    if constexpr (Detail::IsBuiltIn<T>) {
        return Detail::BuiltInType<T>();
    } else {
        // Built once per type, at the first call. The address is then the type's identity, which
        // TryGet and Get rely on.
        static const Type& type = Detail::MakeType<T>();
        return type;
    }
}

template <class Class, class... Methods>
bool RegisterClass(std::string_view name, std::string_view methodNames = {}, Methods... methods) {
    Detail::NameClass(TypeOf<Class>(), name, methodNames, {Detail::MakeMethod<Class>(methods)...});
    return true;
}

template <class T>
Place PlaceOfValue(T& value) {
    return {&TypeOf<T>(), std::addressof(value)};
}

template <class T>
Value Value::Of(const T& value) {
    return Value(PlaceOfValue(const_cast<T&>(value)));
}

template <class T>
T* Value::TryGet() const {
    // Only the exact type matches: a Value holding an int gives null for TryGet<float>().
    return type == &TypeOf<T>() ? static_cast<T*>(address) : nullptr;
}

template <class T>
T& Value::Get() const {
    if (type != &TypeOf<T>()) ThrowCast(TypeOf<T>());
    return *static_cast<T*>(address);
}

}  // namespace Morvaine::inline Engine
