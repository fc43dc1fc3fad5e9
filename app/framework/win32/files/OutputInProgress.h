#pragma once

#include <string>
#include <windows.h>

// An output written aside: a new file in its destination folder that takes its name only once it is
// complete, so that whatever had the name stays as it was until then and is never half-written. The new
// file is marked for deletion from the start and unmarked only to take its name, so the system removes it
// whenever the process ends before that, even killed outright.
class OutputInProgress {
public:
    OutputInProgress() = default;
    ~OutputInProgress() { Discard(); }
    OutputInProgress(const OutputInProgress&) = delete;
    OutputInProgress& operator=(const OutputInProgress&) = delete;

    // Looks at what has the name now and makes the new file, open with `access` and kept from everyone
    // else. What has the name is refused when it may not be replaced (ERROR_FILE_EXISTS), when it is not a
    // file on a disk, when we may not write it, or when it is open elsewhere (ERROR_SHARING_VIOLATION);
    // otherwise it is held until the move. A symbolic link at the name is replaced, never followed. Returns
    // the new file's handle, or INVALID_HANDLE_VALUE with the last error set.
    HANDLE Begin(const std::wstring& path, bool replace, DWORD access);
    // Flushes the new file to disk and moves it to its name, then closes it. Returns 0 or the error of the
    // step that failed; the new file is then left for Discard.
    DWORD Complete();
    // Closes and so removes the new file if it has not taken its name, and lets go of what had the name.
    // Never fails.
    void Discard();

private:
    DWORD HoldDestination();

    std::wstring m_path;
    bool m_replace = true;
    HANDLE m_destination = INVALID_HANDLE_VALUE;  // what had the name, held while we write
    HANDLE m_file = INVALID_HANDLE_VALUE;
};
