/*
 * Turns JSON that extends other JSON into one plain tree. ExpandFile fills in a file's parameters
 * and hands the result to Expand, which works from the inside out and fetches each base through
 * ExpandBase, and so through ExpandFile again. Overlay then merges the bases in order, with the
 * object's own members last.
 */
#include "engine/content/inheritance.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/strings.hpp"

namespace Morvaine::inline Engine {
namespace {

// A text that is one whole mark takes the parameter's value with its kind; otherwise the value is
// written into the text. With size = 3, "{size}" becomes the number 3 and "{size} m" becomes "3
// m". Keys are not touched, and unknown marks stay.
void Substitute(Json& json, const Json& parameters) {
    for (Json& element : json.Elements()) Substitute(element, parameters);
    for (auto& [key, member] : json.Members()) Substitute(member, parameters);
    if (json.AsString().find('{') == std::string::npos) return;
    for (const auto& [name, value] : parameters.Members()) {
        const std::string mark = "{" + name + "}";
        if (json.AsString() == mark) {
            json = value;
            return;
        }
        json = ReplaceAll(json.AsString(), mark, value.IsString() ? value.AsString() : value.Dump());
    }
}

/// Turns the child "Flame/Smoke" into a child of "Flame".
void NestDeepChildren(Json& children) {
    // The members are moved out first, because the loop adds to `children` while it runs.
    // "Flame/Smoke/Puff" goes under "Flame" as "Smoke/Puff", which the inner call splits again.
    for (auto& [path, child] : std::exchange(children.Members(), {})) {
        const size_t slash = path.find('/');
        Json nested;
        if (slash != path.npos) {
            nested["children"][path.substr(slash + 1)] = std::move(child);
            NestDeepChildren(nested["children"]);
        }
        Overlay(children[path.substr(0, slash)], std::move(slash == path.npos ? child : nested));
    }
}

class Expander {
public:
    explicit Expander(const std::function<Json(const std::string&)>& source) : source(source) {}

    Json ExpandFile(Json json, const Json& arguments) {
        Json parameters = json.Take("parameters");
        for (const auto& [name, value] : arguments.Members()) {
            if (Json* parameter = parameters.Find(name)) {
                *parameter = value;
                // Undeclared arguments are passed over here; Expand reports those that no base
                // declared.
                usedArguments.push_back(name);
            }
        }
        // Must come before Expand, so that marks also work inside "extends" and "with".
        Substitute(json, parameters);
        Expand(json);
        return json;
    }

private:
    void Expand(Json& json) {
        Json bases = json.Take("extends");
        const Json arguments = bases.IsNull() ? Json() : json.Take("with");
        for (Json& element : json.Elements()) Expand(element);
        for (auto& [key, member] : json.Members()) Expand(member);
        // Done before the merge, so that "Flame/Smoke" meets the base's own "Flame" child.
        if (Json* children = json.Find("children")) NestDeepChildren(*children);
        if (bases.IsNull()) return;

        if (!bases.IsArray()) bases = Json::MakeArray({bases});
        // A base may extend others with arguments of their own, so each level counts its used
        // names in a fresh list.
        auto outerUsed = std::exchange(usedArguments, {});
        Json merged;
        for (const Json& base : bases.Elements()) Overlay(merged, ExpandBase(base.AsString(), arguments));
        for (const auto& [name, value] : arguments.Members()) {
            if (std::ranges::count(usedArguments, name) == 0)
                throw ContentError(bases.Dump() + " has no parameter \"" + name + "\"");
        }
        usedArguments = std::move(outerUsed);
        Overlay(merged, std::move(json));
        json = std::move(merged);
    }

    // `open` is the chain being expanded, not all addresses seen, so two siblings may share a
    // base.
    Json ExpandBase(const std::string& address, const Json& arguments) {
        if (std::ranges::count(open, address) > 0) throw ContentError("\"" + address + "\" extends itself");
        open.push_back(address);
        Json base = ExpandFile(source(address), arguments);
        open.pop_back();
        return base;
    }

    const std::function<Json(const std::string&)>& source;
    std::vector<std::string> open, usedArguments;
};

}  // namespace

void Overlay(Json& base, Json patch) {
    if (!base.IsObject() || !patch.IsObject()) {
        base = std::move(patch);
        return;
    }
    // A missing key starts as null and is then replaced whole. Base {"a":1,"b":2} under {"b":3}
    // gives {"a":1,"b":3}.
    for (auto& [key, value] : patch.Members()) Overlay(base[key], std::move(value));
}

Json ExpandInheritance(Json json, const std::function<Json(const std::string&)>& source) {
    return Expander(source).ExpandFile(std::move(json), {});
}

}  // namespace Morvaine::inline Engine
