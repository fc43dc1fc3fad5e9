#pragma once

#include <cstdint>

#include "film/FilmInput.h"

namespace film {

// Part of another input read as a whole file: a wrapper's data fork, which may itself be a wrapper. Reads
// stop at the range's end as a file's stop at its end; the input underneath stays the caller's.
class RangeInput final : public FilmInput {
public:
    RangeInput(FilmInput& input, std::uint64_t offset, std::uint64_t length)
        : m_input(input), m_offset(offset), m_length(length)
    {
    }

    std::size_t Read(void* buffer, std::size_t count) override;
    void SeekFromStart(std::uint64_t position) override { m_position = position; }
    void SeekFromCurrent(std::int64_t offset) override;

private:
    FilmInput& m_input;
    std::uint64_t m_offset;
    std::uint64_t m_length;
    std::uint64_t m_position = 0;
};

}  // namespace film
