/*
 * On Windows, returns the console input device name and ignores the folder.
 */
#include "tests/support/BlockingNonFile.h"

std::string MakeBlockingNonFile(const std::filesystem::path&)
{
    return "CONIN$";
}
