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

// A position moved by offset bytes, stopping at the start: how inputs that are not files seek back.
inline std::uint64_t MovedPosition(std::uint64_t position, std::int64_t offset)
{
    const std::uint64_t back = 0 - static_cast<std::uint64_t>(offset);
    return offset < 0 && back > position ? 0 : position + static_cast<std::uint64_t>(offset);
}

}  // namespace film
