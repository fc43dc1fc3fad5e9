#pragma once

// An output written aside: a new file in its destination folder that takes its name only when it is
// committed, so that whatever had the name stays as it was until then and is never half-written. Each
// system gives its own (posix/files/OutputInProgress.cpp, win32/files/OutputInProgress.cpp): an unnamed
// file or a hidden temporary name on POSIX, a file marked for deletion until it takes its name on Windows,
// so that an output never completed leaves nothing behind.
#include <memory>
#include <string>

class OutputInProgress {
public:
    OutputInProgress();
    ~OutputInProgress();  // discards what was not committed
    OutputInProgress(const OutputInProgress&) = delete;
    OutputInProgress& operator=(const OutputInProgress&) = delete;

    // Looks at what has the name now and makes the new file, open for writing (and reading, with
    // readWrite) and kept from everyone else. What has the name is refused when it may not be replaced,
    // when it is not a regular file, when we may not write it, or when it is open elsewhere (a sharing
    // violation); otherwise it is held until the commit. A symbolic link at the name is replaced, never
    // followed. Returns the new file's handle, which stays the output's own, or CFile::hFileNull with
    // error set.
    int Begin(const std::string& path, bool replace, bool readWrite, int& error);
    // The moment of replacement: flushes the new file to disk, moves it to its name (replacing what had
    // it, unless not to be replaced) and closes it. Returns 0 or the error of the step that failed; a
    // failure before the move leaves the new file for Discard.
    int Commit();
    // Closes and removes the new file if it has not taken its name, and lets go of what had the name.
    // Never fails.
    void Discard();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
