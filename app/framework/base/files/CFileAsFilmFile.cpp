#include "app/framework/include/CFile.h"

// The film code's stream calls, in CFile's own terms.

void CFile::SeekFromStart(std::uint64_t position)
{
    Seek(static_cast<LONGLONG>(position), begin);
}

void CFile::SeekFromCurrent(std::int64_t offset)
{
    Seek(offset, current);
}

void CFile::CreateForWriting(const std::string& path)
{
    CFileException error;
    if (!Open(path.c_str(), modeCreate | modeWrite | typeBinary | shareExclusive, &error))
        throw error;
}
