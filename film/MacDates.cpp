#include "film/MacDates.h"

#include <chrono>
#include <cstdio>

namespace film {

namespace {
std::string IsoDate(std::chrono::sys_seconds moment)
{
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}
}  // namespace

std::string DateFromMacEpoch(std::uint32_t seconds)
{
    using namespace std::chrono;
    return IsoDate(sys_days(year(1904) / January / 1) + std::chrono::seconds(seconds));
}

std::string DateFrom2000Epoch(std::int32_t seconds)
{
    using namespace std::chrono;
    return IsoDate(sys_days(year(2000) / January / 1) + std::chrono::seconds(seconds));
}

}  // namespace film
