#include <exception>
#include <iostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/include/ConsoleProgram.h"
#include "framework/include/Interruption.h"
#include "framework/include/StandardOutput.h"
#include "cli/CommandLine.h"
#include "cli/ConvertCommand.h"
#include "cli/ExitStatus.h"
#include "cli/InfoCommand.h"

namespace {
int Run(const std::vector<std::string>& arguments, std::ostream& out)
{
    try {
        return std::visit(
            [&](const auto& request) -> int {
                using Request = std::decay_t<decltype(request)>;
                if constexpr (std::is_same_v<Request, HelpRequest>) {
                    out << UsageText;
                    return ExitDone;
                } else if constexpr (std::is_same_v<Request, VersionRequest>) {
                    out << VersionText;
                    return ExitDone;
                } else if constexpr (std::is_same_v<Request, UsageError>) {
                    std::cerr << "reelwright-cli: " << request.message << "\n"
                              << "Try 'reelwright-cli --help' for more information.\n";
                    return ExitFailed;
                } else if constexpr (std::is_same_v<Request, InfoRequest>) {
                    return RunInfo(request, out, std::cerr);
                } else {
                    return RunConvert(request, out, std::cerr);
                }
            },
            ParseCommandLine(arguments));
    } catch (const std::exception& error) {
        std::cerr << "reelwright-cli: " << error.what() << '\n';
        return ExitFailed;
    }
}
}  // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);  // thousands of lines for a folder of films
    const ConsoleProgram program(argc, argv);
    RemoveUnfinishedOutputsOnInterrupt();
    const int status = Run(program.Arguments(), StandardOutput());
    std::string problem;
    if (!FlushStandardOutput(problem)) {
        if (!problem.empty())
            std::cerr << "reelwright-cli: " << problem << '\n';
        return ExitFailed;
    }
    return status;
}
