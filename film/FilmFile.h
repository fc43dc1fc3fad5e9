#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The stream the film code reads and writes through. The program's file object implements it; tests and
// the fuzzer use an in-memory one. Failures of the underlying file are exceptions of the implementation;
// film code never catches them.
class FilmFile {
public:
    virtual ~FilmFile() = default;

    virtual bool IsOpen() const = 0;
    // Reads up to count bytes at the current position; returns how many it got, 0 at the end.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Positions the stream, counted from the start. A position past the end is not an error.
    virtual void SeekFromStart(std::uint64_t position) = 0;
    // Moves the position by offset bytes from where it is.
    virtual void SeekFromCurrent(std::int64_t offset) = 0;
    // Writes all count bytes or throws.
    virtual void Write(const void* data, std::size_t count) = 0;
    // Creates (or empties) the named file and opens it for writing only, for exclusive use.
    virtual void CreateForWriting(const std::string& path) = 0;
    // Closing a stream that is not open does nothing.
    virtual void Close() = 0;
};
