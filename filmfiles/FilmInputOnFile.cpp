/*
 * Adapts a borrowed CFile to the film conversion's input interface, passing each read, seek,
 * length query and close straight to it.
 */
#include "filmfiles/FilmInputOnFile.h"

std::size_t FilmInputOnFile::Read(void* buffer, std::size_t count)
{
    return m_file.Read(buffer, count);
}

void FilmInputOnFile::SeekFromStart(std::uint64_t position)
{
    // The unsigned position is cast to the file's signed offset type.
    m_file.Seek(static_cast<LONGLONG>(position), CFile::begin);
}

void FilmInputOnFile::SeekFromCurrent(std::int64_t offset)
{
    m_file.Seek(offset, CFile::current);
}

std::uint64_t FilmInputOnFile::Length()
{
    return m_file.GetLength();
}

void FilmInputOnFile::RaiseChangedWhileCopied()
{
    throw CFileException(CFileException::fileChanged, -1, m_file.GetFilePath());
}

void FilmInputOnFile::Close()
{
    m_file.Close();
}
