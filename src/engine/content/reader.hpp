#pragma once

#include "engine/content/fields.hpp"
#include "engine/content/json.hpp"

namespace Morvaine::inline Engine {

class Asset;
class SceneObject;

/// Where a piece of content comes from, and what its references may point at.
struct ReadContext {
    std::string file;
    /// Owns the assets that are written in place of an address.
    Asset* owner = nullptr;
    /// The object whose component is being read: "#Name" is looked for from here.
    SceneObject* object = nullptr;
};

/// One value of a content file, with its place for messages. It must not outlive the reader that it came from.
/// A class with a `void Read(const Reader&)` of its own chooses its own form in content.
class Reader {
public:
    Reader(const Json& json, const ReadContext& context) : json(json), context(context) {}
    /// Another value that is read as if it stood at `parent`'s member `key`.
    Reader(const Json& json, const Reader& parent, std::string key)
        : json(json), context(parent.context), parent(&parent), key(std::move(key)) {}
    /// The same place in another context.
    Reader(const Reader& place, const ReadContext& context) : json(place.json), context(context), parent(&place) {}

    /// Throws ContentError: "file: place: problem".
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected ..., found ...".
    [[noreturn]] void Expected(std::string_view what) const;
    std::string Where() const;

    bool Has(std::string_view member) const { return json.Find(member) != nullptr; }
    /// A missing member reads as null.
    Reader operator[](std::string_view member) const;
    Reader operator[](size_t index) const;
    Reader operator[](int index) const { return (*this)[static_cast<size_t>(index)]; }
    /// The length of an array; fails for anything else.
    size_t Count() const;
    /// Fails unless this is an object.
    void ForEachMember(const std::function<void(const std::string& name, const Reader& value)>& visit) const;

    /// Lays the content over the value's present state.
    void ReadInto(Place place) const;
    template <class T>
    void Read(T& value) const {
        ReadInto(PlaceOfValue(value));
    }
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    /// Reads the members of an object into listed fields, passing over a class's own Read. Unknown members fail,
    /// except the ignored ones.
    void ReadFields(Place record, std::initializer_list<std::string_view> ignored = {}) const;
    template <class T>
    void ReadFields(T& record, std::initializer_list<std::string_view> ignored = {}) const {
        if constexpr (std::is_base_of_v<Object, T>) {
            ReadFields(PlaceOf(record), ignored);
        } else {
            ReadFields(PlaceOfValue(record), ignored);
        }
    }

    const Json& json;
    const ReadContext& context;

private:
    const Reader* parent = nullptr;
    std::string key;
};

}  // namespace Morvaine::inline Engine
