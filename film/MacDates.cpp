#include "film/MacDates.h"

#include <chrono>

namespace film {

namespace {
// Digits written by hand into a text made once: info prints two dates a file, and a formatted print costs
// more than the rest of the wrapper.
void PutDigits(char* at, long value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        at[i] = static_cast<char>('0' + value % 10);
}

std::string IsoDate(std::chrono::sys_seconds moment)
{
    // Every date these epochs reach (1904 to 2068) has a year of four digits.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    char text[] = "YYYY-MM-DDThh:mm:ssZ";
    PutDigits(text, static_cast<int>(date.year()), 4);
    PutDigits(text + 5, static_cast<unsigned>(date.month()), 2);
    PutDigits(text + 8, static_cast<unsigned>(date.day()), 2);
    PutDigits(text + 11, time.hours().count(), 2);
    PutDigits(text + 14, time.minutes().count(), 2);
    PutDigits(text + 17, static_cast<long>(time.seconds().count()), 2);
    return std::string(text, sizeof text - 1);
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
