/*
 * Serves reads from one cached block of the wrapped input, and refills the block at the read
 * position whenever that position falls outside it. It tracks where the wrapped input stands so
 * that it can skip seeks that would not move it. It also keeps the lowest position at which a read
 * got nothing, so that later reads from there return 0 without asking the input again.
 */
#include "film/ReadAheadFilmInput.h"

#include <algorithm>
#include <cstring>

namespace film {

ReadAheadFilmInput::ReadAheadFilmInput(FilmInput& input, std::optional<std::uint64_t> fileLength, std::size_t blockSize)
    : m_input(input),
      m_blockSize(blockSize),
      m_block(std::make_unique_for_overwrite<unsigned char[]>(blockSize)),
      m_fileLength(fileLength)
{
}

void ReadAheadFilmInput::FillBlockAt(std::uint64_t position)
{
    m_blockLength = 0;
    // At or past the known length no read is made, and the end is recorded as found.
    if (m_fileLength && position >= *m_fileLength) {
        m_nothingFrom = std::min(position, m_nothingFrom.value_or(position));
        return;
    }
    // Capped at the bytes left: with a length of 3000 and a block of 2048, a fill at 2048 asks for
    // 952.
    const std::size_t wanted =
        m_fileLength ? static_cast<std::size_t>(std::min<std::uint64_t>(m_blockSize, *m_fileLength - position))
                     : m_blockSize;
    if (position != m_inputPosition) {
        m_input.SeekFromStart(position);
        m_inputPosition = position;
    }
    m_blockStart = position;
    // One read: a short one need not mean the end, so only a read that gets nothing marks it.
    m_blockLength = m_input.Read(m_block.get(), wanted);
    m_inputPosition += m_blockLength;
    if (m_blockLength == 0)
        m_nothingFrom = std::min(position, m_nothingFrom.value_or(position));
}

std::size_t ReadAheadFilmInput::Read(void* buffer, std::size_t count)
{
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t delivered = 0;
    while (delivered < count && !(m_nothingFrom && m_position >= *m_nothingFrom)) {
        if (m_position < m_blockStart || m_position >= m_blockStart + m_blockLength) {
            FillBlockAt(m_position);
            if (m_blockLength == 0)
                break;
        }
        // The block check above keeps offset below m_blockLength, so n is at least 1.
        const std::size_t offset = static_cast<std::size_t>(m_position - m_blockStart);
        const std::size_t n = std::min(count - delivered, m_blockLength - offset);
        std::memcpy(out + delivered, m_block.get() + offset, n);
        delivered += n;
        m_position += n;
    }
    return delivered;
}

void ReadAheadFilmInput::SeekFromStart(std::uint64_t position)
{
    m_position = position;
}

void ReadAheadFilmInput::SeekFromCurrent(std::int64_t offset)
{
    const std::uint64_t target = m_position + static_cast<std::uint64_t>(offset);  // wraps when before the start
    // Unsigned wrap: from 5 with an offset of -10 the target is huge and above 5, so this branch
    // hands the seek to the wrapped input.
    if (offset < 0 && target > m_position) {
        // Before the start: the wrapped input decides; a file raises its error, one that clamps is at 0.
        m_input.SeekFromStart(m_position);
        m_inputPosition = m_position;
        m_input.SeekFromCurrent(offset);
        m_inputPosition = m_position = 0;
        return;
    }
    m_position = target;
}

}  // namespace film
