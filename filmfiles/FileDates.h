#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// When a file was last modified, in seconds since 1970 (UTC); nothing when the system cannot say.
std::optional<std::int64_t> ModificationTime(std::string_view fileName);

// A time in the user's time zone: "YYYY-MM-DD", and "YYYY-MM-DD HH:MM".
std::string LocalDate(std::int64_t secondsSince1970);
std::string LocalDateAndTime(std::int64_t secondsSince1970);
