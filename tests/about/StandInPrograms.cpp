/*
 * Puts a temporary folder first on PATH, so tests can install shell scripts that record each
 * start's arguments in place of real programs, and points the classes-root lookup at test keys.
 * The constructor saves PATH and the destructor puts it back, or removes it if it was unset. Add
 * writes a script, and Starts parses that script's record file.
 */
#include "tests/about/StandInPrograms.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>

StandInPrograms::StandInPrograms()
{
    if (const char* path = std::getenv("PATH"))
        m_savedPath = path;
    const std::string bin = m_folder.path().toStdString();
    // The old PATH is not kept after the folder; only /usr/bin and /bin follow it.
    setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
    SetClassesRootForTesting(ClassesRootKeys{});
}

StandInPrograms::~StandInPrograms()
{
    SetClassesRootForTesting(std::nullopt);
    if (m_savedPath)
        setenv("PATH", m_savedPath->c_str(), 1);
    else
        unsetenv("PATH");
}

void StandInPrograms::Add(const std::string& name, const std::string& tail)
{
    // One start per line of the record, each argument ended by a NUL.
    const QString file = m_folder.filePath(QString::fromStdString(name));
    std::ofstream(file.toStdString()) << "#!/bin/sh\n"
                                      << "for a in \"$@\"; do printf '%s\\0' \"$a\"; done >> '" << RecordOf(name) << "'\n"
                                      << "echo >> '" << RecordOf(name) << "'\n"
                                      << tail << "\n";
    // Owner read, write and execute; without the execute bit the script could not be started by
    // name.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::vector<std::vector<std::string>> StandInPrograms::Starts(const std::string& name) const
{
    std::ifstream record(RecordOf(name));
    const std::string text{std::istreambuf_iterator<char>(record), std::istreambuf_iterator<char>()};
    std::vector<std::vector<std::string>> starts;
    std::vector<std::string> arguments;
    std::string argument;
    // A newline ends a start only when no argument is being built: the record "a\0b\0\n" gives one
    // start with arguments a and b.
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
    // Polls every 10 ms for up to five seconds for scripts that record late, then returns what it
    // has, which may be fewer than count.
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
    return m_folder.filePath(QString::fromStdString(name + ".record")).toStdString();
}
