#pragma once

#include <filesystem>
#include <string>

// A name that is no regular file and could hold up a reader for ever: a FIFO made in folder on POSIX, the
// console's input on Windows. Given as a program run in folder would name it.
std::string MakeBlockingNonFile(const std::filesystem::path& folder);
