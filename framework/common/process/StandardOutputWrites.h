#pragma once

// Each system's write to standard output (descriptor 1), for StandardOutput's buffer.
#include <cstddef>

// One write of at most count bytes; written is what it placed. Returns 0 or the errno of the failure (an
// interrupted write is tried again).
int WriteStandardOutput(const char* data, std::size_t count, std::size_t& written);
