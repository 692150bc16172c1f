/*
 * Answers a script's questions about the running game: which scene is active, whether an object
 * is, what a component's field holds, whether the data folder has a file. Each condition takes the
 * words after its own name and returns a Verdict, a yes or no with a sentence on what was found. A
 * field question finds the object, walks to the field, reads it as a number if it can and as text
 * otherwise, and hands both kinds to one function that judges the comparison.
 */
#include <fmt/core.h>

#include "engine/base/files.hpp"
#include "engine/scene/scene.hpp"
#include "playthrough.hpp"

namespace Morvaine::Play {

namespace {

/// Numbers closer than this count as equal.
constexpr double Tolerance = 1e-3;

Verdict SceneIs(const Words& words) {
    const std::string name = Scenes::Active() ? Scenes::Active()->name : "";
    return {name == words.Text(0), fmt::format("the scene is \"{}\"", name)};
}

Verdict IsActive(const Words& words) {
    if (Scenes::FindObject(words.Text(0))) return {true, "it is active"};
    // The second lookup only chooses the wording; the verdict is already false.
    return {false, Scenes::FindObject(words.Text(0), Inactive::Include) ? "it is inactive" : "there is no such object"};
}

Verdict FileExists(const Words& words) {
    const bool exists = Files::Exists(Application::DataFolder() + "/" + words.Text(0));
    return {exists, exists ? "it exists" : "the data folder has no such file"};
}

/// "Lantern.flickerSeconds.x", of a component of the object.
Place FindField(const SceneObject& object, const std::string& path) {
    // Without a dot, the whole path is taken as the type's name and the loop then refuses each
    // component, so a bare "Lantern" ends in the Failure below.
    const size_t dot = path.find('.');
    const Type* type = Type::Find(std::string_view(path).substr(0, dot));
    for (Component* component : object.Components()) {
        const Place whole = PlaceOf(*component);
        if (dot == path.npos || !type || !whole || !whole.type->Is(*type)) continue;
        if (const Place field = whole.Field(std::string_view(path).substr(dot + 1))) return field;
    }
    throw Failure(fmt::format("{} has no field {}", object.Path(), path));
}

// Nothing here means that the caller must compare as text. A list stands for its length, so `> 0`
// asks whether it holds something.
std::optional<double> AsNumber(Place field) {
    switch (field.type->kind) {
        case Type::Kind::Int: return *static_cast<int*>(field.address);
        case Type::Kind::Int64: return *static_cast<int64_t*>(field.address);
        case Type::Kind::Float: return *static_cast<float*>(field.address);
        case Type::Kind::Double: return *static_cast<double*>(field.address);
        case Type::Kind::List: return field.type->count(field.address);
        default: return std::nullopt;
    }
}

std::string AsText(Place field) {
    switch (field.type->kind) {
        case Type::Kind::Bool: return *static_cast<bool*>(field.address) ? "true" : "false";
        case Type::Kind::String: return *static_cast<std::string*>(field.address);
        // An enum compares by its entry's name, so < and > go by spelling and not by value. A
        // value without an entry is compared as its digits.
        case Type::Kind::Enum:
            for (const EnumEntry& entry : field.type->enumEntries) {
                if (entry.value == *static_cast<int*>(field.address)) return std::string(entry.name);
            }
            return std::to_string(*static_cast<int*>(field.address));
        case Type::Kind::Reference: {
            const Object* target = static_cast<AnyRef*>(field.address)->AsObject();
            return target ? target->Describe() : "null";
        }
        default: throw Failure(fmt::format("a {} cannot be compared; name one of its fields", field.type->name));
    }
}

/// `order` is below, at or above zero as the field is to the expected value.
bool Satisfies(double order, const std::string& comparison) {
    // A field at 2.0005 against 2 satisfies ==, <= and >=, but neither < nor >.
    const bool equal = std::abs(order) < Tolerance, less = !equal && order < 0, greater = !equal && order > 0;
    if (comparison == "==") return equal;
    if (comparison == "!=") return !equal;
    if (comparison == "<") return less;
    if (comparison == "<=") return less || equal;
    if (comparison == ">") return greater;
    if (comparison == ">=") return greater || equal;
    throw Failure(fmt::format("expected ==, !=, <, <=, > or >=; found \"{}\"", comparison));
}

Verdict FieldCompares(const Words& words) {
    Ref<SceneObject> object = Scenes::FindObject(words.Text(0));
    // An active object wins over an inactive one of the same name.
    if (!object) object = Scenes::FindObject(words.Text(0), Inactive::Include);
    if (!object) return {false, "there is no such object"};
    const Place field = FindField(*object, words.Text(1));
    if (const auto number = AsNumber(field)) {
        return {Satisfies(*number - words.Number(3), words.Text(2)), fmt::format("it is {:g}", *number)};
    }
    const std::string text = AsText(field);
    // Comparing strings gives a whole number, so the tolerance cannot make two different texts
    // equal.
    return {Satisfies(text.compare(words.Text(3)), words.Text(2)), fmt::format("it is \"{}\"", text)};
}

}  // namespace

AT_STARTUP(AddCondition("scene NAME", SceneIs));
AT_STARTUP(AddCondition("active OBJECT", IsActive));
AT_STARTUP(AddCondition("field OBJECT COMPONENT.FIELD COMPARISON VALUE", FieldCompares));
AT_STARTUP(AddCondition("file NAME", FileExists));

}  // namespace Morvaine::Play
