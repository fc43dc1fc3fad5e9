/*
 * Writes to standard output once, retrying only on EINTR; gives 0 with the count written, which
 * may be short, or errno.
 */
#include "framework/common/process/StandardOutputWrites.h"

#include <cerrno>
#include <unistd.h>

int WriteStandardOutput(const char* data, std::size_t count, std::size_t& written)
{
    ssize_t n;
    do
        n = write(STDOUT_FILENO, data, count);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return errno;
    written = static_cast<std::size_t>(n);
    return 0;
}
