#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/base/ordered_map.hpp"

namespace Morvaine::inline Engine {

/// One element of an SVG file, with those inside it.
struct SvgElement {
    std::string tag;
    OrderedMap<std::string, std::string> attributes;
    std::vector<SvgElement> children;
    int line = 0;

    /// The root of a document. Throws ContentError with the line.
    static SvgElement Parse(std::string_view text);
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Empty when absent.
    std::string_view Text(std::string_view attribute) const;
    float Number(std::string_view attribute, float fallback = 0) const;
    /// None when absent; fails unless there are exactly `count`.
    std::vector<float> Numbers(std::string_view attribute, size_t count) const;

    /// Appends it as markup.
    void Write(std::string& text) const;
    /// A box around all that it paints, in its parent's coordinates; nothing when it paints nothing.
    std::optional<Rect> Measure() const;
};

/// Takes the next number of a list off the front of `text`.
std::optional<float> TakeSvgNumber(std::string_view& text);

}  // namespace Morvaine::inline Engine
