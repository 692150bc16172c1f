#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Morvaine {

/// A moment as a calendar and a clock show it.
struct DateTime {
    enum class Kind { Unspecified, Universal, Local };

    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    /// Ten-millionths of a second.
    int ticks = 0;
    Kind kind = Kind::Unspecified;
    /// How far a local time is ahead of universal time.
    int offsetMinutes = 0;

    /// The local time.
    static DateTime Now();

    /// ISO 8601: "2024-03-09T18:05:07.25+01:00".
    std::string ToIso() const;
    static std::optional<DateTime> FromIso(std::string_view text);

    bool operator==(const DateTime&) const = default;
};

}  // namespace Morvaine
