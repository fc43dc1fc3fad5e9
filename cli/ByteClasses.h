#pragma once

#include <cstddef>
#include <string_view>

// Classes of bytes that info's output asks about for every text it prints, answered eight bytes at a time:
// a folder of films is thousands of lines, nearly all of them plain ASCII.

// Every byte below 0x80.
bool IsAscii(std::string_view bytes);
// Every byte printable ASCII (0x20 to 0x7E), which every text rule leaves as it is.
bool IsPrintableAscii(std::string_view bytes);
// How many bytes from the start JSON takes as they are: up to the first control byte, '"' or '\'.
std::size_t JsonPlainLength(std::string_view bytes);
