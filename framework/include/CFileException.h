#pragma once

#include "framework/include/CString.h"
#include "framework/include/WinDef.h"

#include <exception>

// A failure of the file layer. Thrown by value (catch it by reference); nothing to delete.
class CFileException : public std::exception {
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
        fileExists,   // an output that may not replace a file found its name taken
        fileChanged,  // a file's length changed while it was copied
        isFolder,     // an output's name is a folder's
        readOnly,     // the file system is mounted read-only
    };

    explicit CFileException(int cause = none, LONG osError = -1, LPCSTR fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }

    // The cause for a system error code: errno, or GetLastError's on Windows.
    static int OsErrorToException(LONG osError);
    // Throws the exception for a system error code, naming the file if one is given.
    [[noreturn]] static void ThrowOsError(LONG osError, LPCSTR fileName = nullptr)
    {
        throw CFileException(OsErrorToException(osError), osError, fileName);
    }

    const char* what() const noexcept override { return "file error"; }

    int m_cause;
    LONG m_lOsError;        // the system error code, or -1 when the failure has none
    CString m_strFileName;  // empty when the failure names no file
};
