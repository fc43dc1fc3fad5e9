// Through the C runtime's descriptor 1, whose bytes pass unchanged (ConsoleProgram sets it to binary).
#include "framework/common/process/StandardOutputWrites.h"

#include <cerrno>
#include <io.h>

int WriteStandardOutput(const char* data, std::size_t count, std::size_t& written)
{
    const int n = _write(1, data, static_cast<unsigned>(count < 0x40000000 ? count : 0x40000000));
    if (n < 0)
        return errno;
    written = static_cast<std::size_t>(n);
    return 0;
}
