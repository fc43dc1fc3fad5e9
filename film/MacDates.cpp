#include "film/MacDates.h"

#include <chrono>

namespace film {

namespace {
// Digits written by hand: info prints two dates a file, and a formatted print costs more than the rest
// of the wrapper.
void AppendDigits(std::string& text, long value, int width)
{
    char digits[4];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = static_cast<char>('0' + value % 10);
    text.append(digits, static_cast<std::size_t>(width));
}

std::string IsoDate(std::chrono::sys_seconds moment)
{
    // Every date these epochs reach (1904 to 2068) has a year of four digits.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    std::string text;
    text.reserve(20);
    AppendDigits(text, static_cast<int>(date.year()), 4);
    text += '-';
    AppendDigits(text, static_cast<unsigned>(date.month()), 2);
    text += '-';
    AppendDigits(text, static_cast<unsigned>(date.day()), 2);
    text += 'T';
    AppendDigits(text, time.hours().count(), 2);
    text += ':';
    AppendDigits(text, time.minutes().count(), 2);
    text += ':';
    AppendDigits(text, static_cast<long>(time.seconds().count()), 2);
    text += 'Z';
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
