#pragma once

#include <cstddef>
#include <cstdint>

namespace film {

// What the film reader reads a file through: a byte stream it positions and reads. Failures of the
// underlying file are exceptions of the implementation; film code never catches them.
class FilmInput {
public:
    virtual ~FilmInput() = default;

    // Reads up to count bytes at the current position; returns how many it got, 0 at the end.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Positions the stream, counted from the start. A position past the end is not an error.
    virtual void SeekFromStart(std::uint64_t position) = 0;
    // Moves the position by offset bytes from where it is.
    virtual void SeekFromCurrent(std::int64_t offset) = 0;
};

}  // namespace film
