#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The player's local date and time, as the host tells it.
class Calendar {
public:
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Time = std::chrono::local_time<Tick>;
    using Date = std::chrono::year_month_day;

    static Time Now();
    static Date Today();
    /// Ticks of 100 ns since the start of year 1.
    static std::int64_t Ticks();
    /// 1 on the first of January.
    static int DayOfYear();

    /// Such as "Friday, 5 March 2027".
    static std::string LongText(Date date);
    /// Reads what LongText writes, and nothing else.
    static std::optional<Date> ParseLongText(std::string_view text);

    /// For the host. An empty source is the system's clock and time zone.
    static void SetSource(std::function<Time()> source);
};

}  // namespace platform
