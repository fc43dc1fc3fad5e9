#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "film/ConversionInput.h"
#include "film/memory/FailingCalls.h"

namespace film {

// A film file held in memory, for tests, the fuzzer and the benchmarks. It reads as a file on disk does:
// reads past the end deliver nothing, seeks past the end are allowed. It can be told to fail at a chosen
// call. Used while closed, it throws MemoryFileError.
class MemoryFilmInput : public ConversionInput {
public:
    enum class Operation { Read, Seek };

    // Open, at position 0.
    explicit MemoryFilmInput(std::string bytes);

    // After successfulCalls more calls of operation (seeks of both kinds count together), every further one
    // throws MemoryFileError without doing anything.
    void FailAfter(Operation operation, std::size_t successfulCalls);
    // Delivers at most maximum bytes per read, as a pipe or a network file may.
    void LimitReadLength(std::size_t maximum) { m_readLengthLimit = maximum; }

    // The file's bytes, which a test may change as another program would change a file on disk.
    std::string& Bytes() { return m_bytes; }
    bool IsOpen() const { return m_open; }
    std::uint64_t Position() const { return m_position; }

    std::size_t Read(void* buffer, std::size_t count) override;
    void SeekFromStart(std::uint64_t position) override;
    void SeekFromCurrent(std::int64_t offset) override;
    std::uint64_t Length() override;
    [[noreturn]] void RaiseChangedWhileCopied() override;
    void Close() override { m_open = false; }

private:
    void RequireOpen(const char* operation) const;

    std::string m_bytes;
    std::uint64_t m_position = 0;
    bool m_open = true;
    std::size_t m_readLengthLimit = std::numeric_limits<std::size_t>::max();
    FailingCalls m_reads;
    FailingCalls m_seeks;
};

}  // namespace film
