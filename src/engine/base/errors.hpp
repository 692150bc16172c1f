#pragma once

#include <stdexcept>

namespace Morvaine::inline Engine {

/// Something was used that is unset or has been destroyed.
struct NullReferenceError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A value was read as a type that it does not have.
struct InvalidCastError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A call that the present state does not allow.
struct InvalidOperationError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A value that an operation has no case for.
struct NotImplementedError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A content file is missing or wrong. The message names the file, the place in it and what was expected.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A file could not be read or written.
struct FileError : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace Morvaine::inline Engine
