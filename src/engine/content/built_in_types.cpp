/*
 * Builds the run-time descriptions of the basic values that fields are made of, so that generic
 * code can compare, copy and read them without knowing their C++ type. BuiltInType makes each
 * description on first use through MakeBuiltIn, and DescribeMembers adds named fields and a reader
 * to the composite ones. Those readers accept several JSON shapes for one value, such as an
 * object, a list or a single number.
 */
#include "engine/content/reader.hpp"

namespace Morvaine::inline Engine {
namespace {

template <class T>
constexpr Type::Kind KindOf() {
    using enum Type::Kind;
    if (std::is_same_v<T, bool>) return Bool;
    if (std::is_same_v<T, int>) return Int;
    if (std::is_same_v<T, int64_t>) return Int64;
    if (std::is_same_v<T, float>) return Float;
    if (std::is_same_v<T, double>) return Double;
    // Vectors, colours and the other composites end up as Record.
    return std::is_same_v<T, std::string> ? String : Record;
}

/// Reads a list into the first fields of a record, of which `needed` must be given.
void ReadTuple(Place record, const Reader& reader, size_t needed) {
    const size_t given = reader.json.Elements().size();
    if (reader.json.IsObject()) return reader.ReadFields(record);
    // Elements beyond `needed` are optional: [1, 2] for a Vector3 sets x and y and leaves z as it
    // was.
    if (given < needed || given > record.type->fields.size())
        reader.Expected("a list of " + std::to_string(needed) + " numbers");
    for (size_t i = 0; i < given; ++i) reader[i].ReadInto(record.Field(record.type->fields[i].name));
}

template <class T>
void Read(T& value, const Reader& reader) {
    constexpr bool isVector = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector2Int>;
    if (isVector && reader.json.IsNumber()) {
        // A single number fills every axis, so 2 becomes (2, 2, 2) for a Vector3.
        PlaceOfValue(value).ForEachField([&](std::string_view, Place axis) { reader.ReadInto(axis); });
    } else {
        ReadTuple(PlaceOfValue(value), reader, isVector ? 2 : TypeOf<T>().fields.size());
    }
}

void Read(Quaternion& value, const Reader& reader) {
    // A number is a turn about z alone; anything else is read as three Euler angles, not as the
    // four stored components.
    value =
        reader.json.IsNumber() ? Quaternion::Euler(0, 0, reader.As<float>()) : Quaternion::Euler(reader.As<Vector3>());
}

void Read(Color& value, const Reader& reader) {
    // Set before the list is read, so [1, 0.5, 0] is opaque while a fourth element still overrides
    // it. An object without `a` keeps the alpha the value had.
    if (reader.json.IsArray()) value.a = 1;
    if (!reader.json.IsString()) return ReadTuple(PlaceOfValue(value), reader, 3);
    const auto color = Color::FromHex(reader.json.AsString());
    if (!color) reader.Expected("a colour such as \"#ffcc80\"");
    value = *color;
}

template <class T, auto... Members>
void DescribeMembers(Type& type, std::string_view names) {
    // The names must stand in the order of Members, since the types and addresses are listed in
    // that order.
    Detail::NameFields(type, names, {&TypeOf<std::remove_cvref_t<decltype(T().*Members)>>...});
    type.locateFields = [](void* value, void** addresses) {
        Detail::AddressLister{addresses}(static_cast<T*>(value)->*Members...);
    };
    // Overload resolution prefers the plain functions for Quaternion and Color over the template.
    type.read = [](void* value, const Reader& reader) { Read(*static_cast<T*>(value), reader); };
    type.copy = [](void* to, const void* from, const Remap&) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    type.listsFields = true;
}

template <class T>
const Type& MakeBuiltIn() {
    Type& type = Detail::NewType(typeid(T), sizeof(T));
    Detail::DescribeLifetime<T>(type);
    type.kind = KindOf<T>();
    type.equal = [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); };
    if constexpr (std::is_same_v<T, std::string>) {
        type.name = "string";
    } else if constexpr (std::is_same_v<T, Color>) {
        DescribeMembers<T, &T::r, &T::g, &T::b, &T::a>(type, "r, g, b, a");
    } else if constexpr (std::is_same_v<T, Rect>) {
        DescribeMembers<T, &T::x, &T::y, &T::width, &T::height>(type, "x, y, width, height");
    } else if constexpr (std::is_same_v<T, Bounds>) {
        DescribeMembers<T, &T::center, &T::extents>(type, "center, extents");
    } else if constexpr (requires { &T::w; }) {
        DescribeMembers<T, &T::x, &T::y, &T::z, &T::w>(type, "x, y, z, w");
    } else if constexpr (requires { &T::z; }) {
        DescribeMembers<T, &T::x, &T::y, &T::z>(type, "x, y, z");
    } else if constexpr (requires { &T::y; }) {
        DescribeMembers<T, &T::x, &T::y>(type, "x, y");
    }
    return type;
}

}  // namespace

template <class T>
const Type& Detail::BuiltInType() {
    // The static is initialised once, so all callers of one type get the same object.
    static const Type& type = MakeBuiltIn<T>();
    return type;
}

// The template's body is visible only here, so a type used elsewhere must be instantiated in this
// list or the program does not link.
template const Type& Detail::BuiltInType<bool>();
template const Type& Detail::BuiltInType<int>();
template const Type& Detail::BuiltInType<int64_t>();
template const Type& Detail::BuiltInType<float>();
template const Type& Detail::BuiltInType<double>();
template const Type& Detail::BuiltInType<std::string>();
template const Type& Detail::BuiltInType<Vector2>();
template const Type& Detail::BuiltInType<Vector3>();
template const Type& Detail::BuiltInType<Vector4>();
template const Type& Detail::BuiltInType<Vector2Int>();
template const Type& Detail::BuiltInType<Quaternion>();
template const Type& Detail::BuiltInType<Color>();
template const Type& Detail::BuiltInType<Rect>();
template const Type& Detail::BuiltInType<Bounds>();

}  // namespace Morvaine::inline Engine
