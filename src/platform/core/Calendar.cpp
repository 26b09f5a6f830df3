/*
 * Tells local time in 100 ns ticks, and turns dates into English text and back. Each reading goes
 * through Now, which asks the source given to SetSource or else the system clock; Today, Ticks and
 * DayOfYear derive from it. ParseLongText checks its result by writing it out again with LongText.
 */
#include "platform/core/Calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <sstream>

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
// Sunday comes first because c_encoding counts from 0 at Sunday.
constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

std::function<Calendar::Time()> timeSource;

Calendar::Time SystemTime() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The clock counts in UTC; tm_gmtoff is the zone's offset in seconds, daylight saving
    // included, and shifts it to local time.
    return Calendar::Time{chrono::floor<Calendar::Tick>(now.time_since_epoch()) +
                          chrono::seconds{local.tm_gmtoff}};
}

}  // namespace

Calendar::Time Calendar::Now() {
    return timeSource ? timeSource() : SystemTime();
}

Calendar::Date Calendar::Today() {
    return Date{chrono::floor<chrono::days>(Now())};
}

std::int64_t Calendar::Ticks() {
    return (Now() - chrono::local_days{chrono::year{1} / 1 / 1}).count();
}

int Calendar::DayOfYear() {
    const Date today = Today();
    const auto elapsed = chrono::local_days{today} - chrono::local_days{today.year() / 1 / 1};
    // 5 March 2027 is 63 days after 1 January, which gives 64.
    return static_cast<int>(elapsed.count()) + 1;
}

std::string Calendar::LongText(Date date) {
    return fmt::format(
        "{}, {} {} {}", kWeekdays.at(chrono::weekday{chrono::local_days{date}}.c_encoding()),
        unsigned{date.day()}, kMonths.at(unsigned{date.month()} - 1), int{date.year()});
}

std::optional<Calendar::Date> Calendar::ParseLongText(std::string_view text) {
    std::istringstream words{std::string{text}};
    std::string weekday;
    std::string monthName;
    int day = 0;
    int year = 0;
    if (!(words >> weekday >> day >> monthName >> year)) return std::nullopt;
    // An unknown name finds the end, index 12, and becomes month 13, which ok() rejects.
    const int month = static_cast<int>(std::ranges::find(kMonths, monthName) - kMonths.begin()) + 1;
    const Date date = chrono::year{year} / month / day;
    // ok() must come first, since LongText would throw on month 13. The comparison then refuses a
    // wrong weekday, doubled spaces or trailing text.
    if (!date.ok() || LongText(date) != text) return std::nullopt;
    return date;
}

void Calendar::SetSource(std::function<Time()> source) {
    timeSource = std::move(source);
}

}  // namespace platform
