#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/base/slabs.hpp"

namespace Morvaine::inline Engine {

/// The identity of an Object. It is never reused, so it is safe as a key and after the object has gone.
struct ObjectId {
    uint32_t index = 0, generation = 0;

    bool IsAlive() const { return index != 0 && generations[index] == generation; }
    uint64_t Key() const { return uint64_t{index} << 32 | generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static uint32_t* generations;
};

/// Anything that a Ref can point at, or that can own an event handler: scene objects, components, assets, and any
/// plain class that derives from it. A copy is a new object. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Objects of one size are kept side by side: a crowd's passes read each kind of component in order.
    static void* operator new(std::size_t size) { return Slabs::Take(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { Slabs::Give(memory, size); }

    ObjectId Id() const { return id; }
    bool IsAlive() const { return id.IsAlive(); }
    /// How the log names this object.
    virtual std::string Describe() const;
    /// Called after an animation, a graph or a script has written one of the listed fields.
    virtual void OnFieldWritten(const void* /*field*/) {}

    /// The living object with this identity, or null.
    static Object* Find(ObjectId id);

protected:
    /// Empties every Ref to this object, ahead of its memory.
    void Expire();

private:
    ObjectId id;
};

/// A C++ type's name with dots between its namespaces: "Morvaine.UI.Popup".
std::string FullTypeName(const std::type_info& type);
/// The same without the namespaces: "Popup".
std::string ShortTypeName(const std::type_info& type);

/// An asset that a Ref names and that loads when the Ref is first used.
class LazyTarget {
public:
    virtual void* Resolve() = 0;
    virtual ObjectId Id() = 0;
    virtual const std::string& Address() const = 0;

protected:
    ~LazyTarget() = default;
};

/// A Ref without its type, for code that works over field lists.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(void* pointer, ObjectId id) : pointer(pointer), id(id) {}
    explicit AnyRef(LazyTarget& target) : pointer(&target) {}

    void* Pointer() const { return id.IsAlive() ? pointer : IsLazy() ? Lazy()->Resolve() : nullptr; }
    ObjectId Id() const { return IsLazy() ? Lazy()->Id() : id; }
    Object* AsObject() const { return Object::Find(Id()); }
    /// True when there is a target. It loads nothing.
    bool IsSet() const { return id.IsAlive() || IsLazy(); }
    bool IsLazy() const { return id.index == 0 && pointer; }
    LazyTarget* Lazy() const { return IsLazy() ? static_cast<LazyTarget*>(pointer) : nullptr; }

protected:
    [[noreturn]] static void ThrowEmpty(const std::type_info& pointerType);

private:
    void* pointer = nullptr;
    ObjectId id;
};

/// A weak reference to an Object, or to an interface that one implements. It turns null when the target is
/// destroyed, and using a null one throws NullReferenceError. It converts to and compares as a T*: take T* or T& as
/// a parameter, keep a Ref<T> in a field. T may be declared forward.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(const_cast<std::remove_const_t<T>*>(target), IdOf(target)) {
        if (target && !IdOf(target).index) ThrowEmpty(typeid(T*));
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return static_cast<T*>(Pointer()); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return IsSet(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmpty(typeid(T*));
        return target;
    }

    /// The same object as a U; null when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(AsObject());
    }

private:
    static ObjectId IdOf(T* target) {
        const auto* object = dynamic_cast<const Object*>(target);
        return object ? object->Id() : ObjectId{};
    }
};

}  // namespace Morvaine::inline Engine
