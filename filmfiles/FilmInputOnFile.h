#pragma once

#include "framework/include/CFile.h"
#include "film/ConversionInput.h"

// A film read, and converted, from the framework's file object: the one place where the film code meets
// the file layer's reading side. The file stays the caller's.
class FilmInputOnFile final : public film::ConversionInput {
public:
    explicit FilmInputOnFile(CFile& file) : m_file(file) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    void SeekFromStart(std::uint64_t position) override;
    void SeekFromCurrent(std::int64_t offset) override;
    std::uint64_t Length() override;
    // A CFileException (fileChanged) naming the file by its full path.
    [[noreturn]] void RaiseChangedWhileCopied() override;
    void Close() override;

private:
    CFile& m_file;
};
