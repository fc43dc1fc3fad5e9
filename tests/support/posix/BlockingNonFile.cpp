/*
 * Creates a FIFO named fifo, readable and writable by the owner only, and returns that relative
 * name.
 */
#include "tests/support/BlockingNonFile.h"

#include <stdexcept>
#include <sys/stat.h>

std::string MakeBlockingNonFile(const std::filesystem::path& folder)
{
    if (mkfifo((folder / "fifo").c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a FIFO in " + folder.string());
    return "fifo";
}
