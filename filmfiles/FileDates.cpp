/*
 * Turns a file's last-write time into whole seconds since 1970, and formats such seconds in the
 * local time zone. ModificationTime asks the filesystem without throwing and gives nothing on any
 * error. Both formatting functions share one helper, which converts with each platform's reentrant
 * localtime variant and formats with strftime.
 */
#include "filmfiles/FileDates.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "framework/include/FileNames.h"

namespace {
std::string LocalTime(std::int64_t secondsSince1970, const char* format)
{
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
#ifdef _WIN32
    const bool known = localtime_s(&local, &time) == 0;
#else
    const bool known = localtime_r(&time, &local) != nullptr;
#endif
    // Starts empty, so a failed local-time conversion gives an empty string.
    char text[32] = "";
    if (known)
        std::strftime(text, sizeof text, format, &local);
    return text;
}
}  // namespace

std::optional<std::int64_t> ModificationTime(std::string_view fileName)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(FileSystemPath(fileName), error);
    if (error)
        return std::nullopt;
    // file_clock's epoch is not fixed by the standard; to_sys moves the time onto the system
    // clock, whose epoch is 1970, before seconds are counted.
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

std::string LocalDate(std::int64_t secondsSince1970)
{
    return LocalTime(secondsSince1970, "%Y-%m-%d");
}

std::string LocalDateAndTime(std::int64_t secondsSince1970)
{
    return LocalTime(secondsSince1970, "%Y-%m-%d %H:%M");
}
