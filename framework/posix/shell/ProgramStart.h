#pragma once

#include <chrono>
#include <string>
#include <vector>

// What became of a program started directly, without a shell, after a brief wait for it.
struct ProgramStart {
    enum class Outcome {
        NotStarted,    // detail: the errno of starting it
        Exited,        // detail: its exit status
        Killed,        // detail: the signal
        StillRunning,  // no verdict within the wait; it is reaped when it ends
    };
    Outcome outcome;
    int detail = 0;
};

// Starts words[0] (looked up on PATH unless it holds a slash) with the words as its arguments, in its own
// session, stdin from /dev/null, in `folder` if one is given; then waits up to `wait` for it to end.
ProgramStart StartProgram(const std::vector<std::string>& words, const std::string& folder,
                          std::chrono::milliseconds wait);
