#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What one run of the built reelwright-cli gave.
struct CliResult {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// Runs reelwright-cli with arguments in workingFolder, as a script would, with no shell in between.
CliResult RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder);
