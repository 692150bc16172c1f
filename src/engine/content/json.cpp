/*
 * Implements the Json value and translates it to and from nlohmann's ordered_json, which does the
 * parsing and printing. Parse checks the nesting depth, runs the library and copies its tree
 * through FromLibrary; Dump goes back through ToLibrary. Members lie in a vector, so order is
 * kept, lookups are linear, and adding or removing a member can invalidate references to the
 * others.
 */
#include "engine/content/json.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/errors.hpp"

namespace Morvaine::inline Engine {
namespace {

/// How deep arrays and objects nest, brackets inside texts aside. What is not JSON is left for the parser to name.
int DeepestIn(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inText = false, escaped = false;
    for (const char c : text) {
        if (inText) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // Siblings do not add up: "[[],[]]" has a depth of 2.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

using Library = nlohmann::ordered_json;

Json FromLibrary(const Library& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Must precede the integer test, which is also true for unsigned numbers. 9223372036854775808
    // does not fit int64_t and becomes a double instead of wrapping to a negative number.
    if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX) return value.get<double>();
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    Json json = value.is_array() ? Json::MakeArray() : Json::MakeObject();
    for (auto part = value.begin(); part != value.end(); ++part) {
        if (value.is_array()) json.Append(FromLibrary(*part));
        if (value.is_object()) json.Members().emplace_back(part.key(), FromLibrary(*part));
    }
    return json;
}

Library ToLibrary(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Tested before IsNumber, which is also true for integers, so that 3 is written as 3 and not
    // as 3.0.
    if (json.IsInteger()) return json.AsInteger();
    if (json.IsNumber()) return json.AsNumber();
    if (json.IsString()) return json.AsString();
    if (json.IsNull()) return nullptr;
    Library value = json.IsArray() ? Library::array() : Library::object();
    // Only an array has elements and only an object has members, so at most one of these loops
    // does anything.
    for (const Json& element : json.Elements()) value.push_back(ToLibrary(element));
    for (const auto& [key, member] : json.Members()) value[key] = ToLibrary(member);
    return value;
}

}  // namespace

Json::Json() = default;
// A bool lives in `integer`, so AsInteger gives 1 for true although IsInteger is false.
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
Json::Json(int value) : Json(int64_t{value}) {}
Json::Json(int64_t value) : kind(Kind::Integer), integer(value) {}
Json::Json(double value) : kind(Kind::Real), real(value) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
// The kind is copied while the parts are moved, so a moved-from array is still an array, but
// empty.
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::MakeArray(std::vector<Json> elements) {
    Json json;
    json.kind = Kind::Array;
    json.elements = std::move(elements);
    return json;
}

Json Json::MakeObject() {
    Json json;
    json.kind = Kind::Object;
    return json;
}

// The limit also bounds the recursion of FromLibrary and ToLibrary on parsed content. A depth of
// 96 passes and 97 throws.
Json Json::Parse(std::string_view text) {
    // Measured before parsing, in one pass: the library's own callback for it looks over the whole of an array at
    // the end of each object inside, which makes a long list of records take quadratic time.
    if (DeepestIn(text) > DeepestNesting) throw ContentError("the JSON is nested too deeply");
    try {
        return FromLibrary(Library::parse(text));
    } catch (const Library::exception& error) {
        const std::string message = error.what();
        // Drops the library's bracketed error id, so the message starts with the words after "] ".
        throw ContentError(message.substr(message.find("] ") + 2));
    }
}

std::string Json::Dump(int indent) const {
    // With `replace`, invalid UTF-8 in a text becomes the replacement character; the library's
    // default would throw.
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// The shared null lets a missing member be returned by reference, so callers can chain lookups
// without a check.
const Json& Json::Get(std::string_view key) const {
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

// A value of another kind is discarded: the number 3 indexed with "a" becomes {"a":null}. Use the
// reference before adding another member, since growth may move them all.
Json& Json::operator[](std::string_view key) {
    if (!IsObject()) *this = MakeObject();
    Json* found = Find(key);
    return found ? *found : members.emplace_back(key, Json()).second;
}

// A member that is present but null cannot be told from an absent one by the result.
Json Json::Take(std::string_view key) {
    const auto found = std::ranges::find(members, key, &Member::first);
    if (found == members.end()) return {};
    Json taken = std::move(found->second);
    members.erase(found);
    return taken;
}

Json& Json::Append(Json element) {
    if (!IsArray()) *this = MakeArray();
    return elements.emplace_back(std::move(element));
}

}  // namespace Morvaine::inline Engine
