#include "cli/CommandLine.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "res/ReelwrightVersion.h"

const char* const VersionText = "reelwright-cli " REELWRIGHT_VERSION "\n";

const char* const UsageText =
    "Usage: reelwright-cli info [--json] FILE...\n"
    "       reelwright-cli convert FILE... [-o OUTPUT] [--force] [--data-fork] [--ignore-crc]\n"
    "       reelwright-cli --help | --version\n"
    "\n"
    "Reads Myth films, bare or wrapped in a 128-byte MacBinary envelope, and the\n"
    "Macintosh wrappers they arrive in: MacBinary I to III, BinHex 4.0, AppleSingle\n"
    "and AppleDouble.\n"
    "\n"
    "  info      shows each file's envelope, what its film header says and its wrapper\n"
    "    --json  one JSON object per file, one per line\n"
    "\n"
    "  convert   writes each MacBinary-wrapped film without its envelope (everything\n"
    "            after byte 128), and the data fork of a BinHex or AppleSingle film;\n"
    "            by default beside the input, named as the input without its\n"
    "            extension plus \"-f\"\n"
    "    -o, --output OUTPUT  the output file, for one FILE only; the game reads names\n"
    "                         of at most 31 characters\n"
    "    --force              replace an existing output file\n"
    "    --data-fork          write exactly the data fork a MacBinary header gives;\n"
    "                         refused when the header does not fit the file\n"
    "    --ignore-crc         convert even when the wrapper's CRC does not match\n"
    "\n"
    "Exit status: 0 done, 1 a conversion was refused, 2 a usage or file error.\n";

namespace {
bool IsOption(const std::string& argument)
{
    return argument.size() > 1 && argument[0] == '-';
}

// The arguments after the command, split into options (handled by the callback, which returns an
// error text or nothing) and files.
template <typename OptionHandler>
std::optional<UsageError> SplitArguments(const std::vector<std::string>& arguments, std::vector<std::string>& files,
                                         OptionHandler handleOption)
{
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || !IsOption(argument)) {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (auto error = handleOption(argument, i)) {
            return UsageError{*error};
        }
    }
    return std::nullopt;
}

std::string UnknownOption(const std::string& command, const std::string& option)
{
    return "unknown option '" + option + "' for " + command;
}

CommandLine ParseInfo(const std::vector<std::string>& arguments)
{
    InfoRequest request;
    auto error = SplitArguments(arguments, request.files,
                                [&](const std::string& option, std::size_t&) -> std::optional<std::string> {
                                    if (option != "--json")
                                        return UnknownOption("info", option);
                                    request.json = true;
                                    return std::nullopt;
                                });
    if (error)
        return *error;
    if (request.files.empty())
        return UsageError{"info needs at least one FILE"};
    return request;
}

CommandLine ParseConvert(const std::vector<std::string>& arguments)
{
    ConvertRequest request;
    auto error = SplitArguments(
        arguments, request.files, [&](const std::string& option, std::size_t& i) -> std::optional<std::string> {
            for (auto [name, flag] : {std::pair{"--force", &request.force}, std::pair{"--data-fork", &request.dataFork},
                                      std::pair{"--ignore-crc", &request.ignoreCrc}}) {
                if (option == name) {
                    *flag = true;
                    return std::nullopt;
                }
            }
            if (option != "-o" && option != "--output")
                return UnknownOption("convert", option);
            if (request.output)
                return "only one " + option + " may be given";
            if (i + 1 == arguments.size())
                return option + " needs an OUTPUT file";
            request.output = arguments[++i];
            return std::nullopt;
        });
    if (error)
        return *error;
    if (request.files.empty())
        return UsageError{"convert needs at least one FILE"};
    if (request.output && request.files.size() > 1)
        return UsageError{"-o goes with one FILE only"};
    return request;
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    if (std::any_of(arguments.begin(), optionsEnd, [](const std::string& a) { return a == "--help" || a == "-h"; }))
        return HelpRequest{};
    if (std::find(arguments.begin(), optionsEnd, "--version") != optionsEnd)
        return VersionRequest{};
    if (arguments.empty())
        return UsageError{"no command given"};
    if (arguments[0] == "info")
        return ParseInfo(arguments);
    if (arguments[0] == "convert")
        return ParseConvert(arguments);
    return UsageError{"unknown command '" + arguments[0] + "'"};
}
