/*
 * Keeps a file's bytes, position and mode in memory. Every read, seek, write and create first
 * passes through BeginCall, which counts calls per operation and throws once the limit set by
 * FailAfter is reached; Close is never counted. CreateForWriting clears the contents, and Close
 * leaves Bytes() readable.
 */
#include "film/MemoryFilmFile.h"

#include <algorithm>
#include <cstring>

MemoryFilmFile::MemoryFilmFile(std::string bytes) : m_bytes(std::move(bytes)), m_mode(Mode::Reading) {}

void MemoryFilmFile::FailAfter(Operation operation, std::size_t successfulCalls)
{
    // The limit counts from the calls made so far: after 3 reads, FailAfter(Read, 2) lets reads 4
    // and 5 through and makes read 6 throw.
    m_failAfter[static_cast<std::size_t>(operation)] = m_calls[static_cast<std::size_t>(operation)] + successfulCalls;
}

void MemoryFilmFile::LimitReadLength(std::size_t maximum)
{
    m_readLengthLimit = maximum;
}

bool MemoryFilmFile::IsOpen() const
{
    return m_mode != Mode::Closed;
}

std::size_t MemoryFilmFile::Read(void* buffer, std::size_t count)
{
    BeginCall(Operation::Read);
    if (m_mode != Mode::Reading)
        throw MemoryFilmFileError("read from a stream not open for reading");
    // A position sought past the end also lands here and reads nothing.
    if (m_position >= m_bytes.size())
        return 0;
    const std::size_t delivered = std::min({count, m_readLengthLimit, static_cast<std::size_t>(m_bytes.size() - m_position)});
    std::memcpy(buffer, m_bytes.data() + m_position, delivered);
    m_position += delivered;
    return delivered;
}

void MemoryFilmFile::SeekFromStart(std::uint64_t position)
{
    BeginCall(Operation::Seek);
    RequireOpen("seek");
    m_position = position;
}

void MemoryFilmFile::SeekFromCurrent(std::int64_t offset)
{
    BeginCall(Operation::Seek);
    RequireOpen("seek");
    // Moving before position 0 throws; moving past the end is allowed.
    if (offset < 0 && 0 - static_cast<std::uint64_t>(offset) > m_position)
        throw MemoryFilmFileError("seek before the start of the stream");
    m_position += static_cast<std::uint64_t>(offset);
}

void MemoryFilmFile::Write(const void* data, std::size_t count)
{
    BeginCall(Operation::Write);
    if (m_mode != Mode::Writing)
        throw MemoryFilmFileError("write to a stream not open for writing");
    // With 10 bytes and position 15, writing 3 bytes grows the text to 18 bytes, with bytes 10 to
    // 14 zero.
    if (m_bytes.size() < m_position + count)
        m_bytes.resize(m_position + count, '\0');
    std::memcpy(m_bytes.data() + m_position, data, count);
    m_position += count;
    m_writeLengths.push_back(count);
}

void MemoryFilmFile::CreateForWriting(const std::string& path)
{
    BeginCall(Operation::Create);
    m_bytes.clear();
    m_position = 0;
    m_writeLengths.clear();
    m_createdPath = path;
    m_mode = Mode::Writing;
}

void MemoryFilmFile::Close()
{
    m_mode = Mode::Closed;
}

void MemoryFilmFile::BeginCall(Operation operation)
{
    const auto index = static_cast<std::size_t>(operation);
    const std::optional<std::size_t>& limit = m_failAfter[index];
    // The failing call is not counted, so every later call fails too.
    if (limit && m_calls[index] >= *limit)
        throw MemoryFilmFileError("simulated failure");
    ++m_calls[index];
}

void MemoryFilmFile::RequireOpen(const char* what) const
{
    if (m_mode == Mode::Closed)
        throw MemoryFilmFileError(std::string(what) + " on a closed stream");
}
