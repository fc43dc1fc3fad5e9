/*
 * Serves reads and seeks over a byte view held in memory. The position may go past the end, where
 * reads return 0, but never below 0.
 */
#include "film/FilmBytesInput.h"

#include <algorithm>
#include <cstring>

namespace film {

std::size_t FilmBytesInput::Read(void* buffer, std::size_t count)
{
    // A seek may leave the position past the end, so this is checked before subtracting.
    if (m_position >= m_bytes.size())
        return 0;
    const std::size_t delivered = std::min(count, static_cast<std::size_t>(m_bytes.size() - m_position));
    std::memcpy(buffer, m_bytes.data() + m_position, delivered);
    m_position += delivered;
    return delivered;
}

void FilmBytesInput::SeekFromCurrent(std::int64_t offset)
{
    // back is the size of a negative offset. From position 10, an offset of -20 gives 20, which is
    // above 10, so the position stops at 0. An offset of -4 wraps the unsigned sum to 6.
    const std::uint64_t back = 0 - static_cast<std::uint64_t>(offset);
    m_position = offset < 0 && back > m_position ? 0 : m_position + static_cast<std::uint64_t>(offset);
}

}  // namespace film
