/*
 * Keeps a conversion's output in memory: Create starts an empty output and clears the write log,
 * Write appends to it, and Complete moves it into the named bytes. Each call first passes its own
 * FailingCalls counter, so a simulated failure throws before anything changes.
 */
#include "film/memory/MemoryConversionOutput.h"

#include "film/memory/MemoryFileError.h"

namespace film {

void MemoryConversionOutput::FailAfter(Operation operation, std::size_t successfulCalls)
{
    FailingCalls& calls = operation == Operation::Create  ? m_creates
                          : operation == Operation::Write ? m_writes
                                                          : m_completions;
    calls.FailAfter(successfulCalls);
}

void MemoryConversionOutput::Create(const std::string& name)
{
    m_creates.Count("create");
    m_inProgress.emplace();
    m_writeLengths.clear();
    m_createdName = name;
}

void MemoryConversionOutput::Write(const void* data, std::size_t count)
{
    m_writes.Count("write");
    if (!m_inProgress)
        throw MemoryFileError("write with no output in progress");
    m_inProgress->append(static_cast<const char*>(data), count);
    m_writeLengths.push_back(count);
}

void MemoryConversionOutput::Complete()
{
    m_completions.Count("complete");
    if (!m_inProgress)
        throw MemoryFileError("complete with no output in progress");
    // Only a completed output replaces the bytes; a discarded one leaves the earlier bytes in
    // place.
    m_bytes = std::move(*m_inProgress);
    m_inProgress.reset();
}

}  // namespace film
