#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.hpp"
#include "engine/content/enums.hpp"

namespace Morvaine::inline Engine {

class Reader;
class Remap;
struct Type;

/// A value somewhere in memory, with its type. It owns nothing.
struct Place {
    const Type* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }
    /// A listed field, inherited ones included, or a path of them ("color.a", "position.x"); empty when absent.
    Place Field(std::string_view path) const;
    /// Every listed field in the order of declaration, those of the bases first.
    void ForEachField(const std::function<void(std::string_view name, Place field)>& visit) const;
};

/// A registered method, which content can name.
struct Method {
    std::string name;
    const Type* parameter = nullptr;  // none for a method without an argument
    std::function<void(Object& self, const void* argument)> call;
};

/// What the engine knows of a C++ type: enough to load, copy, save and animate its values. TypeOf<T>() gives it.
struct Type {
    enum class Kind {
        Bool,
        Int,
        Int64,
        Float,
        Double,
        String,
        Enum,        // stored as an int
        Record,      // any class, with or without listed fields
        List,        // std::vector, std::array
        Dictionary,  // OrderedMap: a list of records with the fields "key" and "value"
        Optional,    // std::optional: a list of at most one
        Shared,      // std::shared_ptr
        Reference,   // Ref, stored as an AnyRef
    };
    struct ListedField {
        std::string name;
        const Type& (*type)();
        mutable std::ptrdiff_t offset = -1;  // measured on the first instance seen
    };

    Kind kind = Kind::Record;
    /// For messages; a registered class has the name that content knows it by.
    std::string name;
    const std::type_info* info = nullptr;
    size_t size = 0;

    // Absent where the C++ type has no such operation.
    void (*construct)(void* storage) = nullptr;
    void (*destruct)(void* value) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    bool (*equal)(const void* a, const void* b) = nullptr;
    /// A class's own `void Read(const Reader&)`, which replaces loading field by field.
    void (*read)(void* value, const Reader& reader) = nullptr;
    /// A class's own `void CopyFrom(const T&, const Remap&)`, which replaces copying field by field.
    void (*copy)(void* to, const void* from, const Remap& remap) = nullptr;

    std::span<const EnumEntry> enumEntries;

    // Record
    bool listsFields = false;
    const Type* base = nullptr;
    void* (*toBase)(void* value) = nullptr;
    std::vector<ListedField> fields;
    void (*locateFields)(void* value, void** addresses) = nullptr;
    std::vector<Method> methods;
    void* (*create)() = nullptr;  // with new
    void (*deleter)(void* value) = nullptr;
    Object* (*toObject)(void* value) = nullptr;

    // List, Dictionary, Optional; and the declared target of a Shared
    const Type& (*element)() = nullptr;
    size_t (*count)(const void* list) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;
    bool (*resize)(void* list, size_t count) = nullptr;  // false when the length is fixed and differs

    // Shared
    Place (*pointee)(const void* pointer) = nullptr;  // with its most derived type; empty for null
    /// Points it at `owner`, which must address the declared target type.
    void (*share)(void* pointer, std::shared_ptr<void> owner) = nullptr;

    // Reference, and classes that derive from Object
    const std::type_info* target = nullptr;
    void* (*cast)(Object* object) = nullptr;  // null when it is not one

    bool Is(const Type& other) const;
    /// The part of `value` that is an `other`; null unless this type is or derives from it.
    void* Upcast(void* value, const Type& other) const;
    /// The type of a listed field, inherited ones included; null when absent.
    const Type* FieldType(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;
    /// A reference of this type to the object; empty when it is not a target of this type.
    AnyRef ReferTo(Object* object) const;

    /// A registered class by its name; null when unknown.
    static const Type* Find(std::string_view name);
    static const Type* Find(const std::type_info& info);
    /// Every registered class that is or derives from `base`, by name.
    static std::vector<const Type*> Derived(const Type& base);
};

/// An object with its most derived type; empty when that class is not registered.
Place PlaceOf(Object& object);

/// Which object stands for which in a copy of a tree.
class Remap {
public:
    void Add(const Object& original, Object& copy);
    /// Null for an object outside the tree.
    Object* Find(ObjectId original) const;

private:
    mutable std::vector<std::pair<uint64_t, Object*>> pairs;
    mutable bool sorted = true;
};

/// Copies listed fields, giving the copy its own of everything behind a shared_ptr, and redirecting references.
void DeepCopy(const Type& type, void* to, const void* from, const Remap& remap = {});

/// A new value of the concrete class `type`, stored in a Shared place. Empty when the class does not fit.
Place CreateShared(Place pointer, const Type& type);

/// A value of any type, which it remembers. Copying it assigns: what is behind a shared_ptr stays shared.
class Value {
public:
    Value() = default;
    /// The type's default value.
    explicit Value(const Type& type);
    explicit Value(Place source);
    template <class T>
    static Value Of(const T& value);
    Value(const Value& other) { *this = other; }
    Value& operator=(const Value& other);
    ~Value() { Clear(); }

    bool IsEmpty() const { return !type; }
    const Type* GetType() const { return type; }
    Place GetPlace() const { return {type, address}; }
    /// Null unless it holds exactly a T.
    template <class T>
    T* TryGet() const;
    /// Throws InvalidCastError unless it holds exactly a T.
    template <class T>
    T& Get() const;
    void Clear();

private:
    void Construct(const Type& newType);
    [[noreturn]] void ThrowCast(const Type& wanted) const;

    const Type* type = nullptr;
    void* address = nullptr;
    alignas(8) unsigned char small[32];
};

}  // namespace Morvaine::inline Engine
