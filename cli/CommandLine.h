#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "filmfiles/OutputNameTemplate.h"

struct HelpRequest {};
struct VersionRequest {};

struct InfoRequest {
    bool json = false;
    std::vector<std::string> files;
};

struct ConvertRequest {
    std::vector<std::string> files;
    std::optional<std::string> output;
    bool force = false;
    bool dataFork = false;   // exactly the data fork a consistent MacBinary header gives, not bytes 128 to the end
    bool ignoreCrc = false;  // convert a wrapper whose CRC does not match
    // --into and --template: outputs named from the template, in the folder or beside each input.
    std::optional<std::string> into;
    std::optional<OutputNameTemplate> nameTemplate;
};

struct UsageError {
    std::string message;
};

using CommandLine = std::variant<HelpRequest, VersionRequest, InfoRequest, ConvertRequest, UsageError>;

// Reads the arguments after the program's name. Options may stand anywhere after the command; "--" ends
// them, so a file whose name begins with "-" can still be given.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const UsageText;
extern const char* const VersionText;
