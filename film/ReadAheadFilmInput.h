#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "film/FilmInput.h"

namespace film {

// Reads a file through a block read ahead. The film reader asks for every header field with a seek and a
// read of a few bytes; served from one block, a header costs a read or two instead of some twenty system
// calls. Every read returns exactly the bytes the wrapped input would. Wraps a freshly opened input (at
// position 0). Given the file's length, it never asks for bytes past it, so a file shorter than the block
// costs one read, not a second that finds the end.
class ReadAheadFilmInput final : public FilmInput {
public:
    // A MacBinary film's header with the game's sixteen players (128 + 172 + 16 × 108 bytes) fits.
    static constexpr std::size_t DefaultBlockSize = 2048;

    explicit ReadAheadFilmInput(FilmInput& input, std::optional<std::uint64_t> fileLength = std::nullopt,
                                std::size_t blockSize = DefaultBlockSize);

    std::size_t Read(void* buffer, std::size_t count) override;
    void SeekFromStart(std::uint64_t position) override;
    void SeekFromCurrent(std::int64_t offset) override;

private:
    void FillBlockAt(std::uint64_t position);

    FilmInput& m_input;
    std::uint64_t m_inputPosition = 0;  // where the wrapped input stands, so that no seek is made to stay there
    std::size_t m_blockSize;
    std::unique_ptr<unsigned char[]> m_block;  // not cleared: only what a read placed is ever used
    std::uint64_t m_blockStart = 0;
    std::size_t m_blockLength = 0;
    std::optional<std::uint64_t> m_fileLength;
    std::optional<std::uint64_t> m_nothingFrom;  // a read there got nothing: the input ends at or before it
    std::uint64_t m_position = 0;
};

}  // namespace film
