#pragma once

#include "engine/content/fields.hpp"

/// In a .cpp: lets save files hold a class with FIELDS, under the "$type" that they name it by. Every record inside
/// another needs it too.
///     REGISTER_SAVED(ChestSave, "Morvaine.SceneObjects.ChestSave, Morvaine.SceneObjects");
/// Its fields may be numbers, texts, enumerations, vectors, a DateTime, other records (by value or shared_ptr), lists,
/// OrderedMaps and Refs to an IAssetSerialize.
#define REGISTER_SAVED(Class, typeName) AT_STARTUP(::Morvaine::SavedTypes::Add<Class>(typeName))

namespace Morvaine {

class SavedTypes {
public:
    /// Records and lists are kept behind a shared_ptr, so that their owner and the slot see one live object.
    template <class T>
    static constexpr bool IsShared = requires { typename T::ListedSelf; } || requires(T list) { list.emplace_back(); };

    struct Entry {
        std::string name;
        const Type& (*type)();
        /// What a value under a key is kept as: the type itself, or a shared_ptr to it.
        const Type& (*kept)();
    };

    template <class T>
    static void Add(std::string name) {
        Add({std::move(name), &TypeOf<T>, &TypeOf<std::conditional_t<IsShared<T>, std::shared_ptr<T>, T>>});
    }

    /// Null for what a save file may not hold.
    static const Entry* Find(std::string_view name);
    static const Entry* Find(const Type& type);

private:
    static void Add(Entry entry);
};

/// What a save file holds: values of any saved type by key. An empty Value is null.
using SaveData = OrderedMap<std::string, Value>;

/// The saved form of a position.
struct Vector2Data {
    float x = 0, y = 0;

    Vector2Data() = default;
    Vector2Data(Vector2 point) : x(point.x), y(point.y) {}
    Vector2Data(Vector3 point) : x(point.x), y(point.y) {}
    operator Vector2() const { return {x, y}; }
    operator Vector3() const { return {x, y, 0}; }

    FIELDS(Vector2Data, void, x, y)
};

}  // namespace Morvaine
