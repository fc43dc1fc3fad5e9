#include <exception>
#include <iostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/framework/include/ConsoleProgram.h"
#include "cli/CommandLine.h"
#include "cli/ConvertCommand.h"
#include "cli/ExitStatus.h"
#include "cli/InfoCommand.h"

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);  // thousands of lines for a folder of films
    const ConsoleProgram program(argc, argv);
    try {
        return std::visit(
            [](const auto& request) -> int {
                using Request = std::decay_t<decltype(request)>;
                if constexpr (std::is_same_v<Request, HelpRequest>) {
                    std::cout << UsageText;
                    return ExitDone;
                } else if constexpr (std::is_same_v<Request, VersionRequest>) {
                    std::cout << VersionText;
                    return ExitDone;
                } else if constexpr (std::is_same_v<Request, UsageError>) {
                    std::cerr << "reelwright-cli: " << request.message << "\n"
                              << "Try 'reelwright-cli --help' for more information.\n";
                    return ExitFailed;
                } else if constexpr (std::is_same_v<Request, InfoRequest>) {
                    return RunInfo(request, std::cout, std::cerr);
                } else {
                    return RunConvert(request, std::cout, std::cerr);
                }
            },
            ParseCommandLine(program.Arguments()));
    } catch (const std::exception& error) {
        std::cerr << "reelwright-cli: " << error.what() << '\n';
        return ExitFailed;
    }
}
