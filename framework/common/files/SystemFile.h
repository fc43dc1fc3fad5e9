#pragma once

// The system's half of CFile: opening, reading, writing and closing a handle, each error the system's own
// code (errno on POSIX, GetLastError on Windows). CFile's flow over it is written once (CFile.cpp); each
// system gives its half (posix/files/CFile_unix.cpp, win32/files/CFile_win.cpp). A handle is CFile's
// m_hFile.
#include <cstddef>
#include <string>

#include "framework/include/FileIdentity.h"
#include "framework/include/WinDef.h"

namespace SystemFile {

// The codes CFile reports for its own refusals: no such folder, a write that placed nothing, a closed file.
extern const int kNoSuchPath;
extern const int kDiskFull;
extern const int kBadHandle;

// Opens an existing regular file for exclusive use as CFile's flags ask. Returns the handle, with length
// and modified (seconds since 1970, UTC) set as the open found the file, or CFile::hFileNull with error set.
int OpenExisting(const std::string& path, UINT flags, int& error, ULONGLONG& length, LONGLONG& modified);
// CFileException's cause for an open of path that failed with error; output when it was to be written.
int OpenFailureCause(const std::string& path, int error, bool output);
// One call each: got or written is what it moved, 0 at the end of a read. Return 0 or the error.
int ReadSome(int handle, void* buffer, std::size_t count, std::size_t& got);
int WriteSome(int handle, const void* data, std::size_t count, std::size_t& written);
int Seek(int handle, LONGLONG offset, UINT from, ULONGLONG& position);
int Length(int handle, ULONGLONG& length);
int Identity(int handle, FileIdentity& identity);
// Lets go of the handle, also when it fails. Returns 0 or the error.
int Close(int handle);

}  // namespace SystemFile
