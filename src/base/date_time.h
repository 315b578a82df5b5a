// Dates and spans of time, to the millisecond, and their one text form.
// A DateTime carries no zone: it is UTC or local by where it came from.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

struct TimeSpan {
    int64_t milliseconds = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * 1000)}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    /// The parts of "2 days, 3:04:05". All are negative for a negative span.
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
    auto operator<=>(const TimeSpan&) const = default;
};

struct CalendarDate {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class DateTime {
public:
    /// The zero date, "1/1/0001 12:00:00 AM", which stands for "never".
    DateTime() = default;
    explicit DateTime(const CalendarDate& date);

    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromUnixSeconds(int64_t seconds) { return FromUnixMilliseconds(seconds * 1000); }

    /// Reads the form that ToString writes. The time, or its "AM" or "PM", may be left off.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "3/25/2020 4:13:13 PM"
    std::string ToString() const;

    int64_t UnixMilliseconds() const { return milliseconds; }
    int64_t UnixSeconds() const { return milliseconds / 1000; }
    CalendarDate Calendar() const;
    /// The midnight that began this day.
    DateTime Date() const;

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return FromUnixMilliseconds(milliseconds + span.milliseconds); }
    DateTime operator-(TimeSpan span) const { return FromUnixMilliseconds(milliseconds - span.milliseconds); }
    TimeSpan operator-(DateTime other) const { return {milliseconds - other.milliseconds}; }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t ZERO_DATE = -62'135'596'800'000;
    static constexpr int64_t LAST_DATE = 253'402'300'799'999;

    int64_t milliseconds = ZERO_DATE;
};

}  // namespace base
