#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/content/fields.hpp"

namespace Morvaine::inline Engine {

class Reader;

/// A list that graphs share and change in place. Its elements keep the element type it was made with.
struct GraphList {
    const Type* element = nullptr;
    std::vector<Value> items;

    size_t Count() const { return items.size(); }
    template <class T>
    T& At(size_t index) {
        return items.at(index).Get<T>();
    }
};
using ListRef = std::shared_ptr<GraphList>;

namespace GraphTypes {

/// A type as a graph names it: "float", "Vector3", "list<float>", or a class such as "Transform", which stands for a
/// reference to one. Null when unknown.
const Type* Parse(std::string_view name);
/// The type that references to this class have in graphs; its values are AnyRefs.
const Type& ReferenceTo(const Type& objectClass);
/// The type of a list of these; its values are ListRefs.
const Type& ListOf(const Type& element);
bool IsReference(const Type& type);
bool IsList(const Type& type);
/// The class a reference type points at, and the element of a list type; null otherwise.
const Type* Target(const Type& type);
const Type* Element(const Type& type);
/// How the log writes a type.
std::string Name(const Type* type);

/// Whether a value of one type can feed a place of another: equal types, int to float, 2D and 3D vectors, references
/// to one another (component, object and sibling), a reference to a position, and any list to any list.
bool CanConvert(const Type& from, const Type& to);
/// Writes `from` into `to`; false when it cannot. A reference that fits nothing becomes null.
bool Convert(Place from, Place to);
/// Reads content into a graph value, lists included. `skipNames` leaves "#Name" references for later.
void Read(Place place, const Reader& reader, bool skipNames);
/// The object behind a reference value, or null.
Object* ObjectOf(Place reference);

}  // namespace GraphTypes

/// A blackboard variable. It may stand for a component's field instead of holding its own value.
struct Variable {
    std::string name;
    const Type* type = nullptr;
    Value value;
    Ref<Object> boundObject;
    std::string boundField;

    /// Where its value lives now; empty when its bound object has gone.
    Place Get();
    template <class T>
    T* As() {
        const Place place = Get();
        // A list or a reference of a graph's own type has the layout of a ListRef or a Ref<Object>.
        return place.type && *place.type->info == typeid(T) ? static_cast<T*>(place.address) : nullptr;
    }
};

/// The variables of one running graph, which keep their places.
class Blackboard {
public:
    Variable& Add(std::string name, const Type& type);
    Variable* Find(std::string_view name);
    std::deque<Variable>& All() { return variables; }

private:
    std::deque<Variable> variables;
};

}  // namespace Morvaine::inline Engine
