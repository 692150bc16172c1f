#pragma once

#include <optional>
#include <vector>

#include "core/shared/date_time.hpp"
#include "engine/base/color.hpp"
#include "engine/content/enums.hpp"

namespace Morvaine::StringUtils {

/// Nothing unless the whole text is a decimal int.
std::optional<int> ParseInt(std::string_view text);
/// All its digits as one number: "Slot12b3" is 123. Throws when there are none or too many.
int GetNumberPart(std::string_view text);
std::string CombinePaths(const std::vector<std::string>& paths);

}  // namespace Morvaine::StringUtils

namespace Morvaine::StringExtensions {

/// Removes every occurrence; an empty section throws std::invalid_argument.
std::string RemoveSection(std::string text, std::string_view section);
std::string AddRichTextColor(std::string_view text, Color color);
/// True when `otherString` contains `pattern`, in any case.
bool ContainsOtherString(std::string_view pattern, std::string_view otherString);
/// What follows the first underscore; all of it when there is none.
std::string UnderscoreByReduction(std::string_view text);
/// "fireBall" as "Fire Ball".
std::string GetNiceString(std::string_view identifier);
/// A longer text becomes "..." and its last `max` characters.
std::string LimitMaxCharacters(std::string_view text, int max);

/// By name or number; throws std::invalid_argument for anything else.
int ConvertToEnum(std::string_view text, std::span<const EnumEntry> entries);
template <class T>
T ConvertToEnum(std::string_view text) {
    return static_cast<T>(ConvertToEnum(text, EnumEntries<T>()));
}

}  // namespace Morvaine::StringExtensions

namespace Morvaine::StringFormaterExtensions {

/// "1.234.567", and at least two digits: "05".
std::string FormatToThousands(int value);
/// "31/12/2024".
std::string FormatToDate(const DateTime& time);
/// "23:59:59".
std::string FormatToTime(const DateTime& time);

// These throw for a duration that is not a number or is beyond all measure.
/// Minutes, seconds and milliseconds: "01:01:500".
std::string FormatToStopwatch(float seconds);
/// "1h:02m:05s".
std::string FormatToHours(float seconds);

}  // namespace Morvaine::StringFormaterExtensions
