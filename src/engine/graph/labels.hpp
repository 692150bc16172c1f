#pragma once

#include <string>
#include <string_view>

#include "engine/graph/operations.hpp"
#include "engine/graph/task.hpp"

/// The texts with which a task names itself on its node and in the log. Labels mark their parameters in bold, as
/// "<b>$target</b>"; the log writes them plain.
namespace Morvaine::inline Engine::Labels {

/// A value as a label writes it: a text in double quotes, a number, a flag, an enumeration's name, a vector as
/// "(x, y)", an object's name, and a list or dictionary by its type.
std::string ValueText(Place value);
/// "<b>NONE</b>" unset, "<b>$name</b>" bound, "<b>NULL</b>" holding nothing, else the value in bold.
template <class T>
std::string Text(const Param<T>& param);
std::string Text(const AnyParam& param);
/// The parameter's value alone, unmarked: "Open" rather than "<b>\"Open\"</b>".
template <class T>
std::string Raw(const Param<T>& param);

/// Whether a parameter holds a living object.
bool HoldsObject(const AnyParam& param);
template <class T>
bool HoldsObject(const Param<Ref<T>>& param) {
    return !param.IsUnset() && param.Get().AsObject();
}

/// " == ", " > ", " < ", " >= ", " <= "; empty for a value outside the list.
std::string Sign(CompareMethod method);
/// " = ", " += ", " -= ", " *= ", " /= "; empty for a value outside the list.
std::string Sign(OperationMethod method);

/// "StopSound" is "Stop Sound"; "LoadState<T>" is "Load State".
std::string Words(std::string_view shortName);
/// Without its marks, for the log.
std::string Plain(std::string_view label);

namespace Detail {
std::string Marked(const ParamBase& param, const std::string& valueText, bool null);
}

template <class T>
std::string Text(const Param<T>& param) {
    if (param.IsUnset() || param.IsDefined()) return Detail::Marked(param, {}, false);
    const T value = param.Get();
    bool null = false;
    if constexpr (requires { value.IsSet(); }) {
        null = !value.IsSet() || !value.AsObject();
    } else if constexpr (requires { typename T::element_type; }) {
        null = value == nullptr;
    }
    return Detail::Marked(param, ValueText(PlaceOfValue(const_cast<T&>(value))), null);
}

template <class T>
std::string Raw(const Param<T>& param) {
    const T value = param.Get();
    if constexpr (std::is_convertible_v<T, std::string>) {
        return std::string(value);
    } else {
        return ValueText(PlaceOfValue(const_cast<T&>(value)));
    }
}

}  // namespace Morvaine::inline Engine::Labels
