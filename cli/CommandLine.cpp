/*
 * Turns the arguments after the program's name into one of five requests: help, version, info,
 * convert or a usage error. ParseCommandLine first looks for the help and version flags ahead of
 * any "--", then hands the rest to the parser of the named command. Both command parsers share
 * SplitArguments, which walks the arguments after the command and passes each option to a callback
 * for that command. The callback may take a following value by advancing the shared index. The
 * usage and version texts are kept here for the caller to print.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "res/ReelwrightVersion.h"

// REELWRIGHT_VERSION must expand to a string literal, which the compiler joins with the literals
// beside it.
const char* const VersionText = "reelwright-cli " REELWRIGHT_VERSION "\n";

const char* const UsageText =
    "Usage: reelwright-cli info [--json] FILE...\n"
    "       reelwright-cli convert FILE... [-o OUTPUT] [--force] [--data-fork] [--ignore-crc]\n"
    "       reelwright-cli convert FILE... [--into FOLDER] [--template TEMPLATE] [--force] [--data-fork] "
    "[--ignore-crc]\n"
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
    "    --into FOLDER        write the outputs into FOLDER\n"
    "    --template TEMPLATE  name the outputs from TEMPLATE (default {title}-f):\n"
    "                         {title} the input's name without its extension,\n"
    "                         {name} {map} {type} {players} from the film's header,\n"
    "                         {date} the input's modification date (YYYY-MM-DD);\n"
    "                         names are cut to 31 characters, characters Windows\n"
    "                         cannot hold in a name become \"_\", and a name taken\n"
    "                         is numbered (NAME-2, NAME-3, ...) unless --force;\n"
    "                         two inputs never get the same name\n"
    "    --force              replace an existing output file\n"
    "    --data-fork          write exactly the data fork a MacBinary header gives;\n"
    "                         refused when the header does not fit the file\n"
    "    --ignore-crc         convert even when the wrapper's CRC does not match\n"
    "\n"
    "Exit status: 0 done, 1 a conversion was refused, 2 a usage or file error.\n";

namespace {
// A lone "-" needs more than one character to count as an option, so it is taken as a file.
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
    // Once "--" has been seen, every later argument is a file, even one such as "--json".
    bool optionsEnded = false;
    // Starts at 1 because arguments[0] is the command's name.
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
                                    // --json may be repeated; any other option is an error.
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

// An option of convert that takes a value: what it needs, and where the value goes (an error text or nothing).
std::optional<std::string> SetConvertValue(ConvertRequest& request, const std::string& option, const std::string& value)
{
    // Anything that is neither -o/--output nor --into is taken as --template, the only other
    // option ParseConvert lets through.
    if (option == "-o" || option == "--output") {
        request.output = value;
    } else if (option == "--into") {
        // An empty FOLDER, as in --into "", is refused here.
        if (value.empty())
            return "--into needs a FOLDER";
        request.into = value;
    } else {
        // Parse gives either the template or an error text, and the error text becomes this
        // option's error.
        auto parsed = OutputNameTemplate::Parse(value);
        if (auto* error = std::get_if<std::string>(&parsed))
            return *error;
        request.nameTemplate = std::get<OutputNameTemplate>(std::move(parsed));
    }
    return std::nullopt;
}

CommandLine ParseConvert(const std::vector<std::string>& arguments)
{
    ConvertRequest request;
    std::vector<std::string> valuesGiven;
    auto error = SplitArguments(
        arguments, request.files, [&](const std::string& option, std::size_t& i) -> std::optional<std::string> {
            // These three flags may be repeated without error.
            for (auto [name, flag] : {std::pair{"--force", &request.force}, std::pair{"--data-fork", &request.dataFork},
                                      std::pair{"--ignore-crc", &request.ignoreCrc}}) {
                if (option == name) {
                    *flag = true;
                    return std::nullopt;
                }
            }
            const bool output = option == "-o" || option == "--output";
            if (!output && option != "--into" && option != "--template")
                return UnknownOption("convert", option);
            // -o and --output share one slot, so "-o a --output b" gives "only one --output may be
            // given".
            const std::string which = output ? "-o" : option;
            if (std::find(valuesGiven.begin(), valuesGiven.end(), which) != valuesGiven.end())
                return "only one " + option + " may be given";
            valuesGiven.push_back(which);
            // A value option as the last argument has nothing to take, so "convert f --into" gives
            // "--into needs a FOLDER".
            if (i + 1 == arguments.size())
                return option + (output               ? " needs an OUTPUT file"
                                 : option == "--into" ? " needs a FOLDER"
                                                      : " needs a TEMPLATE");
            // ++i moves past the value so that SplitArguments does not read it as a file; a value
            // beginning with "-" is still taken as the value.
            return SetConvertValue(request, option, arguments[++i]);
        });
    if (error)
        return *error;
    if (request.files.empty())
        return UsageError{"convert needs at least one FILE"};
    // These checks run after every argument has been read, so the order of the options on the line
    // does not matter.
    if (request.output && request.files.size() > 1)
        return UsageError{"-o goes with one FILE only"};
    if (request.output && (request.into || request.nameTemplate))
        return UsageError{"-o names the output itself; it does not go with --into or --template"};
    return request;
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    // Help and version are looked for only before "--", so after it a file named "--help" is just
    // a file. Before it they win over any command or error: "convert --bogus --help" gives help.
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
