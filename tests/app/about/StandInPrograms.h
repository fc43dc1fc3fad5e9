#pragma once

// Programs of the test's own, found first on PATH, each writing the arguments it was started with to a
// record; the desktop's web-page handler (HKEY_CLASSES_ROOT) is the test's too, empty unless given.
#include <string>
#include <vector>

#include "framework/testing/RegistryTesting.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/Scratch.h"

class StandInPrograms {
public:
    StandInPrograms();
    ~StandInPrograms();
    StandInPrograms(const StandInPrograms&) = delete;
    StandInPrograms& operator=(const StandInPrograms&) = delete;

    // A program that records its arguments and then runs `tail` (shell text of the test's own).
    void Add(const std::string& name, const std::string& tail = "exit 0");
    // The arguments of each start of the program, oldest first.
    std::vector<std::vector<std::string>> Starts(const std::string& name) const;
    // The same, once at least `count` starts are recorded or a few seconds have passed: for programs
    // that are started without waiting for them.
    std::vector<std::vector<std::string>> StartsAfterWaitingFor(const std::string& name, std::size_t count) const;
    void SetClassesRoot(const ClassesRootKeys& keys);

private:
    std::string RecordOf(const std::string& name) const;

    ScratchFolder m_folder;
    ScopedEnvironment m_path{"PATH", m_folder.Path().string() + ":/usr/bin:/bin"};
};
