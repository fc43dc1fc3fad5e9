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
#include "film/StopRequest.h"

namespace {
// Asked by the first Ctrl+C, SIGTERM or SIGHUP: info and convert stop between files, a copy between blocks.
film::StopRequest g_stop;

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
                    return RunInfo(request, out, std::cerr, g_stop);
                } else {
                    return RunConvert(request, out, std::cerr, g_stop);
                }
            },
            ParseCommandLine(arguments));
    } catch (const std::exception& error) {
        std::cerr << "reelwright-cli: " << error.what() << '\n';
        return ExitFailed;
    }
}

// Runs the command and writes out its output, with the console the program was given in place.
int RunProgram(int argc, char* argv[])
{
    const ConsoleProgram program(argc, argv);
    StopOnInterrupt([] { g_stop.Request(); });
    const int status = Run(program.Arguments(), StandardOutput());
    std::string problem;
    if (!FlushStandardOutput(problem)) {
        if (!problem.empty())
            std::cerr << "reelwright-cli: " << problem << '\n';
        return ExitFailed;
    }
    return status;
}
}  // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);  // thousands of lines for a folder of films
    const int status = RunProgram(argc, argv);
    // Stopped by a signal: its lines are out, and the program ends as the signal would have ended it.
    EndIfInterrupted();
    return status;
}
