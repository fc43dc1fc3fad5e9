/*
 * Builds a browser row for one listed file. A listing error is passed through unchanged; otherwise
 * the file is opened and described once, and a file error becomes its message instead of escaping.
 */
#include "filmfiles/FilmFileReading.h"

#include "framework/include/CFileException.h"
#include "framework/include/FileErrorMessage.h"
#include "filmfiles/FileDates.h"
#include "filmfiles/OpenedFilmFile.h"

FilmFileRecord ReadFilmFile(ListedFile file)
{
    FilmFileRecord record{std::move(file), {}, {}, {}, {}};
    record.error = record.file.error;
    if (!record.error.empty())
        return record;
    try {
        const OpenedFilmFile opened(record.file.path);
        record.description = opened.Description();
        record.size = opened.Size();
        record.modified = opened.Modified();  // from the open's own look at the file, not another question
    } catch (const CFileException& error) {
        record.error = FileErrorMessage(error).str();
        // The open failed, so the modification time comes from a separate filesystem query, which
        // may itself give nothing.
        record.modified = ModificationTime(record.file.path);
    }
    return record;
}
