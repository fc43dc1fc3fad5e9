#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "film/FilmFile.h"

// What a MemoryFilmFile throws: a stream used while closed or in the wrong mode, or a failure it was
// told to simulate.
class MemoryFilmFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A FilmFile over bytes in memory, for tests, the fuzzer and benchmarks. It behaves as a file on disk
// does: reads past the end deliver nothing, seeks past the end are allowed, a write past the end fills
// the gap with zeros. It can be told to fail at a chosen call, as a failing disk would.
class MemoryFilmFile : public FilmFile {
public:
    enum class Operation { Read, Seek, Write, Create };

    // Closed and empty, as an output object before its file is created.
    MemoryFilmFile() = default;
    // Open for reading over bytes, at position 0.
    explicit MemoryFilmFile(std::string bytes);

    // After successfulCalls calls of operation (seeks of both kinds count together), every further one
    // throws MemoryFilmFileError without doing anything.
    void FailAfter(Operation operation, std::size_t successfulCalls);
    // Delivers at most maximum bytes per read, as a pipe or a network file may.
    void LimitReadLength(std::size_t maximum);

    const std::string& Bytes() const { return m_bytes; }
    std::uint64_t Position() const { return m_position; }
    // The name given to the last CreateForWriting; empty when none was.
    const std::string& CreatedPath() const { return m_createdPath; }
    // The length of every write, in order.
    const std::vector<std::size_t>& WriteLengths() const { return m_writeLengths; }

    bool IsOpen() const override;
    std::size_t Read(void* buffer, std::size_t count) override;
    void SeekFromStart(std::uint64_t position) override;
    void SeekFromCurrent(std::int64_t offset) override;
    void Write(const void* data, std::size_t count) override;
    void CreateForWriting(const std::string& path) override;
    void Close() override;

private:
    enum class Mode { Closed, Reading, Writing };

    void BeginCall(Operation operation);
    void RequireOpen(const char* what) const;

    std::string m_bytes;
    std::uint64_t m_position = 0;
    Mode m_mode = Mode::Closed;
    std::string m_createdPath;
    std::vector<std::size_t> m_writeLengths;
    std::size_t m_readLengthLimit = std::numeric_limits<std::size_t>::max();
    std::array<std::size_t, 4> m_calls{};
    std::array<std::optional<std::size_t>, 4> m_failAfter{};
};
