/*
 * Parses numbers and enumeration values out of text, reshapes labels, and formats numbers, dates
 * and durations for display. ParseInt is the strict base for GetNumberPart and ConvertToEnum. Both
 * duration formats go through ToMilliseconds, which rounds once and rejects what an integer could
 * not hold. Letter case is handled for ASCII only.
 */
#include "core/utils/string_utils.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/utils/color_utils.hpp"
#include "engine/base/strings.hpp"

namespace Morvaine::StringUtils {

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Trailing characters, a leading space or plus sign, and a number beyond int all give nothing;
    // a minus sign is accepted.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

int GetNumberPart(std::string_view text) {
    std::string digits(text);
    // Signs are dropped as well, so "a-5" gives 5.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    if (digits.empty()) throw std::invalid_argument(fmt::format("\"{}\" holds no digit", text));
    // The text is now digits alone and not empty, so ParseInt can fail only because the number is
    // too large.
    if (const auto number = ParseInt(digits)) return *number;
    throw std::overflow_error(fmt::format("The number in \"{}\" is too large", text));
}

std::string CombinePaths(const std::vector<std::string>& paths) { return Join(paths, "/"); }

}  // namespace Morvaine::StringUtils

namespace Morvaine::StringExtensions {

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// In UTF-8 the bytes after a character's first have 10 as their top bits.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

std::string RemoveSection(std::string text, std::string_view section) {
    if (section.empty()) throw std::invalid_argument("The section to remove is empty");
    return ReplaceAll(std::move(text), section, "");
}

std::string AddRichTextColor(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", ColorUtils::GetStringFromColor(color), text);
}

bool ContainsOtherString(std::string_view pattern, std::string_view otherString) {
    // A search for an empty pattern returns an empty range, just as a failed one does, so that
    // case is decided first.
    return pattern.empty() || !std::ranges::search(otherString, pattern, {}, ToUpper, ToUpper).empty();
}

std::string UnderscoreByReduction(std::string_view text) {
    const size_t underscore = text.find('_');
    return std::string(underscore == text.npos ? text : text.substr(underscore + 1));
}

std::string GetNiceString(std::string_view identifier) {
    if (identifier.empty()) return {};
    std::string label(1, ToUpper(identifier[0]));
    for (size_t i = 1; i < identifier.size(); ++i) {
        const char c = identifier[i], before = identifier[i - 1];
        // Only the first of several capitals gets a space: "maxHPBar" becomes "Max HPBar".
        if (IsUpper(c) && before != ' ' && !IsUpper(before)) label += ' ';
        label += c == '_' ? ' ' : c;
    }
    return label;
}

std::string LimitMaxCharacters(std::string_view text, int max) {
    if (std::ranges::count_if(text, StartsCharacter) <= max) return std::string(text);
    size_t start = text.size();
    // Walks back until `max` first bytes have been passed, so no character is cut in two. The
    // count above ensures that the walk ends before the front of the text. "abcdef" with 2 gives
    // "...ef"; a `max` of 0 or less leaves just the dots.
    for (int kept = 0; kept < max;) kept += StartsCharacter(text[--start]);
    return fmt::format("...{}", text.substr(start));
}

int ConvertToEnum(std::string_view text, std::span<const EnumEntry> entries) {
    const auto named = std::ranges::find(entries, text, &EnumEntry::name);
    if (named != entries.end()) return named->value;
    // A number is not compared with the entries, so one that belongs to no value is returned as it
    // is.
    if (const auto number = StringUtils::ParseInt(text)) return *number;
    throw std::invalid_argument(fmt::format("The enumeration has no value \"{}\"", text));
}

}  // namespace Morvaine::StringExtensions

namespace Morvaine::StringFormaterExtensions {

namespace {

int64_t ToMilliseconds(float seconds) {
    constexpr double longest = 922337203685477;  // some 29,000 years
    // Must come before the range test: comparisons with NaN are false, so it would slip through to
    // the cast, which is undefined for it.
    if (std::isnan(seconds)) throw std::invalid_argument("The duration is not a number");
    const double milliseconds = std::round(static_cast<double>(seconds) * 1000);
    if (std::abs(milliseconds) > longest) throw std::overflow_error("The duration is too long");
    return static_cast<int64_t>(milliseconds);
}

}  // namespace

std::string FormatToThousands(int value) {
    // Widened first, because the lowest int has no positive counterpart in 32 bits.
    std::string digits = fmt::format("{:02}", std::abs(int64_t{value}));
    // Works from the right so that earlier positions stay valid: "1234567" becomes "1234.567",
    // then "1.234.567".
    for (size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, ".");
    return value < 0 ? "-" + digits : digits;
}

std::string FormatToDate(const DateTime& time) {
    return fmt::format("{:02}/{:02}/{:04}", time.day, time.month, time.year);
}

std::string FormatToTime(const DateTime& time) {
    return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

std::string FormatToStopwatch(float seconds) {
    const int64_t total = ToMilliseconds(seconds);
    // Minutes are not carried into hours, so 3600 seconds read "60:00:000".
    return fmt::format("{:02}:{:02}:{:03}", total / 60000, total / 1000 % 60, total % 1000);
}

std::string FormatToHours(float seconds) {
    // Rounds to milliseconds, then drops the fraction: 59.9 seconds show as 59, but 59.9996 as a
    // full minute.
    const int64_t total = ToMilliseconds(seconds) / 1000;
    return fmt::format("{}h:{:02}m:{:02}s", total / 3600, total / 60 % 60, total % 60);
}

}  // namespace Morvaine::StringFormaterExtensions
