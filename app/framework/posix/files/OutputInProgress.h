#pragma once

#include <string>

// An output written aside: a new file in its destination folder that takes its name only once it is
// complete, so that whatever had the name stays as it was until then and is never half-written. Where the
// file system allows, the new file has no name at all until then (O_TMPFILE), so even a process killed
// outright leaves nothing; elsewhere it has a hidden temporary name beside the output, removed by Discard
// and by an interrupted process (UnfinishedOutputs.h).
class OutputInProgress {
public:
    OutputInProgress() = default;
    ~OutputInProgress() { Discard(); }
    OutputInProgress(const OutputInProgress&) = delete;
    OutputInProgress& operator=(const OutputInProgress&) = delete;

    // Looks at what has the name now and makes the new file, open with `access` (O_WRONLY or O_RDWR) and
    // locked. What has the name is refused when it may not be replaced (EEXIST), when it is not a regular
    // file (EISDIR, ENODEV), when we may not write it, or when it is open elsewhere (EWOULDBLOCK); otherwise
    // it is locked until the end, and so is a regular file that a symbolic link at the name leads to (the
    // link itself is replaced, never followed). Returns the new file's descriptor, or -1 with errno set.
    int Begin(const std::string& path, bool replace, int access);
    // Flushes the new file to disk, moves it to its name and flushes the folder. Returns 0 or the errno of
    // the step that failed; a failure before the move leaves the new file for Discard.
    int Complete(int fd);
    // Removes the new file if it still has a temporary name, and lets go of the folder and of what had the
    // name. Never fails.
    void Discard();

private:
    int ClaimName();
    int MakeNewFile(int access);
    int PlaceUnnamed(int fd);
    int PlaceNamed();
    void NameTemporarily(std::string name);

    int m_folder = -1;
    int m_destination = -1;  // what had the name, locked while we write
    std::string m_name;
    bool m_replace = true;
    std::string m_temporaryName;  // empty while the new file has no name
    int m_cleanupEntry = -1;
};
