#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Morvaine::Play {

/// A script that is wrong, or an expectation that does not hold.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words of a line. Asking for one that is missing or of the wrong kind throws Failure.
struct Words {
    std::vector<std::string> list;

    size_t Count() const { return list.size(); }
    const std::string& Text(size_t index) const;
    float Number(size_t index) const;
    float Number(size_t index, float whenAbsent) const { return index < Count() ? Number(index) : whenAbsent; }
    Words From(size_t index) const;
};

struct Line {
    /// "file:number".
    std::string place;
    Words words;
};

/// A script with its includes and repeat blocks written out.
struct Script {
    /// The words of its `flags` lines.
    std::vector<std::string> flags;
    std::vector<Line> lines;

    /// Throws Failure, with the place of the fault.
    static Script Read(const std::string& path);
};

}  // namespace Morvaine::Play
