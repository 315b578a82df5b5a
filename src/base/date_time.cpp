/*
 * Turns a count of milliseconds into calendar fields and text, and back, with the chrono calendar.
 * The text form goes through CalendarDate in both directions. Zone changes merely shift the count
 * by the machine's offset, so the caller must remember which kind of time it holds.
 */
#include "base/date_time.h"

#include <chrono>
#include <ctime>

#include "base/strings.h"

namespace base {
namespace {

namespace chrono = std::chrono;
using Instant = chrono::sys_time<chrono::milliseconds>;

chrono::year_month_day DayOf(const CalendarDate& date) {
    return chrono::year(date.year) / date.month / date.day;
}

chrono::sys_days MidnightOf(int64_t unixMilliseconds) {
    // Rounds down, not towards zero, so one millisecond before 1970 falls on 31 December 1969.
    return chrono::floor<chrono::days>(Instant(chrono::milliseconds(unixMilliseconds)));
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset in seconds east of UTC, with daylight saving included if it holds at that
    // instant.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

/// Three numbers with a separator between them, each within its limit.
bool ParseTriple(std::string_view text, std::string_view separator, std::array<int*, 3> numbers,
                 std::array<int, 3> limits) {
    const std::vector<std::string> pieces = Split(text, separator);
    if (pieces.size() != numbers.size()) return false;
    for (size_t i = 0; i < numbers.size(); ++i) {
        *numbers[i] = ParseInt(pieces[i]).value_or(-1);
        // A piece that is not a number became -1 above, and is refused here too.
        if (*numbers[i] < 0 || *numbers[i] > limits[i]) return false;
    }
    return true;
}

}  // namespace

DateTime::DateTime(const CalendarDate& date) {
    const Instant instant = chrono::sys_days(DayOf(date)) + chrono::hours(date.hour) +
                            chrono::minutes(date.minute) + chrono::seconds(date.second);
    milliseconds = instant.time_since_epoch().count();
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    DateTime result;
    // Adding and subtracting spans also end here, so a date stops at either end of the range: the
    // zero date less a day is still the zero date.
    result.milliseconds = std::clamp(milliseconds, ZERO_DATE, LAST_DATE);
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::vector<std::string> words = Split(Trim(text), " ");
    CalendarDate date;
    if (words.size() > 3 ||
        !ParseTriple(words[0], "/", {&date.month, &date.day, &date.year}, {12, 31, 9999})) {
        return std::nullopt;
    }
    // The limits above let 2/30 through; the calendar check refuses it.
    if (date.year == 0 || !DayOf(date).ok()) return std::nullopt;
    if (words.size() > 1 &&
        !ParseTriple(words[1], ":", {&date.hour, &date.minute, &date.second}, {23, 59, 59})) {
        return std::nullopt;
    }
    if (words.size() > 2) {
        if (date.hour > 12 || (words[2] != "AM" && words[2] != "PM")) return std::nullopt;
        // 12 wraps to 0 before the half day is added: 12 AM is 0, 12 PM is 12 and 4 PM is 16.
        date.hour = date.hour % 12 + (words[2] == "PM" ? 12 : 0);
    }
    return DateTime(date);
}

std::string DateTime::ToString() const {
    const CalendarDate date = Calendar();
    // Hour 0 shows as 12 and hour 13 as 1. Milliseconds are not written, so reading the text back
    // loses them.
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", date.month, date.day, date.year,
                       (date.hour + 11) % 12 + 1, date.minute, date.second, date.hour < 12 ? "AM" : "PM");
}

CalendarDate DateTime::Calendar() const {
    const chrono::year_month_day day(MidnightOf(milliseconds));
    // Measured from the day's own midnight, so the parts are not negative even before 1970.
    const TimeSpan time = *this - Date();
    return {static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())),
            time.Hours(),
            time.Minutes(),
            time.Seconds()};
}

DateTime DateTime::Date() const {
    return FromUnixMilliseconds(Instant(MidnightOf(milliseconds)).time_since_epoch().count());
}

DateTime DateTime::ToLocalTime() const {
    return *this + ZoneOffsetAt(*this);
}

// The offset depends on the very instant that is sought; a second guess settles it across a change of the
// clocks.
DateTime DateTime::ToUniversalTime() const {
    // Say the offset goes from +1 to +2 at 01:00 UTC. For 01:30 local, the first guess finds +2
    // and lands on 23:30 the day before, where the offset is +1; the answer is 00:30 UTC.
    return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

}  // namespace base
