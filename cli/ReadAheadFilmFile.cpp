#include "ReadAheadFilmFile.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

ReadAheadFilmFile::ReadAheadFilmFile(FilmFile& file, std::size_t blockSize) : m_file(file), m_block(blockSize) {}

bool ReadAheadFilmFile::IsOpen() const { return m_file.IsOpen(); }

bool ReadAheadFilmFile::BlockHolds(std::uint64_t position) const
{
    // Past the end of a block that reached the end of the file there is nothing more to read.
    return m_blockValid && position >= m_blockStart
        && (position < m_blockStart + m_blockLength || m_blockReachesEnd);
}

void ReadAheadFilmFile::FillBlockAt(std::uint64_t position)
{
    m_blockValid = false;
    m_file.SeekFromStart(position);
    std::size_t length = 0;
    // A short read need not mean the end; only a read that gets nothing does.
    while (length < m_block.size()) {
        const std::size_t got = m_file.Read(m_block.data() + length, m_block.size() - length);
        if (got == 0)
            break;
        length += got;
    }
    m_blockStart = position;
    m_blockLength = length;
    m_blockReachesEnd = length < m_block.size();
    m_blockValid = true;
}

std::size_t ReadAheadFilmFile::Read(void* buffer, std::size_t count)
{
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t delivered = 0;
    while (delivered < count) {
        if (!BlockHolds(m_position))
            FillBlockAt(m_position);
        const std::uint64_t blockEnd = m_blockStart + m_blockLength;
        if (m_position >= blockEnd)
            break;
        const std::size_t offset = static_cast<std::size_t>(m_position - m_blockStart);
        const std::size_t n = std::min<std::uint64_t>(count - delivered, blockEnd - m_position);
        std::memcpy(out + delivered, m_block.data() + offset, n);
        delivered += n;
        m_position += n;
    }
    return delivered;
}

void ReadAheadFilmFile::SeekFromStart(std::uint64_t position) { m_position = position; }

void ReadAheadFilmFile::SeekFromCurrent(std::int64_t offset)
{
    const std::uint64_t target = m_position + static_cast<std::uint64_t>(offset);  // wraps when before the start
    if (offset < 0 && target > m_position) {
        // Before the start: the wrapped file decides; a real file raises its error, one that clamps is at 0.
        m_file.SeekFromStart(m_position);
        m_file.SeekFromCurrent(offset);
        m_position = 0;
        return;
    }
    m_position = target;
}

void ReadAheadFilmFile::Write(const void*, std::size_t) { throw std::logic_error("ReadAheadFilmFile is for reading only"); }

void ReadAheadFilmFile::CreateForWriting(const std::string&)
{
    throw std::logic_error("ReadAheadFilmFile is for reading only");
}

void ReadAheadFilmFile::Close()
{
    m_blockValid = false;
    m_file.Close();
}
