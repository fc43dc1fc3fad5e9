#pragma once

#include <string>

#include "film/FilmFile.h"

// An output file whose CreateForWriting takes a name inside a fixed folder. ConvertFilm checks the name it
// is given against the game's 31-character limit; handed the file's own name, it counts what the game
// reads, while the file is created where the user asked. No change of the process's current directory.
class FilmFileInFolder final : public FilmFile {
public:
    // folder ends with "/", or is empty for the current directory.
    FilmFileInFolder(FilmFile& file, std::string folder);

    bool IsOpen() const override;
    std::size_t Read(void* buffer, std::size_t count) override;
    void SeekFromStart(std::uint64_t position) override;
    void SeekFromCurrent(std::int64_t offset) override;
    void Write(const void* data, std::size_t count) override;
    void CreateForWriting(const std::string& name) override;
    void Close() override;

private:
    FilmFile& m_file;
    std::string m_folder;
};
