/*
 * Serves a film from a string as a disk file would: the position may lie past the end, and reads
 * return what remains up to a per-read limit. Read and both kinds of seek first pass a failure
 * counter, then check that the stream is open.
 */
#include "film/memory/MemoryFilmInput.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "film/memory/MemoryFileError.h"

namespace film {

MemoryFilmInput::MemoryFilmInput(std::string bytes) : m_bytes(std::move(bytes)) {}

void MemoryFilmInput::FailAfter(Operation operation, std::size_t successfulCalls)
{
    (operation == Operation::Read ? m_reads : m_seeks).FailAfter(successfulCalls);
}

std::size_t MemoryFilmInput::Read(void* buffer, std::size_t count)
{
    m_reads.Count("read");
    RequireOpen("read");
    // A position that a seek set past the end delivers 0 rather than failing.
    if (m_position >= m_bytes.size())
        return 0;
    const std::size_t delivered =
        std::min({count, m_readLengthLimit, static_cast<std::size_t>(m_bytes.size() - m_position)});
    std::memcpy(buffer, m_bytes.data() + m_position, delivered);
    m_position += delivered;
    return delivered;
}

void MemoryFilmInput::SeekFromStart(std::uint64_t position)
{
    m_seeks.Count("seek");
    RequireOpen("seek");
    m_position = position;
}

void MemoryFilmInput::SeekFromCurrent(std::int64_t offset)
{
    m_seeks.Count("seek");
    RequireOpen("seek");
    // Negating in unsigned arithmetic also handles the most negative offset: from 3, an offset of
    // -5 gives 5, which is above 3, so it throws, while -3 lands on 0.
    if (offset < 0 && 0 - static_cast<std::uint64_t>(offset) > m_position)
        throw MemoryFileError("seek before the start of the stream");
    m_position += static_cast<std::uint64_t>(offset);
}

std::uint64_t MemoryFilmInput::Length()
{
    RequireOpen("measure");
    return m_bytes.size();
}

void MemoryFilmInput::RaiseChangedWhileCopied()
{
    throw MemoryFileError("the file changed while it was copied");
}

void MemoryFilmInput::RequireOpen(const char* operation) const
{
    if (!m_open)
        throw MemoryFileError(std::string(operation) + " on a closed stream");
}

}  // namespace film
