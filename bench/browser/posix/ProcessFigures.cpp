// Resident memory and open descriptors, from /proc.
#include "bench/browser/ProcessFigures.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Scans token by token for the VmRSS: key; its value is in kB, so 204800 gives 200 MiB.
double ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long kiB = 0;
        if (key == "VmRSS:" && status >> kiB)
            return kiB / 1024.0;
    }
    // -1 when the file is unreadable or has no VmRSS line.
    return -1;
}

double OpenDescriptors()
{
    long count = 0;
    // The iterator's own open descriptor for the directory is among those counted.
    for ([[maybe_unused]] const auto& fd : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return double(count);
}

}  // namespace

std::vector<ProcessFigure> ProcessFigures()
{
    return {{"RSS (MiB)", ResidentMiB(), 1}, {"descriptors", OpenDescriptors(), 0}};
}
