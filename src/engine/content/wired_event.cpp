/*
 * Parses method calls written in content and later makes them through the registered methods.
 * WiredCalls::Read decides whether the JSON is one call or a list, WiredCall::Read binds target,
 * method and argument, and Invoke finds the method again by name at each call. CopyFrom lets a
 * call follow its object into a copied tree.
 */
#include "engine/content/wired_event.hpp"

#include "engine/base/errors.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/content/references.hpp"

namespace Morvaine::inline Engine {
namespace {

const Method* MethodOf(Object& object, std::string_view name) {
    const Place place = PlaceOf(object);
    return place ? place.type->FindMethod(name) : nullptr;
}

}  // namespace

void WiredCall::Invoke(Place given) const {
    Object* object = target;
    if (!object) return;
    // Read sets a target only after finding the method on it; code that fills in a call by hand
    // must keep to that.
    const Method& found = *MethodOf(*object, method);
    if (!argument.IsEmpty()) given = argument.GetPlace();
    // Types must be identical, as nothing is converted here. A method without a parameter accepts
    // any given value.
    if (found.parameter && found.parameter != given.type) {
        throw InvalidCastError(object->Describe() + ": " + method + " needs a " + found.parameter->name);
    }
    found.call(*object, given.address);
}

void WiredCall::Read(const Reader& reader) {
    const bool hasArgument = reader.json.Elements().size() == 2;
    const auto text = hasArgument ? reader[0].As<std::string>() : reader.As<std::string>();
    // The last dot separates the method, so the name before it may contain dots.
    const size_t dot = text.rfind('.');
    if (dot == text.npos) reader.Expected("\"target.Method\"");
    method = text.substr(dot + 1);
    const std::string name = text.substr(0, dot);
    if (!name.starts_with('#') && !Catalogue::Contains(name)) reader.Fail("there is no asset at \"" + name + "\"");
    for (Object* candidate :
         name.starts_with('#') ? NamedObjects(name, reader) : std::vector<Object*>{&Catalogue::Load(name)}) {
        const Method* found = MethodOf(*candidate, method);
        // Candidates without the method are passed over, so the object is tried first and then its
        // components in order.
        if (!found) continue;
        target = candidate;
        if (!hasArgument) return;
        if (!found->parameter) reader.Fail(method + " takes no argument");
        argument = Value(*found->parameter);
        return reader[1].ReadInto(argument.GetPlace());
    }
    reader.Fail("\"" + name + "\" has no registered method " + method);
}

void WiredCall::CopyFrom(const WiredCall& other, const Remap& remap) {
    *this = other;
    // The assignment above still points at the original target and shares what lies behind shared
    // pointers; these deep copies replace both.
    DeepCopy(TypeOf<Ref<Object>>(), &target, &other.target, remap);
    if (const Place place = argument.GetPlace())
        DeepCopy(*place.type, place.address, other.argument.GetPlace().address, remap);
}

void WiredCalls::Invoke(Place given) const {
    for (const WiredCall& call : calls) call.Invoke(given);
}

void WiredCalls::Read(const Reader& reader) {
    // Two entries are a call and its argument unless the second is itself a call.
    const auto& entries = reader.json.Elements();
    const auto isCall = [](const Json& json) {
        const std::string& text = (json.Elements().empty() ? json : json.Elements()[0]).AsString();
        const size_t dot = text.rfind('.');
        return dot != text.npos && (text.starts_with('#') || Catalogue::Contains(text.substr(0, dot)));
    };
    // ["#Door.SetActive", false] is one call with an argument, while ["#A.Open", "#B.Open"] is two
    // calls, because the second entry has the form of a call itself.
    if (reader.json.IsString() || (entries.size() == 2 && entries[0].IsString() && !isCall(entries[1]))) {
        calls = {reader.As<WiredCall>()};
    } else {
        reader.Read(calls);
    }
}

}  // namespace Morvaine::inline Engine
