#pragma once

#include "framework/include/CFileException.h"
#include "framework/include/CString.h"
#include "framework/include/FileIdentity.h"
#include "framework/include/WinDef.h"

#include <cstddef>
#include <memory>

class OutputInProgress;

// A file for exclusive use. Every open, reading and writing alike, keeps the file from everyone else (an
// exclusive lock on a POSIX descriptor; share mode 0 on Windows), so a file that is open anywhere else
// (another process, or another CFile under any name, link or symlink) is refused with a sharing violation.
// Only regular files are opened.
//
// An output (modeCreate) is never written in place. It is a new file in the destination folder, unnamed
// where the file system allows it, and nothing under its name changes until Close completes it: flushed to
// disk, moved to its name (replacing what had it, unless modeNoReplace), the folder flushed. Abort, a
// failing Close or the object's destruction removes it instead, leaving whatever had the name as it was.
// A file at the name that is open elsewhere refuses the output at Open; a symbolic link at the name is
// replaced, never followed. On POSIX the lock keeps out programs that lock too; one that does not lock can
// still write a file while it is ours (Windows keeps everyone out).
//
// Every failure names the file by its full path. Failures throw CFileException, except Open's, which
// returns FALSE.
class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,  // every open is exclusive; accepted for the callers' sake
        modeCreate = 0x1000,      // a new output, written aside until Close completes it
        modeNoReplace = 0x4000,   // with modeCreate: a name that exists is refused (fileExists), at Open and at Close
        typeBinary = 0x8000,      // bytes always pass unchanged; accepted for the callers' sake
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
    static constexpr int hFileNull = -1;

    CFile();
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens path (a file already open in this object is aborted first). On failure returns FALSE and, if
    // error is given, fills it with the cause, the system's error code and the full path.
    BOOL Open(LPCSTR path, UINT flags, CFileException* error = nullptr);
    // Open, raising its failure as the CFileException Open would have filled in.
    void OpenOrThrow(LPCSTR path, UINT flags)
    {
        CFileException error;
        if (!Open(path, flags, &error))
            throw error;
    }
    // Reads up to count bytes; returns how many it got, 0 at the end.
    std::size_t Read(void* buffer, std::size_t count);
    // Writes all count bytes; a write that cannot place them all throws diskFull.
    void Write(const void* data, std::size_t count);
    // Returns the new position.
    ULONGLONG Seek(LONGLONG offset, UINT from);
    // The file's length as it stands now.
    ULONGLONG GetLength() const;
    // The file's length as Open found it (0 for an output), known without asking the system again: for a
    // reader that takes the file as it was when opened. GetLength measures it now.
    ULONGLONG GetLengthAtOpen() const { return m_lengthAtOpen; }
    // When the file was last modified as Open found it, in seconds since 1970 (UTC); 0 for an output.
    LONGLONG GetModifiedAtOpen() const { return m_modifiedAtOpen; }
    // Which file this is (FileIdentity.h); an output keeps its identity when Close gives it its name.
    FileIdentity GetIdentity() const;
    // Closes; an output is committed first (CommitOutput). Does nothing when closed. The descriptor is
    // released even when it fails, and an output that could not be committed is removed.
    void Close();
    // Closes without completing and without raising: an output in progress is removed.
    void Abort();
    // The full path of the open file; empty when closed. A relative name is resolved against the current
    // directory when asked (a getcwd per open would cost every read-only open for nothing); the program
    // never changes directory while a file is open.
    CString GetFilePath() const;

    bool IsOpen() const { return m_hFile != hFileNull; }

    int m_hFile = hFileNull;  // the descriptor; on Windows the HANDLE, whose value fits in 32 bits

private:
    // The moment an output takes its name: flushed to disk, moved to its name, the folder flushed, closed.
    void CommitOutput();
    [[noreturn]] void ThrowFailure(int osError) const;
    CString NameForErrors() const;
    void ThrowIfClosed() const;

    ULONGLONG m_lengthAtOpen = 0;
    LONGLONG m_modifiedAtOpen = 0;
    CString m_strFilePath;  // as given to the last Open that succeeded; kept after Close for errors
    std::unique_ptr<OutputInProgress> m_pOutput;  // while an output is being written
};
