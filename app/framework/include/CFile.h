#pragma once

#include "app/framework/include/CFileException.h"
#include "app/framework/include/CString.h"
#include "app/framework/include/WinDef.h"

#include <cstddef>

// A file for exclusive use. Every open, reading and writing alike, keeps the file from everyone else (an
// exclusive lock on a POSIX descriptor; share mode 0 on Windows), so a file that is open anywhere else
// (another process, or another CFile under any name, link or symlink) is refused with a sharing violation,
// and an output is never emptied before it is ours. Only regular files are opened. Failures throw
// CFileException, except Open's, which returns FALSE.
class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010, // every open is exclusive; accepted for the callers' sake
        modeCreate = 0x1000,     // create the file, or empty it once it is locked
        typeBinary = 0x8000,     // bytes always pass unchanged; accepted for the callers' sake
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
    static constexpr int hFileNull = -1;

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens path (a file already open in this object is closed first). On failure returns FALSE and, if
    // error is given, fills it with the cause, the system's error code and the path as given.
    BOOL Open(LPCSTR path, UINT flags, CFileException* error = nullptr);
    // Open, raising its failure as the CFileException Open would have filled in.
    void OpenOrThrow(LPCSTR path, UINT flags)
    {
        CFileException error;
        if (!Open(path, flags, &error))
            throw error;
    }
    // Reads up to count bytes; returns how many it got, 0 at the end. Failures name no file.
    std::size_t Read(void* buffer, std::size_t count);
    // Writes all count bytes; a write that cannot place them all throws diskFull. Failures name the full path.
    void Write(const void* data, std::size_t count);
    // Returns the new position. Failures (badSeek) name no file.
    ULONGLONG Seek(LONGLONG offset, UINT from);
    // Does nothing when closed. A failure names no file; the descriptor is released all the same.
    void Close();
    // The full path of the open file; empty when closed. A relative name is resolved against the current
    // directory when asked (a getcwd per open would cost every read-only open for nothing); the program
    // never changes directory while a file is open.
    CString GetFilePath() const;

    bool IsOpen() const { return m_hFile != hFileNull; }

    int m_hFile = hFileNull;  // the descriptor; on Windows the HANDLE, whose value fits in 32 bits

private:
    void ThrowIfClosed() const;

    CString m_strFilePath;  // as given to Open
};
