#include "filmfiles/FilmInputOnFile.h"

std::size_t FilmInputOnFile::Read(void* buffer, std::size_t count)
{
    return m_file.Read(buffer, count);
}

void FilmInputOnFile::SeekFromStart(std::uint64_t position)
{
    m_file.Seek(static_cast<LONGLONG>(position), CFile::begin);
}

void FilmInputOnFile::SeekFromCurrent(std::int64_t offset)
{
    m_file.Seek(offset, CFile::current);
}

void FilmInputOnFile::Close()
{
    m_file.Close();
}
