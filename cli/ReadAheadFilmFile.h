#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "film/FilmFile.h"

// Reads a film through one block read ahead. The film reader asks for every header field with a seek and
// a read of a few bytes; served from a block, a whole header costs one or two reads of the file instead
// of some twenty system calls. Every read returns exactly the bytes the wrapped file would.
// Wraps a freshly opened file (at position 0), for reading only.
class ReadAheadFilmFile final : public FilmFile {
public:
    static constexpr std::size_t DefaultBlockSize = 4096;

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
    bool BlockHolds(std::uint64_t position) const;
    void FillBlockAt(std::uint64_t position);

    FilmFile& m_file;
    std::vector<unsigned char> m_block;
    std::uint64_t m_blockStart = 0;
    std::size_t m_blockLength = 0;
    bool m_blockReachesEnd = false;  // the file ended inside the block
    bool m_blockValid = false;
    std::uint64_t m_position = 0;
};
