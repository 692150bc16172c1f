/*
 * Small text helpers; Split and Trim return views into the caller's text, while the others that
 * build text return new strings.
 */
#include "engine/base/strings.hpp"

#include <algorithm>

namespace Morvaine::inline Engine {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; the rest after the last separator is added below, so even an
    // empty text gives one piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) joined.append(i > 0 ? separator : "").append(pieces[i]);
    return joined;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found at every position, so the loop would never end.
    if (from.empty()) return text;
    // Steps over what was put in, so replacing "a" with "aa" does not match its own output
    // forever.
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

}  // namespace Morvaine::inline Engine
