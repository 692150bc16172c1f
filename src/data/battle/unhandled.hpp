#pragma once

#include "engine/base/errors.hpp"
#include "engine/content/enums.hpp"

namespace Morvaine {

/// For a value that a switch has no case for: throws NotImplementedError with its name, or its number.
template <class E>
[[noreturn]] void ThrowUnhandled(E value) {
    const std::string name(EnumName(value));
    throw NotImplementedError(name.empty() ? std::to_string(static_cast<int>(value)) : name);
}

/// The place of a value in a table over its enumeration, which counts from 0. Throws for one without a name.
template <class E>
size_t IndexOf(E value) {
    if (static_cast<size_t>(value) >= EnumEntries<E>().size()) ThrowUnhandled(value);
    return static_cast<size_t>(value);
}

}  // namespace Morvaine
