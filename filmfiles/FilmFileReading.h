#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "film/FileDescription.h"
#include "filmfiles/ListedFile.h"

// What one listed file holds, as the browser shows it in its row.
struct FilmFileRecord {
    ListedFile file;
    film::FileDescription description;     // when the file was read
    std::string error;                     // the file error naming the file; empty when it was read
    std::optional<std::uint64_t> size;     // bytes, when the file could be opened
    std::optional<std::int64_t> modified;  // seconds since 1970, when the system says
};

// Opens the file as the main dialog's Open does (for reading, exclusive use), describes it, and closes it
// again: nothing stays open. A file that cannot be opened or read (no permission, in use, vanished, a FIFO
// or a device) gives its error in the record; nothing is thrown.
FilmFileRecord ReadFilmFile(ListedFile file);
