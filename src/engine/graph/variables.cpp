/*
 * Makes, names, parses and converts the types of graph variables, and keeps the variables
 * themselves. A type is known by the address of its Type, so a reference to a class or a list of
 * an element is made once and handed out again for the same request. Parse turns a written name
 * into such a type, Blackboard::Add gives a variable a value of it, and Read fills a value from
 * JSON. Variable::Get yields the place of a value, which Convert copies into a place of the same
 * or another type.
 */
#include "engine/graph/variables.hpp"

#include <map>

#include "engine/base/curve.hpp"
#include "engine/base/errors.hpp"
#include "engine/content/reader.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::inline Engine {
namespace {

// Owns a type made at run time. The unique_ptr keeps the type's address fixed when the entry
// moves, and that address is the type's identity.
struct Made {
    std::unique_ptr<Type> type;
    const Type* inner = nullptr;  // the target class, or the element
    bool list = false;
};

std::map<const Type*, Made>& MadeTypes() {
    static std::map<const Type*, Made> made;
    return made;
}
// The flag is part of the key so that a reference to a type and a list of it stay separate
// entries.
std::map<std::pair<const Type*, bool>, const Type*>& Lookup() {
    static std::map<std::pair<const Type*, bool>, const Type*> lookup;
    return lookup;
}

const Type& Make(const Type& inner, bool list) {
    auto& lookup = Lookup();
    if (const auto found = lookup.find({&inner, list}); found != lookup.end()) return *found->second;
    // Starts from a copy of ListRef's or Ref<Object>'s type, so a made type keeps that storage and
    // its construct and assign. Convert and Read rely on this when they cast an address to ListRef
    // or AnyRef.
    auto type = std::make_unique<Type>(list ? TypeOf<ListRef>() : TypeOf<Ref<Object>>());
    if (list) {
        type->name = "list<" + GraphTypes::Name(&inner) + ">";
    } else {
        type->name = inner.name;
        type->target = inner.target;
        type->cast = inner.cast;
    }
    // Taken before the move below empties `type`.
    const Type* result = type.get();
    MadeTypes()[result] = {std::move(type), &inner, list};
    lookup[{&inner, list}] = result;
    return *result;
}

const Made* MadeOf(const Type& type) {
    const auto found = MadeTypes().find(&type);
    return found == MadeTypes().end() ? nullptr : &found->second;
}

bool IsVector(const Type& type) { return &type == &TypeOf<Vector2>() || &type == &TypeOf<Vector3>(); }

// Call only when IsVector holds: whatever is not a Vector2 is read as a Vector3.
Vector3 AsVector3(Place place) {
    if (place.type == &TypeOf<Vector2>()) {
        const auto v = *static_cast<const Vector2*>(place.address);
        return {v.x, v.y, 0};
    }
    return *static_cast<const Vector3*>(place.address);
}

void StoreVector(Vector3 v, Place to) {
    if (to.type == &TypeOf<Vector2>()) {
        *static_cast<Vector2*>(to.address) = {v.x, v.y};
    } else {
        *static_cast<Vector3*>(to.address) = v;
    }
}

/// The part of the object, its scene object, or a component beside it, that is of the reference's class.
AnyRef Fit(Object* object, const Type& reference) {
    // Tries the object itself first, then its scene object, then that object's components in
    // order; the first match wins. With no match the reference comes back empty.
    if (!object || !reference.cast) return {};
    if (reference.cast(object)) return reference.ReferTo(object);
    SceneObject* holder = dynamic_cast<SceneObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) holder = component->sceneObject;
    if (!holder) return {};
    if (reference.cast(holder)) return reference.ReferTo(holder);
    for (Component* component : holder->Components())
        if (reference.cast(component)) return reference.ReferTo(component);
    return {};
}

}  // namespace

namespace GraphTypes {

const Type& ReferenceTo(const Type& objectClass) { return Make(objectClass, false); }
const Type& ListOf(const Type& element) { return Make(element, true); }

bool IsReference(const Type& type) { return type.kind == Type::Kind::Reference; }
bool IsList(const Type& type) {
    const Made* made = MadeOf(type);
    // The plain "list" type has no made entry, so it is compared by address; Element returns null
    // for it.
    return (made && made->list) || &type == &TypeOf<ListRef>();
}
const Type* Target(const Type& type) {
    const Made* made = MadeOf(type);
    return made && !made->list ? made->inner : nullptr;
}
const Type* Element(const Type& type) {
    const Made* made = MadeOf(type);
    return made && made->list ? made->inner : nullptr;
}

std::string Name(const Type* type) {
    if (!type) return "nothing";
    if (type == &TypeOf<ListRef>()) return "list";
    return type->name.empty() ? "a value" : type->name;
}

const Type* Parse(std::string_view name) {
    static const std::map<std::string, const Type*, std::less<>> plain = {
        {"bool", &TypeOf<bool>()},       {"int", &TypeOf<int>()},
        {"float", &TypeOf<float>()},     {"string", &TypeOf<std::string>()},
        {"Vector2", &TypeOf<Vector2>()}, {"Vector3", &TypeOf<Vector3>()},
        {"Vector4", &TypeOf<Vector4>()}, {"Quaternion", &TypeOf<Quaternion>()},
        {"Color", &TypeOf<Color>()},     {"Rect", &TypeOf<Rect>()},
        {"Bounds", &TypeOf<Bounds>()},   {"LayerMask", &TypeOf<LayerMask>()},
        {"Curve", &TypeOf<Curve>()},     {"Keyframe", &TypeOf<Keyframe>()},
        {"list", &TypeOf<ListRef>()},    {"double", &TypeOf<double>()},
    };
    if (const auto found = plain.find(name); found != plain.end()) return found->second;
    if (name.starts_with("list<") && name.ends_with(">")) {
        // Cuts the 5 characters of "list<" and the closing ">": "list<float>" has 11, so 5 remain
        // from index 5, "float". The recursion handles nested lists, and an unknown element makes
        // the whole name unknown.
        const Type* element = Parse(name.substr(5, name.size() - 6));
        return element ? &ListOf(*element) : nullptr;
    }
    const Type* type = Type::Find(name);
    if (!type) return nullptr;
    // The name of an object class means a reference to it, not the object by value.
    if (type->toObject) return &ReferenceTo(*type);
    return type->construct && type->assign ? type : nullptr;
}

// Must list the same pairs as Convert. Numbers convert only from int to float and between float
// and double, so float to int is refused. For two references it says yes whatever their classes;
// whether an object fits shows only in Convert.
bool CanConvert(const Type& from, const Type& to) {
    if (&from == &to) return true;
    if (IsReference(from) && IsReference(to)) return true;
    if (IsReference(from) && IsVector(to)) return true;
    if (IsList(from) && IsList(to)) return true;
    if (IsVector(from) && IsVector(to)) return true;
    return (&from == &TypeOf<int>() && &to == &TypeOf<float>()) ||
           (&from == &TypeOf<float>() && &to == &TypeOf<double>()) ||
           (&from == &TypeOf<double>() && &to == &TypeOf<float>());
}

Object* ObjectOf(Place reference) {
    if (!reference || !IsReference(*reference.type)) return nullptr;
    return static_cast<const AnyRef*>(reference.address)->AsObject();
}

// False means nothing was written. True can still leave an empty reference, when no part of the
// object fits, or a zero vector, when there is no transform. Between different list types the
// target takes over the source's ListRef, items and element type included.
bool Convert(Place from, Place to) {
    if (!from || !to) return false;
    const Type& source = *from.type;
    const Type& target = *to.type;
    if (&source == &target) {
        target.assign(to.address, from.address);
    } else if (IsReference(source) && IsReference(target)) {
        *static_cast<AnyRef*>(to.address) = Fit(ObjectOf(from), target);
    } else if (IsReference(source) && IsVector(target)) {
        Object* object = ObjectOf(from);
        Transform* transform = nullptr;
        if (auto* component = dynamic_cast<Component*>(object)) transform = component->transform;
        if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) transform = sceneObject->transform;
        StoreVector(transform ? transform->Position() : Vector3{}, to);
    } else if (IsList(source) && IsList(target)) {
        *static_cast<ListRef*>(to.address) = *static_cast<const ListRef*>(from.address);
    } else if (IsVector(source) && IsVector(target)) {
        // Goes through Vector3: (1, 2) becomes (1, 2, 0), and (1, 2, 3) becomes (1, 2).
        StoreVector(AsVector3(from), to);
    } else if (&source == &TypeOf<int>() && &target == &TypeOf<float>()) {
        *static_cast<float*>(to.address) = static_cast<float>(*static_cast<const int*>(from.address));
    } else if (&source == &TypeOf<float>() && &target == &TypeOf<double>()) {
        *static_cast<double*>(to.address) = *static_cast<const float*>(from.address);
    } else if (&source == &TypeOf<double>() && &target == &TypeOf<float>()) {
        *static_cast<float*>(to.address) = static_cast<float>(*static_cast<const double*>(from.address));
    } else {
        return false;
    }
    return true;
}

void Read(Place place, const Reader& reader, bool skipNames) {
    const Type& type = *place.type;
    if (IsList(type)) {
        auto& list = *static_cast<ListRef*>(place.address);
        // A new list each time, so null in the JSON gives an empty list, not a null pointer.
        list = std::make_shared<GraphList>();
        list->element = Element(type);
        if (reader.json.IsNull()) return;
        if (!reader.json.IsArray()) reader.Expected("a list");
        if (!list->element) reader.Fail("a list needs its element type, as in list<float>");
        for (size_t i = 0; i < reader.Count(); ++i) {
            // The item is built with the element type first, since the nested Read picks its
            // branch by the place's type.
            Value& item = list->items.emplace_back(*list->element);
            Read(item.GetPlace(), reader[i], skipNames);
        }
        return;
    }
    // With skipNames, a reference written as "#..." is left as it stands. In a list its item is
    // still added, so the count matches the JSON.
    if (skipNames && IsReference(type) && reader.json.IsString() && reader.json.AsString().starts_with('#')) return;
    reader.ReadInto(place);
}

}  // namespace GraphTypes

// A bound field is looked up on each call, and the place is empty when the object is missing;
// Param then reads a default value and drops writes.
Place Variable::Get() {
    if (boundField.empty()) return value.GetPlace();
    Object* object = boundObject.AsObject();
    if (!object) return {};
    return PlaceOf(*object).Field(boundField);
}

// Keeps the address of `type`, which must outlive the variable. A name added twice gives two
// variables, and Find returns the earlier one.
Variable& Blackboard::Add(std::string name, const Type& type) {
    Variable& variable = variables.emplace_back();
    variable.name = std::move(name);
    variable.type = &type;
    variable.value = Value(type);
    // Gives a list variable an empty list that knows its element type from the start.
    if (GraphTypes::IsList(type)) {
        auto& list = *static_cast<ListRef*>(variable.value.GetPlace().address);
        list = std::make_shared<GraphList>();
        list->element = GraphTypes::Element(type);
    }
    return variable;
}

Variable* Blackboard::Find(std::string_view name) {
    for (Variable& variable : variables)
        if (variable.name == name) return &variable;
    return nullptr;
}

}  // namespace Morvaine::inline Engine
