/*
 * Turns parameters, values, operators and type names into the short texts of a task's label. Text
 * is the usual way in: it reads a value only when the parameter is neither unset nor bound, gives
 * it to ValueText and lets Detail::Marked choose the bold form. ValueText calls itself for the
 * fields of a record. No state is kept between calls, and Plain takes out the marks that Marked
 * put in.
 */
#include "engine/graph/labels.hpp"

#include <fmt/format.h>

#include <cctype>

#include "engine/base/strings.hpp"
#include "engine/content/asset.hpp"
#include "engine/graph/variables.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::inline Engine::Labels {
namespace {

// The cast is unchecked, so the caller must first have matched T with the kind of value.type.
template <class T>
const T& At(Place value) {
    return *static_cast<const T*>(value.address);
}

std::string ObjectName(Object* object) {
    if (!object) return "NULL";
    if (const auto* sceneObject = dynamic_cast<SceneObject*>(object)) return sceneObject->name;
    if (const auto* component = dynamic_cast<Component*>(object)) return component->Name();
    if (const auto* asset = dynamic_cast<Asset*>(object)) return asset->name;
    return object->Describe();
}

}  // namespace

// An empty place is answered before its type is dereferenced. Kinds that the switch leaves to
// default go on to the list, reference and record tests, and what none of them takes is written as
// its type's name.
std::string ValueText(Place value) {
    if (!value) return "NULL";
    const Type& type = *value.type;
    switch (type.kind) {
        case Type::Kind::Bool: return At<bool>(value) ? "True" : "False";
        case Type::Kind::Int: return fmt::format("{}", At<int>(value));
        case Type::Kind::Int64: return fmt::format("{}", At<int64_t>(value));
        case Type::Kind::Float: return fmt::format("{}", At<float>(value));
        case Type::Kind::Double: return fmt::format("{}", At<double>(value));
        case Type::Kind::String: return "\"" + At<std::string>(value) + "\"";
        case Type::Kind::Enum:
            // The first entry with the value wins; a value that has no entry is written as its
            // number.
            for (const EnumEntry& entry : type.enumEntries) {
                if (entry.value == At<int>(value)) return std::string(entry.name);
            }
            return fmt::format("{}", At<int>(value));
        case Type::Kind::Reference: return ObjectName(At<AnyRef>(value).AsObject());
        case Type::Kind::List:
        case Type::Kind::Dictionary: return GraphTypes::Name(&type);
        default: break;
    }
    if (GraphTypes::IsList(type)) return GraphTypes::Name(&type);
    if (GraphTypes::IsReference(type)) return ObjectName(GraphTypes::ObjectOf(value));
    if (type.kind == Type::Kind::Record && type.listsFields) {
        // A vector, a rectangle, a grid address: its fields in a row.
        std::vector<std::string> parts;
        // Each field goes back through ValueText, so a record within a record gets its own
        // brackets.
        value.ForEachField([&](std::string_view, Place field) { parts.push_back(ValueText(field)); });
        if (!parts.empty()) return "(" + Join(parts, ", ") + ")";
    }
    return GraphTypes::Name(&type);
}

namespace Detail {

// The order of the tests is the priority: an unset or bound parameter shows neither NULL nor
// valueText, which is why Text may pass an empty text for those.
std::string Marked(const ParamBase& param, const std::string& valueText, bool null) {
    if (param.IsUnset()) return "<b>NONE</b>";
    if (param.IsDefined()) return "<b>$" + param.VariableName() + "</b>";
    if (null) return "<b>NULL</b>";
    return "<b>" + valueText + "</b>";
}

}  // namespace Detail

std::string Text(const AnyParam& param) {
    if (param.IsUnset() || param.IsDefined()) return Detail::Marked(param, {}, false);
    const Place value = param.GetPlace();
    // An empty place and a reference with no object behind it both count as null.
    const bool null = !value || (GraphTypes::IsReference(*value.type) && !GraphTypes::ObjectOf(value));
    return Detail::Marked(param, ValueText(value), null);
}

// Unlike Text, this looks through a bound parameter to the value that its variable holds.
bool HoldsObject(const AnyParam& param) {
    if (param.IsUnset()) return false;
    const Place value = param.GetPlace();
    return value && GraphTypes::IsReference(*value.type) && GraphTypes::ObjectOf(value);
}

std::string Sign(CompareMethod method) {
    switch (method) {
        case CompareMethod::EqualTo: return " == ";
        case CompareMethod::GreaterThan: return " > ";
        case CompareMethod::LessThan: return " < ";
        case CompareMethod::GreaterOrEqualTo: return " >= ";
        case CompareMethod::LessOrEqualTo: return " <= ";
    }
    return {};
}

std::string Sign(OperationMethod method) {
    switch (method) {
        case OperationMethod::Set: return " = ";
        case OperationMethod::Add: return " += ";
        case OperationMethod::Subtract: return " -= ";
        case OperationMethod::Multiply: return " *= ";
        case OperationMethod::Divide: return " /= ";
    }
    return {};
}

std::string Words(std::string_view shortName) {
    // Without a dot, rfind gives npos and adding 1 wraps it to 0, so the whole name stays.
    shortName = shortName.substr(shortName.rfind('.') + 1);
    shortName = shortName.substr(0, shortName.find('<'));
    std::string words;
    for (size_t i = 0; i < shortName.size(); ++i) {
        const auto c = static_cast<unsigned char>(shortName[i]);
        // A capital begins a word, unless it follows another that the next small letter does not end: "HP Bar".
        const bool capital = std::isupper(c) != 0;
        if (i > 0 && capital) {
            const auto before = static_cast<unsigned char>(shortName[i - 1]);
            const bool nextSmall =
                i + 1 < shortName.size() && std::islower(static_cast<unsigned char>(shortName[i + 1]));
            // In "HPBar" the P gets no space, since H is a capital and B is not small; the B gets
            // one, since an a follows.
            if (!std::isupper(before) || nextSmall) words += ' ';
        }
        words += shortName[i];
    }
    return words;
}

std::string Plain(std::string_view label) {
    std::string plain;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label.substr(i, 3) == "<b>") {
            // The loop's own step takes the last character of the mark, so 2 is added for a mark
            // of three and 3 for one of four.
            i += 2;
        } else if (label.substr(i, 4) == "</b>") {
            i += 3;
        } else {
            plain += label[i];
        }
    }
    return plain;
}

}  // namespace Morvaine::inline Engine::Labels
