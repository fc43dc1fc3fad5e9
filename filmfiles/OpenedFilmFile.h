#pragma once

#include <cstdint>
#include <string>

#include "framework/include/CFile.h"
#include "film/FileDescription.h"
#include "filmfiles/FilmInputOnFile.h"

// One file opened once, as the main dialog opens a film (for reading, exclusive use), and described on the
// way in: what info prints, the browser lists and a conversion writes all come from this one reading, and
// a conversion writes through the same handle. A file error propagates as CFileException.
class OpenedFilmFile {
public:
    OpenedFilmFile(const std::string& path, const film::DescriptionChoices& choices = {});

    OpenedFilmFile(const OpenedFilmFile&) = delete;
    OpenedFilmFile& operator=(const OpenedFilmFile&) = delete;

    const std::string& Path() const { return m_path; }
    const film::FileDescription& Description() const { return m_description; }
    const film::DescriptionChoices& Choices() const { return m_choices; }
    std::uint64_t Size() const { return m_description.FileLength; }
    std::int64_t Modified() const { return m_file.GetModifiedAtOpen(); }  // seconds since 1970, as the open found it
    // The open file, for the conversion; closed once an output is complete.
    FilmInputOnFile& Input() { return m_input; }

private:
    std::string m_path;
    CFile m_file;
    FilmInputOnFile m_input;
    film::DescriptionChoices m_choices;
    film::FileDescription m_description;
};
