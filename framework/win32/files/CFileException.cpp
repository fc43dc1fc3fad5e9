/*
 * Maps a Windows error code to one of CFileException's cause values. Several codes share one
 * cause: for example, ERROR_PATH_NOT_FOUND, ERROR_INVALID_DRIVE and ERROR_DIRECTORY all give
 * badPath.
 */
#include "framework/include/CFileException.h"

#include <windows.h>

// The causes for the system's error codes (GetLastError).
int CFileException::OsErrorToException(LONG osError)
{
    switch (osError) {
    case ERROR_SUCCESS: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    // A folder opened for output also fails with ERROR_ACCESS_DENIED; SystemFile::OpenFailureCause
    // reports that case as isFolder before it falls back to this switch.
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_ACCESS:
    case ERROR_NETWORK_ACCESS_DENIED: return accessDenied;
    case ERROR_WRITE_PROTECT: return readOnly;  // a write-protected medium, or a file system mounted read-only
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_CANNOT_MAKE: return directoryFull;
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK_ON_DEVICE: return badSeek;
    case ERROR_CRC:
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE: return hardIO;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    // OutputInProgress returns ERROR_FILE_EXISTS when replacing is not allowed, and turns
    // ERROR_ALREADY_EXISTS from its rename into it.
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return fileExists;
    // Any code not listed, including ones added to the system later, gives genericException.
    default: return genericException;
    }
}
