#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "film/FilmHeader.h"
#include "film/FilmSummary.h"
#include "film/Wrapper.h"
#include "filmfiles/ListedFile.h"

// What one listed file holds, as the browser shows it in its row.
struct FilmFileRecord {
    ListedFile file;
    film::FilmSummary summary;             // as far as it was read
    film::WrapperDescription wrapper;      // the Macintosh wrapper it arrives in, when it was read
    std::string error;                     // the file error naming the file; empty when it was read
    std::optional<std::uint64_t> size;     // bytes, when the file could be opened
    std::optional<std::int64_t> modified;  // seconds since 1970, when the system says
};

// The header, wrapper and length of the file at path, read as below (the wrapper after the header, in the
// same open); the header of a BinHex or AppleSingle file is that of the film inside, as info reads it.
// withHeader adds the film header's raw values. A file error propagates as CFileException.
struct FilmFileContents {
    film::FilmSummary summary;
    film::WrapperDescription wrapper;
    std::uint64_t size = 0;
    std::int64_t modified = 0;               // seconds since 1970, as the open found the file
    std::optional<film::FilmHeader> header;  // with withHeader, for a film
};
FilmFileContents ReadFilmFileContents(const std::string& path, bool withHeader = false);

// Opens the file as the main dialog's Open does (for reading, exclusive use), decodes its header, and
// closes it again: nothing stays open. A file that cannot be opened or read (no permission, in use,
// vanished, a FIFO or a device) gives its error in the record; nothing is thrown.
FilmFileRecord ReadFilmFile(ListedFile file);
