#include "tests/app/about/StandInPrograms.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>

StandInPrograms::StandInPrograms()
{
    // Every test starts with an empty classes root, so no real file association is read.
    SetClassesRootForTesting(ClassesRootKeys{});
}

StandInPrograms::~StandInPrograms()
{
    SetClassesRootForTesting(std::nullopt);
}

void StandInPrograms::Add(const std::string& name, const std::string& tail)
{
    // One start per line of the record, each argument ended by a NUL.
    const std::filesystem::path file = m_folder / name;
    // Each argument is written followed by a NUL, so blanks and newlines inside it survive. The
    // echo's newline then ends the start. `tail` runs last and sets the exit status.
    std::ofstream(file) << "#!/bin/sh\n"
                        << "for a in \"$@\"; do printf '%s\\0' \"$a\"; done >> '" << RecordOf(name) << "'\n"
                        << "echo >> '" << RecordOf(name) << "'\n"
                        << tail << "\n";
    // owner_all makes the script executable.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

std::vector<std::vector<std::string>> StandInPrograms::Starts(const std::string& name) const
{
    // A program never started has no record, and reads as no starts.
    std::ifstream record(RecordOf(name));
    const std::string text{std::istreambuf_iterator<char>(record), std::istreambuf_iterator<char>()};
    std::vector<std::vector<std::string>> starts;
    std::vector<std::string> arguments;
    std::string argument;
    for (const char c : text) {
        if (c == '\0') {
            arguments.push_back(std::exchange(argument, {}));
        } else if (c == '\n' && argument.empty()) {
            starts.push_back(std::exchange(arguments, {}));
        } else {
            argument += c;
        }
    }
    return starts;
}

std::vector<std::vector<std::string>> StandInPrograms::StartsAfterWaitingFor(const std::string& name,
                                                                             std::size_t count) const
{
    // Polls every 10 ms for up to 5 seconds, then returns whatever is recorded.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto starts = Starts(name);
    while (starts.size() < count && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        starts = Starts(name);
    }
    return starts;
}

void StandInPrograms::SetClassesRoot(const ClassesRootKeys& keys)
{
    SetClassesRootForTesting(keys);
}

std::string StandInPrograms::RecordOf(const std::string& name) const
{
    // The record sits beside the script, as "<name>.record".
    return (m_folder / (name + ".record")).string();
}
