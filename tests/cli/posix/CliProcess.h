#pragma once

// reelwright-cli as a process a test can watch, interrupt, and start with system calls refused or with
// its standard output on a descriptor of the test's choosing.
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/cli/CliRun.h"
#include "tests/cli/posix/RefusedCalls.h"

struct CliOptions {
    RefusedCalls refused;
    int standardOutput = -1;  // a descriptor the program writes its standard output to; captured when -1
    long fileSizeLimit = -1;  // RLIMIT_FSIZE in bytes, with SIGXFSZ as a shell leaves it; none when -1
};

// Started with arguments in workingFolder, as a script would start it. Output goes to files, not pipes,
// so a long output can never stall it. A signal that ends it gives 128 + the signal as its exit status.
class CliProcess {
public:
    CliProcess(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
               const CliOptions& options = {});
    // Kills the program if it still runs.
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    // Waits for the program to end.
    CliResult Wait();

private:
    std::filesystem::path m_out;
    std::filesystem::path m_err;
    pid_t m_pid = -1;
};

CliResult RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
                 const CliOptions& options);
