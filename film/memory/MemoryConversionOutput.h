#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "film/ConversionOutput.h"
#include "film/memory/FailingCalls.h"

namespace film {

// A conversion's output kept in memory, for tests, the fuzzer and the benchmarks. It can be told to fail
// at a chosen call. Written to before it is created, it throws MemoryFileError.
class MemoryConversionOutput : public ConversionOutput {
public:
    enum class Operation { Create, Write };

    // After successfulCalls more calls of operation, every further one throws MemoryFileError without
    // doing anything.
    void FailAfter(Operation operation, std::size_t successfulCalls);

    bool IsOpen() const { return m_open; }
    const std::string& Bytes() const { return m_bytes; }
    // The name given to the last Create; empty when none was.
    const std::string& CreatedName() const { return m_createdName; }
    // The length of every write, in order.
    const std::vector<std::size_t>& WriteLengths() const { return m_writeLengths; }

    void Create(const std::string& name) override;
    void Write(const void* data, std::size_t count) override;
    void Close() override { m_open = false; }

private:
    std::string m_bytes;
    bool m_open = false;
    std::string m_createdName;
    std::vector<std::size_t> m_writeLengths;
    FailingCalls m_creates;
    FailingCalls m_writes;
};

}  // namespace film
