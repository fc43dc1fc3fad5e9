#include "film/memory/MemoryConversionOutput.h"

#include "film/memory/MemoryFileError.h"

namespace film {

void MemoryConversionOutput::FailAfter(Operation operation, std::size_t successfulCalls)
{
    (operation == Operation::Create ? m_creates : m_writes).FailAfter(successfulCalls);
}

void MemoryConversionOutput::Create(const std::string& name)
{
    m_creates.Count("create");
    m_bytes.clear();
    m_writeLengths.clear();
    m_createdName = name;
    m_open = true;
}

void MemoryConversionOutput::Write(const void* data, std::size_t count)
{
    m_writes.Count("write");
    if (!m_open)
        throw MemoryFileError("write to an output that is not open");
    m_bytes.append(static_cast<const char*>(data), count);
    m_writeLengths.push_back(count);
}

}  // namespace film
