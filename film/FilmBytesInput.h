#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "film/FilmInput.h"

namespace film {

// A film whose bytes are already in memory (decoded from a wrapper, say), read as a file is read: reads past
// the end deliver nothing, a seek past the end is allowed, one before the start stops at 0. The bytes stay
// the caller's and must outlive it.
class FilmBytesInput final : public FilmInput {
public:
    explicit FilmBytesInput(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    void SeekFromStart(std::uint64_t position) override { m_position = position; }
    void SeekFromCurrent(std::int64_t offset) override;

private:
    std::string_view m_bytes;
    std::uint64_t m_position = 0;
};

}  // namespace film
