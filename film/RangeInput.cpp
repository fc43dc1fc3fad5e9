/*
 * Serves reads from a window of the wrapped input, seeking it before every read, so that the
 * wrapped input's own position never matters.
 */
#include "film/RangeInput.h"

#include <algorithm>

namespace film {

std::size_t RangeInput::Read(void* buffer, std::size_t count)
{
    if (m_position >= m_length)
        return 0;
    // E.g. length 100, position 90, count 64: 10 bytes are asked for.
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count, m_length - m_position));
    m_input.SeekFromStart(m_offset + m_position);
    const std::size_t delivered = m_input.Read(buffer, wanted);
    m_position += delivered;
    return delivered;
}

void RangeInput::SeekFromCurrent(std::int64_t offset)
{
    m_position = MovedPosition(m_position, offset);
}

}  // namespace film
