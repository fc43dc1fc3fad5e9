#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/cli/RefusedCalls.h"

// What one run of the built reelwright-cli gave.
struct CliResult {
    int exitStatus = -1;  // 128 + the signal when a signal ended it
    std::string out;
    std::string err;
};

struct CliOptions {
    RefusedCalls refused;
    int standardOutput = -1;  // a descriptor the program writes its standard output to; captured when -1
};

// reelwright-cli started with arguments in workingFolder, as a script would start it, with no shell in
// between. Output goes to files, not pipes, so a long output can never stall it.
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
                 const CliOptions& options = {});
