#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "film/FilmFile.h"

// Reads a file through a block read ahead. The film reader asks for every header field with a seek and a
// read of a few bytes; served from one block, a header costs a read or two instead of some twenty system
// calls, and a long copy reads in large blocks. Every read returns exactly the bytes the wrapped file
// would. Wraps a freshly opened file (at position 0), for reading only.
class ReadAheadFilmFile final : public FilmFile {
public:
    // A MacBinary film's header with the game's sixteen players (128 + 172 + 16 × 108 bytes) fits.
    static constexpr std::size_t DefaultBlockSize = 2048;

    explicit ReadAheadFilmFile(FilmFile& file, std::size_t blockSize = DefaultBlockSize);

    bool IsOpen() const override;
    std::size_t Read(void* buffer, std::size_t count) override;
    void SeekFromStart(std::uint64_t position) override;
    void SeekFromCurrent(std::int64_t offset) override;
    // Reading only: these throw std::logic_error.
    void Write(const void* data, std::size_t count) override;
    void CreateForWriting(const std::string& path) override;
    void Close() override;

private:
    void FillBlockAt(std::uint64_t position);

    FilmFile& m_file;
    std::uint64_t m_filePosition = 0;  // where the wrapped file stands, so that no seek is made to stay there
    std::vector<unsigned char> m_block;
    std::uint64_t m_blockStart = 0;
    std::size_t m_blockLength = 0;
    std::optional<std::uint64_t> m_nothingFrom;  // a read there got nothing: the file ends at or before it
    std::uint64_t m_position = 0;
};
