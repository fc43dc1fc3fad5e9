// CFile's flow, alike on every system: the checks, the loops and what Close and Abort do with an output,
// over the system's half (SystemFile.h) and its output in progress (OutputInProgress.h).
#include "framework/include/CFile.h"

#include "framework/common/files/OutputInProgress.h"
#include "framework/common/files/SystemFile.h"
#include "framework/include/FileNames.h"

CFile::CFile() = default;

CFile::~CFile()
{
    // The destructor abandons rather than commits, so an output never closed leaves nothing under
    // its name; Abort ignores close errors, so no failure throws from here.
    Abort();
}

BOOL CFile::Open(LPCSTR path, UINT flags, CFileException* error)
{
    const CString given(path);  // a copy: path may be this object's own, which the next lines let go
    // Whatever this object had open is abandoned first, an uncommitted output included, so a
    // failed Open leaves the object closed and without a path.
    Abort();
    m_strFilePath.Empty();

    const auto fail = [&](int cause, int osError) {
        if (error)
            *error = CFileException(cause, osError, CString(FullFileName(given.str())));
        return FALSE;
    };
    // An empty path fails as a bad path without any system call.
    if (given.IsEmpty())
        return fail(CFileException::badPath, SystemFile::kNoSuchPath);

    std::unique_ptr<OutputInProgress> output;
    ULONGLONG length = 0;  // an output begins empty
    LONGLONG modified = 0;
    int handle;
    int failure = 0;
    if (flags & modeCreate) {
        output = std::make_unique<OutputInProgress>();
        // With modeCreate the file is written aside through OutputInProgress. Replacing is allowed
        // unless modeNoReplace is set, and low two bits equal to modeReadWrite make it readable as
        // well. The length and time stay 0 for a new output.
        handle = output->Begin(given.str(), !(flags & modeNoReplace), (flags & 0x3) == modeReadWrite, failure);
    } else {
        handle = SystemFile::OpenExisting(given.str(), flags, failure, length, modified);
    }
    if (handle == hFileNull)
        return fail(SystemFile::OpenFailureCause(given.str(), failure, output != nullptr), failure);
    m_hFile = handle;
    m_lengthAtOpen = length;
    m_modifiedAtOpen = modified;
    m_pOutput = std::move(output);
    m_strFilePath = given;
    return TRUE;
}

std::size_t CFile::Read(void* buffer, std::size_t count)
{
    ThrowIfClosed();
    auto* at = static_cast<char*>(buffer);
    std::size_t got = 0;
    // ReadSome may move fewer bytes than asked, so reads repeat until count is reached or one
    // moves 0 at the end of the file. Asked for 100 with 60 left, Read returns 60.
    while (got < count) {
        std::size_t n = 0;
        if (const int failure = SystemFile::ReadSome(m_hFile, at + got, count - got, n))
            ThrowFailure(failure);
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

void CFile::Write(const void* data, std::size_t count)
{
    ThrowIfClosed();
    const auto* at = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < count) {
        std::size_t n = 0;
        if (const int failure = SystemFile::WriteSome(m_hFile, at + written, count - written, n))
            ThrowFailure(failure);
        // A write that places nothing yet reports no error would loop forever, so it is reported
        // as a full disk.
        if (n == 0)
            throw CFileException(CFileException::diskFull, SystemFile::kDiskFull, NameForErrors());
        written += n;
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    ThrowIfClosed();
    ULONGLONG position = 0;
    if (const int failure = SystemFile::Seek(m_hFile, offset, from, position))
        throw CFileException(CFileException::badSeek, failure, NameForErrors());
    return position;
}

ULONGLONG CFile::GetLength() const
{
    ThrowIfClosed();
    ULONGLONG length = 0;
    if (const int failure = SystemFile::Length(m_hFile, length))
        ThrowFailure(failure);
    return length;
}

FileIdentity CFile::GetIdentity() const
{
    ThrowIfClosed();
    FileIdentity identity;
    if (const int failure = SystemFile::Identity(m_hFile, identity))
        ThrowFailure(failure);
    return identity;
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    // An output is finished by committing it, and the commit closes its handle; only a plain file
    // is closed below.
    if (m_pOutput) {
        CommitOutput();
        return;
    }
    const int handle = m_hFile;
    // The handle is cleared before the result is checked, so a failing close still leaves the
    // object closed and nothing closes it twice.
    m_hFile = hFileNull;
    if (const int failure = SystemFile::Close(handle))
        ThrowFailure(failure);
}

void CFile::CommitOutput()
{
    // The output closes its own handle once it has its name.
    if (const int failure = m_pOutput->Commit()) {
        // A failed commit discards the output before throwing, so whatever had the name stays
        // untouched and the object ends closed.
        Abort();
        ThrowFailure(failure);
    }
    m_pOutput.reset();
    m_hFile = hFileNull;
}

void CFile::Abort()
{
    if (m_pOutput)
        m_pOutput.reset();  // closes the handle, and so removes the unfinished file
    else if (IsOpen())
        SystemFile::Close(m_hFile);
    m_hFile = hFileNull;
}

void CFile::ThrowIfClosed() const
{
    if (!IsOpen())
        throw CFileException(CFileException::invalidFile, SystemFile::kBadHandle, NameForErrors());
}
