/*
 * Reads the clock as local time and converts a DateTime to and from ISO text. ToIso leaves out a
 * zero fraction and the suffix of an unspecified kind. FromIso accepts those same forms, consuming
 * the text from the left, and gives nothing for a bad shape or an impossible date or time.
 */
#include "core/shared/date_time.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Morvaine {

namespace {

constexpr size_t TickDigits = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// In `shape`, 0 stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    // Lengths must match too, so text that is too short fails here before its digits are read.
    return std::ranges::equal(text, shape,
                              [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

// Callers make sure of the digits first, as stoi throws when there are none.
int Number(std::string_view digits) { return std::stoi(std::string(digits)); }

bool Exists(const DateTime& time) {
    using namespace std::chrono;
    const year_month_day date{year(time.year), month(time.month), day(time.day)};
    // The calendar check knows month lengths and leap years: 2023-02-29 is refused, 2024-02-29
    // passes.
    return date.ok() && time.hour < 24 && time.minute < 60 && time.second < 60;
}

}  // namespace

DateTime DateTime::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // What is left above the whole second becomes the ticks: 250,000,000 nanoseconds / 100 =
    // 2,500,000.
    const auto whole = floor<seconds>(now);
    const std::time_t stamp = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&stamp, &local);
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = std::min(local.tm_sec, 59),
            .ticks = static_cast<int>(nanoseconds(now - whole).count() / 100),
            .kind = Kind::Local,
            .offsetMinutes = static_cast<int>(local.tm_gmtoff / 60)};
}

std::string DateTime::ToIso() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
    if (ticks != 0) {
        // Padding keeps the place value: 500 ticks give ".0000500", trimmed to ".00005". As ticks
        // aren't zero, the trim stops before the dot.
        text += fmt::format(".{:0{}}", ticks, TickDigits);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (kind == Kind::Universal) text += 'Z';
    if (kind == Kind::Local) {
        // The sign is written separately, because both / and % would give negative parts: -90
        // becomes "-01:30".
        const int distance = std::abs(offsetMinutes);
        text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', distance / 60, distance % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    constexpr std::string_view shape = "0000-00-00T00:00:00";
    if (!HasShape(text.substr(0, shape.size()), shape)) return std::nullopt;
    // Holds the text by reference, so after the prefixes are removed it reads from the zone
    // suffix.
    const auto pair = [&text](size_t at) { return Number(text.substr(at, 2)); };
    DateTime time{Number(text.substr(0, 4)), pair(5), pair(8), pair(11), pair(14), pair(17)};
    text.remove_prefix(shape.size());

    if (text.starts_with('.')) {
        std::string fraction(text.begin() + 1, std::find_if_not(text.begin() + 1, text.end(), IsDigit));
        text.remove_prefix(fraction.size() + 1);
        // Pads or cuts to seven digits: "25" becomes 2,500,000 ticks, and an eighth digit is
        // dropped without rounding.
        fraction.resize(TickDigits, '0');
        time.ticks = Number(fraction);
    }
    if (text == "Z") {
        time.kind = Kind::Universal;
    } else if (HasShape(text, "+00:00") || HasShape(text, "-00:00")) {
        time.kind = Kind::Local;
        time.offsetMinutes = (pair(1) * 60 + pair(4)) * (text[0] == '-' ? -1 : 1);
    } else if (!text.empty()) {
        return std::nullopt;
    }
    return Exists(time) ? std::optional(time) : std::nullopt;
}

}  // namespace Morvaine
