// How a CFile names its file, alike on every system: by its full path, as FullFileName gives it.
#include "framework/include/CFile.h"

#include "framework/include/FileNames.h"

CString CFile::GetFilePath() const
{
    return IsOpen() ? NameForErrors() : CString();
}

void CFile::ThrowFailure(int osError) const
{
    // The error code is taken before the path is resolved: resolving it makes system calls of its own.
    CFileException::ThrowOsError(osError, NameForErrors());
}

CString CFile::NameForErrors() const
{
    return CString(FullFileName(m_strFilePath.str()));
}
